#pragma once
// The computing core of the optimal charge bed: three solves (returns rate raised by 1e-6, no
// returns, the study's rate) that give the bed and the value of the returns.
#include "engine/run_outcome.h"

namespace meltora {

class Charge_Run;

inline constexpr double kReturnsStep = 1e-6;

// Prepares the run, solves, and leaves in `run` the solution at the study's own returns rate
// (X, c), its physical results, and the value of the returns. On the first failed solve the
// command ends there with its code. Whatever the end, the study's returns rate and the
// database's class matrices are as they were.
Run_Outcome Optimal_Bed(Charge_Run& run);

}  // namespace meltora
