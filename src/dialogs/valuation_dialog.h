#pragma once
// Command 605 "Valorisation gaz et vent": the marginal costs of blast air and top gas.
namespace meltora {

class Main_Win;

// Shows the three values of section 3; on "Valider" stores them, recomputes the costs of the
// blast, CO and CO2 variables from them, and rewrites the study.
void Cmd_Valuation(Main_Win& win);

}  // namespace meltora
