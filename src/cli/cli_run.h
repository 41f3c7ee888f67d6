#pragma once
#include "cli/cli_options.h"

namespace meltora {

// Starts the program as the main window does (configuration, bases, automatic refresh), runs
// the command and returns the exit status. A fatal error escapes as Fatal_Exit.
int Run_Cli(const Cli_Options& options);

}  // namespace meltora
