#pragma once
// Measures of a gas given as masses per species (indexed like the gas registry).
#include <memory>

#include "foundation/vectors.h"

namespace meltora {

// Density at normal conditions of a gas of molar mass M, kg per normal m³.
double Rho(double molar_mass);

struct Mol_Fractions {
  std::unique_ptr<Vect_Reel> fractions;  // molar fraction of each species
  double volume = 0.0;                   // normal m³ per unit of the masses' mass unit × 1000
};

// Molar fractions and normal volume; a gas without any mole gives zeros.
Mol_Fractions MolFrac(const Vect_Reel& masses, const Vect_Reel& molar_mass);

// Lower heating value per normal m³. pos_* are the positions of "H2", "H2O" and "CH4" in the
// registry (0 when absent: no correction for that species).
double LHV(const Vect_Reel& masses, const Vect_Reel& molar_mass, const Vect_Reel& pcs, int pos_h2,
           int pos_h2o, int pos_ch4);

}  // namespace meltora
