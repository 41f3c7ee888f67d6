#pragma once
// meltora-cli export-bases: the workbook's sheets written as the exported material files,
// without compiling them, for checking.
#include "cli/cli_options.h"

namespace meltora {

struct Sheet_Converter;

// The exit status; what is wrong goes to standard error.
int Export_Bases(const Cli_Options& options, const Sheet_Converter& converter);

}  // namespace meltora
