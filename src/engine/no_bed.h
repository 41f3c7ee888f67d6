#pragma once
// Why a study has no charge bed: the smallest change of its targets and limits that gives one
// (the elastic programme: each value may give way, at a cost of 1 per user unit), and an
// irreducible set of values that conflict (a deletion filter over them, the balances of the
// furnace always kept).
#include <cstdint>
#include <vector>

#include "engine/study_values.h"

namespace meltora {

// A value that must give way, by `amount` user units in its own sense (positive: above the
// study's value, negative: below it).
struct Value_Change {
  Study_Value value;
  double amount = 0.0;
};

struct No_Bed_Explanation {
  // False when even with every target and limit free the balances cannot close (or the
  // elastic programme could not be solved); then changes and conflict are empty.
  bool explained = false;
  std::int16_t elastic_code = 0;      // the Simplexe code of the elastic programme
  std::vector<Value_Change> changes;  // the smallest weighted change, in row order
  std::vector<Study_Value> conflict;  // an irreducible conflicting set, in row order
  // The study has a bed at its returns rate but none without returns (the solve that values
  // them): what is explained is the programme without returns.
  bool without_returns = false;
};

// The explanation for the study at its current returns rate, with `build` making its
// programme. The run must be prepared; the study is left as it was.
No_Bed_Explanation Explain_No_Bed(Charge_Run& run, const Charge_Run::Build_Function& build);

// Whether the programme has a feasible point when the values in `free` may give way freely
// (each in its own sense) and all the others hold.
bool Feasible_With(Charge_Run& run, const Charge_Programme& p, const std::vector<Study_Value>& free,
                   const Charge_Run::Build_Function& build);

}  // namespace meltora
