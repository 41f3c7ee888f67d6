#pragma once
// The valuation of blast and top gas in the bed report, and the bed's total cost.
#include "project/valuation_prices.h"
#include "report/report_inputs.h"

namespace meltora {

struct Bed_Valuation {
  Valuation_Prices prices;
  double blast_volume = 0.0;  // normal m³ per unit of iron
  double blast_cost = 0.0;
  double gas_volume = 0.0;    // the whole top gas, normal m³ per unit of iron
  double gas_cost = 0.0;
  double heat = 0.0;          // minus the heating value of the whole top gas, MJ per unit of iron
  double heat_cost = 0.0;
  double Total() const { return blast_cost + gas_cost + heat_cost; }
};

Bed_Valuation Bed_Valuation_Of(const Bed_Report_Input& in);

// The materials' cost of the bed, per unit of iron.
double Materials_Cost(const Bed_Report_Input& in);
// The total cost the report prints: the materials, and blast and gas when they are valued.
double Total_Bed_Cost(const Bed_Report_Input& in);

}  // namespace meltora
