#pragma once
// The command that starts the spreadsheet on the source workbook of the material bases.
#include <string>
#include <vector>

namespace meltora {

struct Config_Data;

// {Excel_Cmd, Base_Dir + Excel_Workbook} as native strings. The ".EXE" that the configuration
// reader appends is dropped when the name with it is not an executable and the name without it
// is.
std::vector<std::string> Spreadsheet_Argv(const Config_Data& config);

// The exported text file of a compiled base: its path up to the first "." of the file name,
// then ".TXT".
std::string Exported_Text_Path(const Config_Data& config, const std::string& compiled_name);

}  // namespace meltora
