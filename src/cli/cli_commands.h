#pragma once
// The commands of meltora-cli that live in files of their own.
#include "cli/cli_options.h"

namespace meltora {

class Main_Win;

// check ETUDE: the study's findings on standard error, a count on standard output; nothing is
// written. 1 when it has errors.
int Check_Command(Main_Win& win, const Cli_Options& options);

// refresh, from the start-up on: the workbook and the exported material files compiled into
// their bases; says which were.
int Refresh_Command(Main_Win& win);

// bases [ferrailles|fontes|additions]: the materials of the bases as a table on standard
// output, or as semicolon-separated values with --csv.
int Bases_Command(Main_Win& win, const Cli_Options& options);

}  // namespace meltora
