#pragma once
// A point table built as the text reader builds one: rows inserted one after the other, then
// reversed into input order.
#include <initializer_list>
#include <memory>

#include "models/liste_pts.h"

namespace meltora::testing {

inline std::unique_ptr<Liste_Pts> Table(
    std::initializer_list<std::initializer_list<double>> rows) {
  auto table = std::make_unique<Liste_Pts>();
  for (auto r : rows) table->Insert(new Vect_Reel(r));
  table->Reverse();
  table->RefreshRows();
  table->First();
  return table;
}

}  // namespace meltora::testing
