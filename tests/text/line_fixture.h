#pragma once
// Line lists built from and read back as plain texts.
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "shell/standard_factory.h"
#include "text/line_list.h"

namespace meltora::testing {

// The list stands at its first line.
inline std::unique_ptr<Line_List> Lines(std::initializer_list<std::string> texts) {
  auto list = std::make_unique<Line_List>(&Standard_Factory());
  for (const std::string& t : texts) Add_Line(*list, t);
  list->First();
  return list;
}

inline std::vector<std::string> Texts(const Line_List& list) {
  std::vector<std::string> texts;
  for (std::int32_t i = 1; i <= list.GetCount(); ++i) texts.push_back(list.Line_Text(i));
  return texts;
}

}  // namespace meltora::testing
