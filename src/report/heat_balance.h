#pragma once
// The heat balance of the cupola: energy brought in by each group of charge materials and by
// the blast, against the energy carried out by iron, slag, top gas, wall losses, and dust and
// water; each split into a chemical and a sensible part, in MJ per tonne of iron.
#include <array>

#include "report/report_inputs.h"

namespace meltora {

// Inputs: 1 scrap, 2 pig irons and returns, 3 other materials except coke, 4 coke, 5 blast.
// Outputs: 1 iron, 2 slag, 3 top gas, 4 wall losses, 5 dust and water.
struct Heat_Balance {
  std::array<double, 5> heat_in{};
  std::array<double, 5> chem_in{};
  std::array<double, 5> heat_out{};
  std::array<double, 5> chem_out{};
  // Per row of the table (1 to 5 the inputs, 6 to 10 the outputs): mass per tonne of iron
  // (kg, or normal m³ for blast and top gas) and temperature (°C).
  std::array<double, 10> mass{};
  std::array<double, 10> temp{};

  double Heat_In() const;
  double Chem_In() const;
  double Heat_Out() const;
  double Chem_Out() const;
  // The total input, of which the table prints every percentage.
  double Total_In() const { return Chem_In() + Heat_In(); }
  double Total_Out() const { return Chem_Out() + Heat_Out(); }
};

Heat_Balance Compute_Heat_Balance(const Bed_Report_Input& in);

}  // namespace meltora
