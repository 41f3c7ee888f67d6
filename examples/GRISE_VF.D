ETUDE : Fonderie de pièces mécaniques - fonte grise EN-GJL-250
Cubilot à vent froid, garnissage acide, diamètre intérieur 900 mm, 6 t/h.
Deux postes, 3000 h de fusion par an, 18 000 t de fonte liquide par an.
Retours de fabrication (jets, masselottes, rebuts) : 35 % de la fonte liquide.
Coke de fonderie 80/150 mm ; vent ambiant ; indice de combustion mesuré 50 %.
Pertes aux parois et au garnissage estimées par bilan sur la campagne 2023.
Campagne de référence : janvier 2024.

1 - DONNEES GENERALES ET QUALITE DE LA FONTE

$_FQ   Quantité annuelle de fonte à produire (kt/an)    :    18
$_H    Temps de production (h/an)                       :  3000
$_Db   Débit de référence (nominal) du cubilot (t/h)    :     6

       Retours de fabrication
$_RT   Taux de retours dans la charge (% fonte liq.)    : 35.00
$_RC   Teneur en carbone des retours (%)                :  3.35
$_RSi  Teneur en silicium des retours (%)               :  2.10
$_RG   Taux de dilution des oligo-éléments (-)          :  1.00

       Qualité visée de la fonte au chenal
$_XCt  CARBONE de la fonte (%)                          :  3.35
$_XSi  SILICIUM de la fonte (%)                         :  2.10
$_ZCr  Manganèse équivalent maxi (%)                    :
$_ZSn  Etain équivalent maxi (%)                        :
$_ZI   Somme oligoéléments maxi (%)                     :
       (valeur vide : pas de limite)

       Contraintes sur la fonte (teneurs en %), une par ligne :
$_Zx  Cr < 0.30
       Formes admises : expression < maxi, expression > mini,
       mini < expression < maxi ; expression : Cr + 2 Mo - Ni ...

$_FerQ Taux maxi de ferrailles (% fonte liq.)           :
$_Ferm Taux mini de ferrailles (% fonte liq.)           :

2 - MATIERES PRESELECTIONNEES, PRIX ET LIMITES

MATIERE                                   Prix        Mini        Maxi        Mini        Maxi
(* : non limité)                       (EUR/t)    (kg/tfl)    (kg/tfl)     (kt/an)     (kt/an)

FERRAILLES

$_MrE3 lourde                            380.0           *           *           *           *
$_M E40 broyée                           390.0           *           *           *           *

FONTES

$_M Hématite Si 2,4                      450.0           *           *           *           *
$_M Bocages mécaniques                   360.0           *       300.0           *           *

AUTRES MATIERES

$_M Coke de fonderie                     650.0           *           *           *           *
$_M Ferro-silicium 75                   1800.0           *           *           *           *
$_M Calcaire                              35.0           *           *           *           *
$_M Réfractaire usé                      280.0         8.0         8.0           *           *

3 - VALORISATION DU VENT ET DES GAZ

$_Vv   Coût marginal de production du vent (EUR/kNm3)   :   7.5
$_Vg   Coût marginal de traitement du gaz (EUR/kNm3)    :   3.0
$_Vco  Valorisation marginale du CO (EUR/GJ)            :
       (valeur vide : non valorisé ; kNm3 : 1000 Nm3)

4 - PARAMETRES THERMOCHIMIQUES

       Températures (°C)
$_Tv   Vent aux tuyères                                 :    20
$_Ts   Matières chargées                                :    15
$_Tf   Fonte liquide au chenal                          :  1480
$_Tl   Laitier liquide au chenal                        :  1500
$_Tgg  Gaz au gueulard                                  :   400

       Combustion et pertes
$_Ci   Indice de combustion CO2/(CO+CO2) (% vol.)       :    50
$_Co   Quantité d'oxygène pur injecté (Nm3/tfl)         :     0
$_P    Pertes thermiques aux parois (MJ/tfl)            :   380
       (pertes au débit nominal, réparties sur la production annuelle)

       Laitier
$_Li   Indice de basicité (-)                           :  0.60
$_Lq   Quantité minimale souhaitée (kg/tfl)             :
       (basicité (CaO+MgO+MnO)/(SiO2+Al2O3), -1 : libre ;
       quantité vide : pas de minimum)

5 - RENDEMENTS EN FONTE DU SILICIUM ET DU MANGANESE
       (fraction de l'élément de chaque matière qui passe dans la fonte ;
       FERRAILLES et FONTES : familles entières, puis une ligne par addition)

                                          Si             Mn

$_Nf FERRAILLES                        0.8500         0.8000
$_Nf FONTES                            0.9000         0.8000
$_Nf Coke de fonderie                  0.0000         0.0000
$_Nf Ferro-silicium 75                 0.9000         0.8500
$_Nf Calcaire                          0.0000         0.0000
$_Nf Réfractaire usé                   0.0000         0.0000
