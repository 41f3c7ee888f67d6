#pragma once
// compare and sweep: several optimal beds computed side by side, printed as tables.
#include "cli/cli_options.h"

namespace meltora {

class Main_Win;

// compare ETUDE...: one column per study, then the differences to the first study and the
// yearly difference of cost. The exit status (3 when a study has no solution).
int Compare_Studies(Main_Win& win, const Cli_Options& options);

// sweep ETUDE --price NOM | --target C|Si FROM:TO:STEP: the bed and its cost at each point,
// then where the bed changes. The exit status.
int Sweep_Study_Command(Main_Win& win, const Cli_Options& options);

// "FROM:TO:STEP", with "." or "," as decimal point; false, with the reason (UTF-8), unless
// FROM <= TO, STEP > 0 and at most kMaxSweepPoints points.
struct Sweep_Range;
bool Parse_Sweep_Range(const std::string& text, Sweep_Range& range, std::string& reason);

}  // namespace meltora
