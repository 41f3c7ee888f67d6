#pragma once
// Where "new" creates a study.
#include <string>

namespace meltora {

struct Config_Data;

// A bare name (no folder) is a study of the work folder, given the studies' extension when
// it has none; a path stays as it is. name and the result are the system's bytes.
std::string New_Study_Path(const Config_Data& config, const std::string& name);

}  // namespace meltora
