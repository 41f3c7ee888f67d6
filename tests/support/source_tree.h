#pragma once
// Files of the repository that the tests read.
#include <string>

namespace meltora::testing {

// Windows-1252 path of a file of the repository, e.g. "data/THERMO.txt".
std::string Source_File(const std::string& relative);

}  // namespace meltora::testing
