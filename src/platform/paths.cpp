/*
 * Splits paths at their last separator and converts separators or encodings, all on the text
 * alone, without asking the file system. Directory_Part and Last_Component cut at the same index,
 * so joined they give back the path.
 */
#include "platform/paths.h"

#include "platform/encoding.h"

namespace meltora {
namespace {

std::size_t Component_Start(const std::string& path) {
  for (std::size_t i = path.size(); i > 0; --i) {
    if (Is_Dir_Separator(path[i - 1])) return i;
  }
  return 0;
}

}  // namespace

bool Is_Dir_Separator(char c) { return c == '\\' || c == '/'; }

bool Ends_With_Separator(const std::string& path) {
  return !path.empty() && Is_Dir_Separator(path.back());
}

std::string Last_Component(const std::string& path) { return path.substr(Component_Start(path)); }

std::string Directory_Part(const std::string& path) { return path.substr(0, Component_Start(path)); }

std::string Before_First_Dot(const std::string& path) {
  const std::size_t start = Component_Start(path);
  // Starting at the last component ignores dots in folder names: "a.b/c.d.e" gives "a.b/c".
  const std::size_t dot = path.find('.', start);
  return dot == std::string::npos ? path : path.substr(0, dot);
}

std::string Native_Path(const std::string& path) {
  std::string native = path;
  for (char& c : native) {
    if (c == '\\') c = '/';
  }
  return native;
}

std::string Path_From_Text(const std::string& ansi_text) {
  return Utf8(ansi_text);
}

std::string Path_Text(const std::string& path) {
  return Ansi(path);
}

}  // namespace meltora
