/*
 * Prices the blast and the top gas of a bed per unit of iron, and adds them to the cost of its
 * materials. Total_Bed_Cost leaves the valuation out unless the project is valued, the same rule
 * as in the report's own total.
 */
#include "report/bed_valuation.h"

#include "foundation/vectors.h"
#include "report/report_text.h"
#include "thermo/blast_air.h"
#include "thermo/thermo_base.h"

namespace meltora {

Bed_Valuation Bed_Valuation_Of(const Bed_Report_Input& in) {
  Bed_Valuation v;
  v.prices = Valuation_Of(in.project);
  const Bed_Results& r = in.results;
  v.blast_volume = 1000.0 * Entry(in.X, in.materials.Count() + 1) / Blast_Density();
  // Prices are per 1000 units: 800 m³ at a price of 50 cost 40.
  v.blast_cost = v.prices.blast * v.blast_volume / 1000.0;
  v.gas_volume = Quotient(1000.0 * r.Gt.Sum(), r.Rho_t);
  v.gas_cost = v.prices.gas * v.gas_volume / 1000.0;
  // Negative when the gas has a heating value, so a positive heat price then lowers the total
  // cost.
  v.heat = -1000.0 * Dot(r.Gt.GetCount(), r.Gt, in.thermo.Gas_PCS());
  v.heat_cost = v.prices.heat * v.heat / 1000.0;
  return v;
}

double Materials_Cost(const Bed_Report_Input& in) {
  double cost = 0.0;
  for (int j = 1; j <= in.materials.Count(); ++j) {
    cost += Entry(in.X, j) * Material_Price(in.project, in.materials, j);
  }
  return cost;
}

double Total_Bed_Cost(const Bed_Report_Input& in) {
  const double materials = Materials_Cost(in);
  return Valued(in.project) ? materials + Bed_Valuation_Of(in).Total() : materials;
}

}  // namespace meltora
