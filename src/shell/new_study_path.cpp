/*
 * Completes the name given for a new study into the path where it is created.
 */
#include "shell/new_study_path.h"

#include "platform/config_data.h"
#include "platform/paths.h"

namespace meltora {

std::string New_Study_Path(const Config_Data& config, const std::string& name) {
  if (!Directory_Part(name).empty()) return name;
  // Any dot in the name counts as an extension, even a final one: "essai." gets nothing added.
  const bool has_extension = Before_First_Dot(name).size() < name.size();
  return Path_From_Text(config.Work_Dir) + name +
         (has_extension ? std::string() : Path_From_Text(config.Data_Ext));
}

}  // namespace meltora
