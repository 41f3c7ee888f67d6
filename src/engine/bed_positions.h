#pragma once
// The elements and gases the charge-bed computations address by name, found once per run.
#include <array>

#include "thermo/thermo_base.h"

namespace meltora {

// Positions in Elt_Names and Gas_Names; 0 for an optional member that is absent.
struct Bed_Positions {
  // Required elements.
  int C = 0, Si = 0, O = 0, Fe = 0, H = 0, X = 0;
  // Optional elements (an absent one counts 0 wherever it appears).
  int Al = 0, Ca = 0, Mn = 0, Mg = 0;
  // Required gases.
  int O2 = 0, N2 = 0, H2O = 0, H2 = 0, CO = 0, CO2 = 0;
};

inline constexpr char kEngineUnit[] = "Mel_Tool / Rd_Ox_Th";

// The positions in a bound database (names compared without regard to case). A missing
// element "C", "Si", "O", "Fe", "H" or "X_?", or a missing gas "O2", "N2", "H2O", "H2", "CO"
// or "CO2", is a fatal error: no charge bed can be computed without it.
Bed_Positions Find_Bed_Positions(const Thermo_Base& thermo);

// C, Si, O and Fe: the elements whose iron content the balances fix, as opposed to the minor
// elements that the returns bring back.
inline bool Base_Element(int e, const Bed_Positions& p) {
  return e == p.C || e == p.Si || e == p.O || e == p.Fe;
}

// One of the gases an element forms, with the fraction of the element that forms it.
struct Gas_Share {
  int gas = 0;  // 0: none
  double fraction = 0.0;
};

// The two gases of element e; both empty when e forms no gas (Elt_Gas_Flag false).
std::array<Gas_Share, 2> Element_Gases(const Thermo_Base& thermo, int e);

// Mass of the gas formed per mass of the element it carries, times the share's fraction; 0 for
// an empty share or a gas whose element content is not positive.
double Gas_Mass_Per_Element(const Thermo_Base& thermo, const Gas_Share& share);

}  // namespace meltora
