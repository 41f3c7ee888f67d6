#pragma once
// The computing core of the optimal charge bed: three solves (returns rate raised by 1e-6, no
// returns, the study's rate) that give the bed and the value of the returns.
#include <optional>

#include "engine/bed_sensitivity.h"
#include "engine/no_bed.h"
#include "engine/run_outcome.h"

namespace meltora {

class Charge_Run;

inline constexpr double kReturnsStep = 1e-6;

// What a run may tell beyond its bed.
struct Bed_Insight {
  bool want_sensitivity = false;
  // Set when the study's programme has no feasible point: why.
  std::optional<No_Bed_Explanation> explanation;
  // Filled when asked and the bed was found.
  Bed_Sensitivity sensitivity;
};

// The explanation of a solve that found no feasible point (code 2), into insight when given;
// the run at the returns rate of that solve.
void Explain_Failure(Charge_Run& run, const Run_Outcome& outcome, Bed_Insight* insight);

// Prepares the run, solves, and leaves in `run` the solution at the study's own returns rate
// (X, c), its physical results, and the value of the returns. On the first failed solve the
// command ends there with its code. Whatever the end, the study's returns rate and the
// database's class matrices are as they were. With insight, a programme without feasible
// point is explained and, when asked, the sensitivity of the bed computed.
Run_Outcome Optimal_Bed(Charge_Run& run, Bed_Insight* insight = nullptr);

}  // namespace meltora
