#include "engine/programme_memo.h"

#include <bit>

namespace meltora {

Programme_Memo::Entry& Programme_Memo::At(const Vect_Reel& returns) {
  std::vector<std::uint64_t> key(static_cast<std::size_t>(returns.GetCount()));
  for (int i = 1; i <= returns.GetCount(); ++i) {
    key[static_cast<std::size_t>(i - 1)] = std::bit_cast<std::uint64_t>(returns.Get(i));
  }
  for (auto& [k, entry] : entries_) {
    if (k == key) return entry;
  }
  return entries_.emplace_back(std::move(key), Entry{}).second;
}

}  // namespace meltora
