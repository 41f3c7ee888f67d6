/*
 * Turns the three costs per tonne at the end of Price_Data into prices for blast, top gas and
 * heat, and tells whether one of them is set.
 */
#include "project/valuation_prices.h"

#include <cmath>

#include "foundation/vectors.h"
#include "project/project_model.h"
#include "thermo/blast_air.h"
#include "thermo/gas_measures.h"

namespace meltora {
namespace {

constexpr double kValuedPrice = 1e-13;

// Cost per tonne of the blast (g = 1), of CO (2) and of CO2 (3).
double Cost(const Project_Model& model, int g) {
  const Vect_Reel& price = model.Price_Data();
  // With 10 prices, g = 1, 2 and 3 give positions 8, 9 and 10; positions below 1 give a cost of 0.
  const int i = price.GetCount() - 3 + g;
  return i >= 1 && i <= price.GetCount() ? price.Get(i) : 0.0;
}

}  // namespace

Valuation_Prices Valuation_Of(const Project_Model& model) {
  Valuation_Prices p;
  p.gas = Rho(kCo2MolarMass) * Cost(model, 3);
  p.blast = Blast_Density() * Cost(model, 1) - Blast_N2() * p.gas;
  p.heat = (p.gas / Rho(kCoMolarMass) - Cost(model, 2)) / kCoHeatingValue;
  return p;
}

bool Valued(const Project_Model& model) {
  for (int g = 1; g <= 3; ++g) {
    if (std::abs(Cost(model, g)) > kValuedPrice) return true;
  }
  return false;
}

}  // namespace meltora
