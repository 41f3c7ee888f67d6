/*
 * Looks up each selected name in the three bases and returns those found in none, in the study's
 * order, with their spelling untrimmed and duplicates kept.
 */
#include "shell/missing_materials.h"

#include "text/name_list.h"
#include "text/string_edit.h"

namespace meltora {

std::vector<std::string> Materials_Outside_Bases(const Name_List& selected,
                                                 const Base_Names& bases) {
  std::vector<std::string> missing;
  for (int i = 1; i <= selected.GetCount(); ++i) {
    std::string key = Trimmed(selected.Get(i));
    bool found = false;
    for (const Name_List* names : {bases.scrap, bases.pig_iron, bases.additions}) {
      // An empty key is not searched for, so it counts as missing. A base whose list is null
      // simply holds nothing.
      found = found || (!key.empty() && names != nullptr && names->Find_Substring(key, true) > 0);
    }
    if (!found) missing.push_back(selected.Get(i));
  }
  return missing;
}

}  // namespace meltora
