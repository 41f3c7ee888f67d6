#include "engine/programme_memo.h"

#include <bit>

namespace meltora {

Study_Key Key_Of(std::initializer_list<double> values,
                 std::initializer_list<const Vect_Reel*> vectors) {
  Study_Key key;
  for (double v : values) key.push_back(std::bit_cast<std::uint64_t>(v));
  for (const Vect_Reel* vector : vectors) {
    // The count first, so that no two lists of vectors give the same key.
    key.push_back(static_cast<std::uint64_t>(vector->GetCount()));
    for (double v : vector->Elements()) key.push_back(std::bit_cast<std::uint64_t>(v));
  }
  return key;
}

Programme_Memo::Entry& Programme_Memo::At(const Vect_Reel& returns) {
  Study_Key key = Key_Of({}, {&returns});
  for (auto& [k, entry] : entries_) {
    if (k == key) return entry;
  }
  return entries_.emplace_back(std::move(key), Entry{}).second;
}

}  // namespace meltora
