#pragma once
// The command that starts the spreadsheet on the source workbook of the material bases.
#include <string>
#include <vector>

#include "materials/workbook_export.h"
#include "thermo/compile_thermo.h"  // Exported_Text_Path

namespace meltora {

struct Config_Data;

// {Excel_Cmd, Base_Dir + Excel_Workbook} as native strings. The ".EXE" that the configuration
// reader appends is dropped when the name with it is not an executable and the name without it
// is.
std::vector<std::string> Spreadsheet_Argv(const Config_Data& config);

// The sheets of the workbook, FERRAILLES, FONTES and ADDITIONS, each with the exported text
// file of its base.
std::vector<Workbook_Sheet> Workbook_Sheets(const Config_Data& config);

// What is said when the spreadsheet cannot be started: the command tried and how to install
// it (Windows-1252).
std::string Spreadsheet_Start_Failure(const std::vector<std::string>& argv);

}  // namespace meltora
