ETUDE : Fonte de base pour fonte à graphite sphéroïdal (EN-GJS-400 / 500)
Cubilot à vent chaud (récupérateur), sans garnissage, refroidi par eau, 20 t/h.
Trois postes, 5000 h de fusion par an, 100 000 t de fonte liquide par an.
Injection d'oxygène pur aux tuyères : 15 Nm3 par tonne ; vent à 550 °C.
Laitier basique (calcaire, dolomie en option) : indice 1,5 visé.
Retours GS (jets, masselottes) : 45 % ; Si de base 1,55 % avant traitement.
Le CO du gaz de gueulard chauffe le vent : valorisé 6 EUR/GJ.
Soufre calculé avec le partage du coke en marche acide : valeur haute.

1 - DONNEES GENERALES ET QUALITE DE LA FONTE

$_FQ   Quantité annuelle de fonte à produire (kt/an)    :   100
$_H    Temps de production (h/an)                       :  5000
$_Db   Débit de référence (nominal) du cubilot (t/h)    :    20

       Retours de fabrication
$_RT   Taux de retours dans la charge (% fonte liq.)    : 45.00
$_RC   Teneur en carbone des retours (%)                :  3.65
$_RSi  Teneur en silicium des retours (%)               :  2.50
$_RG   Taux de dilution des oligo-éléments (-)          :  1.00

       Qualité visée de la fonte au chenal
$_XCt  CARBONE de la fonte (%)                          :  3.70
$_XSi  SILICIUM de la fonte (%)                         :  1.55
$_ZCr  Manganèse équivalent maxi (%)                    :
$_ZSn  Etain équivalent maxi (%)                        :
$_ZI   Somme oligoéléments maxi (%)                     :
       (valeur vide : pas de limite)

       Contraintes sur la fonte (teneurs en %), une par ligne :
$_Zx  Mn < 0.30
       Formes admises : expression < maxi, expression > mini,
       mini < expression < maxi ; expression : Cr + 2 Mo - Ni ...

$_FerQ Taux maxi de ferrailles (% fonte liq.)           :
$_Ferm Taux mini de ferrailles (% fonte liq.)           :

2 - MATIERES PRESELECTIONNEES, PRIX ET LIMITES

MATIERE                                   Prix        Mini        Maxi        Mini        Maxi
(* : non limité)                       (EUR/t)    (kg/tfl)    (kg/tfl)     (kt/an)     (kt/an)

FERRAILLES

$_MrE2 épaisse neuve                     400.0           *           *           *           *
$_M E8 chutes neuves                     410.0           *           *           *           *
$_M E40 broyée                           390.0           *           *           *           *

FONTES

$_M Nodulaire HP                         500.0           *           *           *           *

AUTRES MATIERES

$_M Coke de fonderie                     650.0           *           *           *           *
$_M Ferro-silicium 75                   1800.0           *           *           *           *
$_M Carbure de silicium 88              1100.0           *        10.0           *           *
$_M Calcaire                              35.0           *           *           *           *
$_M Dolomie                               40.0           *           *           *           *
$_M Réfractaire usé                      280.0         4.0         4.0           *           *

3 - VALORISATION DU VENT ET DES GAZ

$_Vv   Coût marginal de production du vent (EUR/kNm3)   :  12.0
$_Vg   Coût marginal de traitement du gaz (EUR/kNm3)    :   4.0
$_Vco  Valorisation marginale du CO (EUR/GJ)            :   6.0
       (valeur vide : non valorisé ; kNm3 : 1000 Nm3)

4 - PARAMETRES THERMOCHIMIQUES

       Températures (°C)
$_Tv   Vent aux tuyères                                 :   550
$_Ts   Matières chargées                                :    15
$_Tf   Fonte liquide au chenal                          :  1530
$_Tl   Laitier liquide au chenal                        :  1550
$_Tgg  Gaz au gueulard                                  :   250

       Combustion et pertes
$_Ci   Indice de combustion CO2/(CO+CO2) (% vol.)       :    42
$_Co   Quantité d'oxygène pur injecté (Nm3/tfl)         :    15
$_P    Pertes thermiques aux parois (MJ/tfl)            :   420
       (pertes au débit nominal, réparties sur la production annuelle)

       Laitier
$_Li   Indice de basicité (-)                           :  1.50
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
$_Nf Carbure de silicium 88            0.8000         0.8500
$_Nf Calcaire                          0.0000         0.0000
$_Nf Dolomie                           0.0000         0.0000
$_Nf Réfractaire usé                   0.0000         0.0000
