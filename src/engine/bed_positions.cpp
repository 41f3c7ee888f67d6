/*
 * Resolves the element and gas positions that the bed computations index with, stopping at a
 * required one that is 0, and gives the gas yields from which the programme's heat and oxygen rows
 * are built.
 */
#include "engine/bed_positions.h"

#include <string>

#include "foundation/vectors.h"
#include "platform/encoding.h"
#include "text/messages.h"

namespace meltora {
namespace {

int Checked(int pos, const char* name, const char* kind) {
  if (pos == 0) {
    Fatal_Error(kEngineUnit, Ansi(std::string(kind) + " \"" + name +
                                  "\" absent de la base de données thermo-chimiques."));
  }
  return pos;
}

int Required_Gas(int pos, const char* name) {
  return Checked(pos, name, "Gaz");
}

}  // namespace

Bed_Positions Find_Bed_Positions(const Thermo_Base& thermo) {
  const Engine_Elements& e = thermo.Positions();
  Bed_Positions p;
  p.C = Checked(e.C, "C", "Elément");
  p.Si = Checked(e.Si, "Si", "Elément");
  p.O = Checked(e.O, "O", "Elément");
  p.Fe = Checked(e.Fe, "Fe", "Elément");
  p.H = Checked(e.H, "H", "Elément");
  p.X = Checked(e.X, "X_?", "Elément");
  // Copied unchecked, so an absent element stays 0 and callers test it before indexing, as
  // Basicity_Row does.
  p.Al = e.Al;
  p.Ca = e.Ca;
  p.Mn = e.Mn;
  p.Mg = e.Mg;
  p.O2 = Required_Gas(e.O2, "O2");
  p.N2 = Required_Gas(e.N2, "N2");
  p.H2O = Required_Gas(e.H2O, "H2O");
  p.H2 = Required_Gas(e.H2, "H2");
  p.CO = Required_Gas(e.CO, "CO");
  p.CO2 = Required_Gas(e.CO2, "CO2");
  return p;
}

std::array<Gas_Share, 2> Element_Gases(const Thermo_Base& thermo, int e) {
  // Both shares keep gas 0, which Gas_Oxygen takes as the sign to use the oxide ratio instead.
  if (!thermo.Elt_Gas_Flag().Get(e)) return {};
  return {Gas_Share{thermo.Elt_Gas_1().Get(e), thermo.Elt_Gas_Frac_1().Get(e)},
          Gas_Share{thermo.Elt_Gas_2().Get(e), thermo.Elt_Gas_Frac_2().Get(e)}};
}

double Gas_Mass_Per_Element(const Thermo_Base& thermo, const Gas_Share& share) {
  if (share.gas <= 0 || share.fraction == 0.0) return 0.0;
  const double content = thermo.Gas_Pure_Content().Get(share.gas);
  // A fraction of 0.5 with a content of 0.25 gives 2 units of gas per unit of element; a zero
  // content would otherwise divide by zero.
  return content > 0.0 ? share.fraction / content : 0.0;
}

}  // namespace meltora
