#pragma once
// Command 606 "Paramètres thermochimiques": temperatures, combustion, oxygen, wall losses and
// slag of section 4.
namespace meltora {

class Main_Win;

// Oxygen: the model holds tonnes per tonne of iron, the dialog Nm3 per tonne.
inline constexpr double kOxygenDensity = 1.4267;  // kg per Nm3

void Cmd_Thermo_Params(Main_Win& win);

}  // namespace meltora
