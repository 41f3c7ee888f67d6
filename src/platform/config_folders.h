#pragma once
// The relative folders of a configuration read from another folder.
#include <string>

namespace meltora {

struct Config_Data;

// When path names a file in another folder than the current one, a relative Base_Dir or
// Work_Dir is taken from that file's folder: it becomes the absolute folder, so that the
// configuration still means the same when it is written back.
void Anchor_Folders(Config_Data& config, const std::string& path);

// path (the system's bytes) as an absolute path in Windows-1252, the text of messages and of
// the configuration (path itself when it cannot be made one).
std::string Absolute_Path(const std::string& path);

}  // namespace meltora
