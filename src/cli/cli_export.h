#pragma once
// The machine-readable results of bed and pivot: --json FILE and --csv FILE.
#include "cli/cli_options.h"

namespace meltora {

class Main_Win;

// Writes the files that options ask for from the values of the last computation (bed or
// pivot), each atomically; a failure is said on standard error. The exit status.
int Export_Results(const Main_Win& win, const Cli_Options& options, bool bed);

}  // namespace meltora
