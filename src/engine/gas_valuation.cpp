#include "engine/gas_valuation.h"

#include "engine/charge_programme.h"
#include "foundation/vectors.h"
#include "project/valuation_prices.h"
#include "thermo/blast_air.h"
#include "thermo/gas_measures.h"
#include "thermo/thermo_base.h"

namespace meltora {
namespace {

// The top gas of the bed x, into gases; r holds the results it is computed with.
void Top_Gas(const Result_Inputs& in, const Vect_Reel& x, Bed_Results& r, Vect_Reel& gases) {
  Calc_Fonte(in, x, r);
  Top_Gas_Masses(in, x, r);
  gases.Assign(r.Gt);
}

// The top gas of the empty bed, which every column's gas is counted from.
void Empty_Bed_Gas(const Result_Inputs& in, Bed_Results& r, Vect_Reel& none) {
  Vect_Reel x;
  x.SetCount(in.run->Count() + 4);
  Top_Gas(in, x, r, none);
}

}  // namespace

double Top_Gas_Cost(const Valuation_Prices& prices, const Thermo_Base& thermo,
                    const Vect_Reel& gases) {
  const double volume = MolFrac(gases, thermo.Gas_Molar_Mass()).volume;
  return prices.gas * volume - prices.heat * Dot(gases.GetCount(), gases, thermo.Gas_PCS());
}

std::unique_ptr<Vect_Reel> Column_Costs(const Result_Inputs& in) {
  auto c = Programme_Costs(*in.model, *in.run);
  const int n_mat = in.run->Count();
  const Valuation_Prices prices = Valuation_Of(*in.model);
  c->Put(n_mat + 1, prices.blast / Blast_Density());
  c->Put(n_mat + 2, 0.0);
  c->Put(n_mat + 3, 0.0);
  // The top gas is linear in the bed: the gas of a unit of column j is the gas of that bed
  // less the gas of the empty bed.
  Vect_Reel x;
  x.SetCount(n_mat + 4);
  Vect_Reel none, gases;
  Bed_Results r;
  Empty_Bed_Gas(in, r, none);
  for (int j = 1; j <= n_mat + 3; ++j) {
    x.Put(j, 1.0);
    Top_Gas(in, x, r, gases);
    x.Put(j, 0.0);
    for (int g = 1; g <= gases.GetCount(); ++g) gases.Add(g, -none.Get(g));
    c->Add(j, Top_Gas_Cost(prices, *in.thermo, gases));
  }
  return c;
}

double Objective_Constant(const Result_Inputs& in) {
  Vect_Reel none;
  Bed_Results r;
  Empty_Bed_Gas(in, r, none);
  return Top_Gas_Cost(Valuation_Of(*in.model), *in.thermo, none);
}

}  // namespace meltora
