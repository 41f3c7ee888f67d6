#pragma once
// The command that starts the spreadsheet on the source workbook of the material bases.
#include <string>
#include <vector>

#include "thermo/compile_thermo.h"  // Exported_Text_Path

namespace meltora {

struct Config_Data;

// {Excel_Cmd, Base_Dir + Excel_Workbook} as native strings. The ".EXE" that the configuration
// reader appends is dropped when the name with it is not an executable and the name without it
// is.
std::vector<std::string> Spreadsheet_Argv(const Config_Data& config);

}  // namespace meltora
