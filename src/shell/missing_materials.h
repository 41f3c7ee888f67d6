#pragma once
// The materials of a study that no base holds: a run leaves them out.
#include <string>
#include <vector>

#include "project/project_reader.h"

namespace meltora {

// The selected names that no base name contains (any case), as the extraction of a run
// matches them; empty names included.
std::vector<std::string> Materials_Outside_Bases(const Name_List& selected,
                                                 const Base_Names& bases);

}  // namespace meltora
