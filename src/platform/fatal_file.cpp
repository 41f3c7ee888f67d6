/*
 * Links the living Fatal_File objects into a stack through outer_; Set_Line and Where use its top.
 */
#include "platform/fatal_file.h"

#include "platform/paths.h"

namespace meltora {
namespace {

Fatal_File* innermost = nullptr;

}  // namespace

Fatal_File::Fatal_File(std::string path) : path_(std::move(path)), outer_(innermost) {
  innermost = this;
}

// Objects must die in reverse order of creation, or innermost would be left pointing to a dead
// one.
Fatal_File::~Fatal_File() { innermost = outer_; }

void Fatal_File::Set_Line(std::int32_t line) {
  if (innermost != nullptr) innermost->line_ = line;
}

std::string Fatal_File::Where() {
  if (innermost == nullptr) return {};
  std::string where = "Fichier : " + Path_Text(innermost->path_);
  if (innermost->line_ > 0) where += ", ligne " + std::to_string(innermost->line_);
  return where;
}

}  // namespace meltora
