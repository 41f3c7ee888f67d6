/*
 * Fills the enthalpy vectors of a run by evaluating the database's polynomial sets, each at the
 * one temperature of the stream concerned. Evaluate gives its output the size of the set.
 */
#include "engine/enthalpies.h"

#include "models/tab_poly.h"
#include "thermo/thermo_base.h"

namespace meltora {
namespace {

void Evaluate(const Tab_Poly& set, double t, Vect_Reel& out) {
  out.SetCount(set.Count());
  for (int i = 1; i <= set.Count(); ++i) out.Put(i, set.Eval(i, t));
}

}  // namespace

void Evaluate_Enthalpies(const Thermo_Base& thermo, const Vect_Reel& temp, Run_Enthalpies& h) {
  const double t_blast = temp.Get(1);
  const double t_charge = temp.Get(2);
  const double t_iron = temp.Get(3);
  const double t_slag = temp.Get(4);
  const double t_gas = temp.Get(5);
  Evaluate(thermo.Elt_Enthalpy(1), t_charge, h.H1);
  Evaluate(thermo.Elt_Enthalpy(2), t_iron, h.H2);
  Evaluate(thermo.Elt_Enthalpy(3), t_charge, h.H3);
  Evaluate(thermo.Elt_Enthalpy(4), t_slag, h.H4);
  // Set 3 is used twice: at the charge temperature for H3, at the top-gas temperature here.
  Evaluate(thermo.Elt_Enthalpy(3), t_gas, h.H5);
  Evaluate(thermo.Gas_Enthalpy(), t_blast, h.Hb);
  Evaluate(thermo.Gas_Enthalpy(), t_gas, h.Ht);
}

}  // namespace meltora
