#pragma once
// Files of the repository that the tests read.
#include <string>

namespace meltora::testing {

// Path of a file of the repository, e.g. "data/THERMO.txt".
std::string Source_File(const std::string& relative);

}  // namespace meltora::testing
