ETUDE : Fonte grise perlitique EN-GJL-300 pour carters hydrauliques
Cubilot à vent froid, garnissage acide, 8 t/h, 4000 h par an, 32 000 t/an.
Cahier des charges client : Cu 0,30 à 0,70 %, Cr < 0,20 %, Sn + Sb < 0,04 %,
P < 0,08 %, Mn équivalent < 1,0 %, Sn équivalent < 0,10 %, oligos < 1,8 %.
Ferrailles : 20 à 50 % de la charge ; bocages limités à 3000 t/an (contrat).
Laitier : au moins 60 kg par tonne pour la propreté de la fonte.
Rendements mesurés sur ferro-silicium 75 : Si 92 %.

1 - DONNEES GENERALES ET QUALITE DE LA FONTE

$_FQ   Quantité annuelle de fonte à produire (kt/an)    :    32
$_H    Temps de production (h/an)                       :  4000
$_Db   Débit de référence (nominal) du cubilot (t/h)    :     8

       Retours de fabrication
$_RT   Taux de retours dans la charge (% fonte liq.)    : 40.00
$_RC   Teneur en carbone des retours (%)                :  3.25
$_RSi  Teneur en silicium des retours (%)               :  1.90
$_RG   Taux de dilution des oligo-éléments (-)          :  1.00

       Qualité visée de la fonte au chenal
$_XCt  CARBONE de la fonte (%)                          :  3.25
$_XSi  SILICIUM de la fonte (%)                         :  1.90
$_ZCr  Manganèse équivalent maxi (%)                    : 1.000
$_ZSn  Etain équivalent maxi (%)                        : 0.100
$_ZI   Somme oligoéléments maxi (%)                     : 1.800
       (valeur vide : pas de limite)

       Contraintes sur la fonte (teneurs en %), une par ligne :
$_Zx  0.30 < Cu < 0.70
$_Zx  Cr < 0.20
$_Zx  Sn + Sb < 0.04
$_Zx  P < 0.08
       Formes admises : expression < maxi, expression > mini,
       mini < expression < maxi ; expression : Cr + 2 Mo - Ni ...

$_FerQ Taux maxi de ferrailles (% fonte liq.)           :  50.0
$_Ferm Taux mini de ferrailles (% fonte liq.)           :  20.0

2 - MATIERES PRESELECTIONNEES, PRIX ET LIMITES

MATIERE                                   Prix        Mini        Maxi        Mini        Maxi
(* : non limité)                       (EUR/t)    (kg/tfl)    (kg/tfl)     (kt/an)     (kt/an)

FERRAILLES

$_M E3 lourde                            380.0           *           *           *           *
$_M E2 épaisse neuve                     400.0           *           *           *           *
$_M E1 légère                            340.0           *           *           *           *
$_M E40 broyée                           390.0           *           *           *           *
$_M Briquettes fonte                     290.0           *        80.0           *           *

FONTES

$_M Hématite Si 2,4                      450.0        50.0           *           *           *
$_M Phosphoreuse                         400.0           *           *           *           *
$_M Bocages mécaniques                   360.0           *           *           *         3.0
$_MrBlocs moteurs                        370.0           *       250.0           *           *

AUTRES MATIERES

$_M Coke de fonderie                     650.0           *           *           *           *
$_M Ferro-silicium 75                   1800.0           *           *           *           *
$_M Ferro-silicium 45                   1400.0           *           *           *           *
$_M Ferro-manganèse carburé             1250.0           *           *           *           *
$_M Carbure de silicium 88              1100.0           *           *           *           *
$_M Calcaire                              35.0           *           *           *           *
$_M Sable siliceux                        30.0           *           *           *           *
$_M Réfractaire usé                      280.0         8.0         8.0           *           *

3 - VALORISATION DU VENT ET DES GAZ

$_Vv   Coût marginal de production du vent (EUR/kNm3)   :   7.5
$_Vg   Coût marginal de traitement du gaz (EUR/kNm3)    :   3.0
$_Vco  Valorisation marginale du CO (EUR/GJ)            :
       (valeur vide : non valorisé ; kNm3 : 1000 Nm3)

4 - PARAMETRES THERMOCHIMIQUES

       Températures (°C)
$_Tv   Vent aux tuyères                                 :    25
$_Ts   Matières chargées                                :    15
$_Tf   Fonte liquide au chenal                          :  1500
$_Tl   Laitier liquide au chenal                        :  1510
$_Tgg  Gaz au gueulard                                  :   350

       Combustion et pertes
$_Ci   Indice de combustion CO2/(CO+CO2) (% vol.)       :    48
$_Co   Quantité d'oxygène pur injecté (Nm3/tfl)         :     0
$_P    Pertes thermiques aux parois (MJ/tfl)            :   380
       (pertes au débit nominal, réparties sur la production annuelle)

       Laitier
$_Li   Indice de basicité (-)                           :  0.55
$_Lq   Quantité minimale souhaitée (kg/tfl)             :    60
       (basicité (CaO+MgO+MnO)/(SiO2+Al2O3), -1 : libre ;
       quantité vide : pas de minimum)

5 - RENDEMENTS EN FONTE DU SILICIUM ET DU MANGANESE
       (fraction de l'élément de chaque matière qui passe dans la fonte ;
       FERRAILLES et FONTES : familles entières, puis une ligne par addition)

                                          Si             Mn

$_Nf FERRAILLES                        0.8500         0.8000
$_Nf FONTES                            0.9000         0.8000
$_Nf Coke de fonderie                  0.0000         0.0000
$_Nf Ferro-silicium 75                 0.9200         0.8500
$_Nf Ferro-silicium 45                 0.9000         0.8500
$_Nf Ferro-manganèse carburé           0.9000         0.8500
$_Nf Carbure de silicium 88            0.8000         0.8500
$_Nf Calcaire                          0.0000         0.0000
$_Nf Sable siliceux                    0.0000         0.0000
$_Nf Réfractaire usé                   0.0000         0.0000
