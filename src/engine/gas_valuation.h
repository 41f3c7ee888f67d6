#pragma once
// The study's valuation of blast and top gas as costs of the charge-bed programme's columns.
#include <memory>

#include "engine/result_quantities.h"

namespace meltora {

class Thermo_Base;
class Vect_Reel;
struct Valuation_Prices;

// What the valuation charges for a top gas (masses per species, per unit of iron): its
// treatment by volume, less its heating value.
double Top_Gas_Cost(const Valuation_Prices& prices, const Thermo_Base& thermo,
                    const Vect_Reel& gases);

// The cost of each column as the bed report charges it: the materials' prices, the blast's
// production, and for every column the treatment and heating value of the top gas that a unit
// of it gives (the whole gas: its H2O, H2, SO2 and CH4 as well as CO, CO2 and nitrogen), so
// that the optimum is the total cost that the report prints. The heat losses cost nothing.
std::unique_ptr<Vect_Reel> Column_Costs(const Result_Inputs& in);

// The cost of the empty bed's top gas, which the column costs leave out: the optimum of the
// programme plus this constant is the report's total cost.
double Objective_Constant(const Result_Inputs& in);

}  // namespace meltora
