#pragma once
// Exported text files of the three material bases, written here in UTF-8 and stored in
// Windows-1252 with CR LF ends, and their compiled files.
#include <memory>
#include <string>
#include <vector>

#include "materials/mat_base.h"
#include "materials/read_mat_text.h"
#include "platform/encoding.h"
#include "shell/standard_factory.h"
#include "support/temp_dir.h"

namespace meltora::testing {

inline std::vector<std::string> Scrap_Text() {
  return {
      "Base FERRAILLES",
      "                        Fe      C     Si     Mn  Gangue   Prix",
      "Acier doux              98,5   0,15   0,25   0,5    0,3   120",
      "Tôles embouties         99     0,05   0,1    0,3    0,2   150",
      "Riblons                 97     0,4    0,3    0,8    1,2    90",
      "Total                 294,5",
  };
}

inline std::vector<std::string> Pig_Text() {
  return {
      "                        Fe      C     Si     Mn      P",
      "Fonte hématite          93,5   4,2    2,5    0,5    0,05",
      "Fonte Ferro-Silico      90     2      8      0,5    0,1",
      "Fonte                   94     4      1,5    0,3    0,08",
  };
}

inline std::vector<std::string> Addition_Text() {
  return {
      "Base AUTRES MATIERES",
      "                         C      Si     Fe  Humidite",
      "Coke de fonderie        88      2      1      3",
      "Ferro silicium 75        0,1   75     24      0",
  };
}

inline void Write_Text(const std::string& path, const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += Ansi(line) + "\r\n";
  Write_Bytes(path, bytes);
}

// The base read from its exported text (written next to `path`).
inline std::unique_ptr<Mat_Base> Base_Of(const std::string& text_path,
                                         const std::vector<std::string>& lines) {
  Write_Text(text_path, lines);
  bool ok = false;
  return Read_Mat_Text(Standard_Factory(), text_path, ok);
}

// Converts the text and writes the compiled base at path.
inline void Write_Base(const std::string& path, const std::vector<std::string>& lines) {
  auto base = Base_Of(path + ".TXT", lines);
  base->Save_File(path);
}

}  // namespace meltora::testing
