#pragma once
// The names of the two results files, derived from the study's name.
#include <cstdint>
#include <optional>
#include <string>

namespace meltora {

struct Config_Data;

// Bed_Result_Name and Pivot_Result_Name := Data_File_Name up to the first "." of its file
// name, each with its extension. With name_increment, the file name keeps its first 6
// characters followed by increment in at least 2 digits (3 gives "03").
void Make_Result_Names(Config_Data& config, bool name_increment, std::int16_t increment);

// The input file that writing result_name would replace: the study, the configuration file
// (config_path), a base, the thermochemical file, a template or the workbook; nullopt when none.
std::optional<std::string> Input_Replaced_By(const Config_Data& config,
                                             const std::string& config_path,
                                             const std::string& result_name);

}  // namespace meltora
