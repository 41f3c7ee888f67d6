#pragma once
// The valuation of blast and top gas in the study's own units, from the costs per tonne of
// blast, CO and CO2 that end Price_Data.

namespace meltora {

class Project_Model;

// The heating value of CO, GJ per tonne, and the molar masses by which the costs per tonne
// are made from the prices.
inline constexpr double kCoHeatingValue = 10.105;
inline constexpr double kCoMolarMass = 28.0106;
inline constexpr double kCo2MolarMass = 44.01;

struct Valuation_Prices {
  double blast = 0.0;  // production of the blast, per thousand normal m³
  double gas = 0.0;    // treatment of the top gas, per thousand normal m³
  double heat = 0.0;   // heating value of the top gas, per GJ
};

Valuation_Prices Valuation_Of(const Project_Model& model);

// True when one of the three costs per tonne is set (a credit, a negative cost, counts).
bool Valued(const Project_Model& model);

}  // namespace meltora
