/*
 * Turns relative base and work folders into absolute ones, starting from the folder of the
 * configuration file.
 */
#include "platform/config_folders.h"

#include <filesystem>
#include <system_error>

#include "platform/config_data.h"
#include "platform/encoding.h"
#include "platform/paths.h"

namespace meltora {
namespace {

bool Is_Absolute(const std::string& folder) {
  return !folder.empty() && Is_Dir_Separator(folder.front());
}

}  // namespace

std::string Absolute_Path(const std::string& path) {
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::absolute(Native_Path(path), ec);
  if (ec) return path;
  // The normal form is worked out from the text alone: "/a/./b/../c" becomes "/a/c".
  return Ansi(absolute.lexically_normal().string());
}

void Anchor_Folders(Config_Data& config, const std::string& path) {
  const std::string folder = Directory_Part(path);
  // A name without a folder leaves both settings unchanged.
  if (folder.empty()) return;
  const std::string anchor = Absolute_Path(folder);
  // The test avoids a doubled separator, for example when the anchor is "/".
  const std::string prefix = Ends_With_Separator(anchor) ? anchor : anchor + "/";
  for (std::string* dir : {&config.Base_Dir, &config.Work_Dir}) {
    if (!dir->empty() && !Is_Absolute(*dir)) *dir = prefix + *dir;
  }
}

}  // namespace meltora
