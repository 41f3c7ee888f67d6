#pragma once
// The configuration record, its 21-line file, and the three file-name slots.
#include <array>
#include <cstdint>
#include <string>

namespace meltora {

struct Config_Data {
  std::string Excel_Cmd;        // line 1
  std::string Base_Dir;         // line 2, always ends with a separator once read
  std::string Work_Dir;         // line 3
  std::string Data_Template;    // line 4
  std::string Result_Template;  // line 5
  std::array<std::string, 5> Reserved_Prog;  // lines 6 to 10, held with ".EXE"
  std::string Scrap_File;       // line 11
  std::string Pig_File;         // line 12
  std::string Addition_File;    // line 13
  std::string Thermo_File;      // line 14
  std::string Excel_Workbook;   // line 15
  std::string Data_Ext;         // line 16, held with its leading "."
  std::string Bed_Ext;          // line 17
  std::string Pivot_Ext;        // line 18
  std::string Font_Face;        // line 19
  std::int32_t Font_Color = 0;  // line 20, 0x00BBGGRR
  std::int16_t Font_Size = 0;   // line 21

  // The current study and results files, filled by the file commands.
  std::string Data_File_Name;
  std::string Bed_Result_Name;
  std::string Pivot_Result_Name;
};

// The name used when no configuration file is named on the command line.
inline constexpr const char* kDefaultConfigName = "Mel_Def.OPT";

// The reading adjustments of the first three lines (also applied to values typed in the
// configuration dialog). An empty bases folder is the folder of the configuration file
// (the current folder when its name has none), never the root.
std::string Adjust_Excel_Cmd(std::string value);
std::string Adjust_Base_Dir(std::string value, const std::string& config_path = {});
std::string Adjust_Work_Dir(std::string value);

// Fills `config` from the file (all fields emptied first). False when the file cannot be opened.
bool Rd_Config(const std::string& path, Config_Data& config);
// Writes the 21 lines, each ended by CR LF, replacing the file atomically. False when it
// cannot be written (the previous file is then unchanged).
bool Wr_Config(const std::string& path, const Config_Data& config);

}  // namespace meltora
