/*
 * Name_List_Of sizes a list to the number of names and fills it in order, and Entries copies it
 * back out; positions in a Name_List run from 1.
 */
#pragma once
// Name lists built from and read back as plain strings.
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "text/name_list.h"

namespace meltora::testing {

inline std::unique_ptr<Name_List> Name_List_Of(std::initializer_list<std::string_view> names,
                                               int width = 30) {
  auto list = std::make_unique<Name_List>();
  list->SetSize(static_cast<int>(names.size()), width);
  int i = 0;
  // The increment comes before the call, so the first name goes to position 1.
  for (std::string_view name : names) list->Put(++i, name);
  return list;
}

inline std::vector<std::string> Entries(const Name_List& names) {
  std::vector<std::string> entries;
  for (int i = 1; i <= names.GetCount(); ++i) entries.push_back(names.Get(i));
  return entries;
}

}  // namespace meltora::testing
