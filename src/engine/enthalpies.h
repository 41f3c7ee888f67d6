#pragma once
// The enthalpies of a run, evaluated once at the study's temperatures.
#include "engine/run_results.h"

namespace meltora {

class Thermo_Base;

// temp is Temp_Data: blast, charge, iron, slag and top-gas temperatures.
void Evaluate_Enthalpies(const Thermo_Base& thermo, const Vect_Reel& temp, Run_Enthalpies& h);

}  // namespace meltora
