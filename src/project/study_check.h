#pragma once
// The check of a study text before a computation: errors that would make the reader take a
// wrong value (a value that is not a number, a material line that its columns do not read, a
// minimum above its maximum, a percentage outside 0-100, a material name that a base name
// holds only in part), and warnings for values outside what a cupola sees. Texts are
// Windows-1252.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "project/project_reader.h"

namespace meltora {

class Line_List;

enum class Finding_Level { Error, Warning };

struct Study_Finding {
  Finding_Level level = Finding_Level::Error;
  std::int32_t line = 0;  // 1-based; 0 when the finding has no line (a missing key)
  std::string key;        // the key or marker concerned
  std::string found;      // the text found, when it is part of the message
  std::string message;
};

struct Study_Check {
  std::vector<Study_Finding> findings;

  int Count(Finding_Level level) const;
  bool Has_Errors() const { return Count(Finding_Level::Error) > 0; }
};

// Every finding of the text, in line order (findings without a line first). The base names
// that are null are not checked against.
Study_Check Check_Study(const Line_List& text, const Base_Names& bases);

// A finding without its place: "erreur : key : message" ("avertissement" for a warning).
std::string Finding_Body(const Study_Finding& finding);

// One finding as a line: "file:line: " and its body (no line number when it has none).
std::string Finding_Text(std::string_view file, const Study_Finding& finding);

}  // namespace meltora
