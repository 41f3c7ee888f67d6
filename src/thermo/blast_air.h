#pragma once
// The blast: moist air of fixed composition, 31.9988 of oxygen carrying 105.383742803784 of
// nitrogen and 15 / 9.19136243155962 of water vapour.

namespace meltora {

double Blast_O2();       // mass of oxygen per mass of blast
double Blast_N2();       // mass of nitrogen per mass of blast
double Blast_H2O();      // mass of water vapour per mass of blast
double Blast_Density();  // kg per normal m³

}  // namespace meltora
