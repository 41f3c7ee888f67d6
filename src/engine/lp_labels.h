#pragma once
// What the rows and columns of the charge-bed programme are, in words, for the LP file.
#include <string>
#include <vector>

namespace meltora {

// The label of a row of the programme from its name ("chaleur", "mini_Calcaire", ...);
// Windows-1252.
std::string Row_Label(const std::string& row_name);

// The labels of the columns: the materials' names, then blast, CO, CO2 and wall losses.
std::vector<std::string> Column_Labels(const std::vector<std::string>& column_names);

}  // namespace meltora
