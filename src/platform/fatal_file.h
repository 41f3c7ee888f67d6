#pragma once
// The file that a fatal report concerns: while a Fatal_File lives, the report names it (and a
// line, when one is set) after its message.
#include <cstdint>
#include <string>

namespace meltora {

class Fatal_File {
 public:
  explicit Fatal_File(std::string path);
  ~Fatal_File();
  Fatal_File(const Fatal_File&) = delete;
  Fatal_File& operator=(const Fatal_File&) = delete;

  // The line of the innermost file that is being read; 0: none.
  static void Set_Line(std::int32_t line);
  // "Fichier : path" or "Fichier : path, ligne n" for the innermost file; empty when none.
  static std::string Where();

 private:
  std::string path_;
  std::int32_t line_ = 0;
  Fatal_File* outer_;
};

}  // namespace meltora
