#pragma once
// Studies with 5 to 150 preselected materials, made from the cold-blast example: the exported
// scrap and pig-iron files get variants of their materials under new names (manganese raised
// step by step, iron lowered as much), the runtime's bases are compiled from them, and a study
// preselects n materials: half the metallic ones scrap, half pig iron, then coke,
// ferro-silicon and limestone.
#include <string>
#include <vector>

#include "support/runtime_dir.h"

namespace meltora::testing {

// The study sizes of the tests and benchmarks.
inline const std::vector<int>& Generated_Sizes() {
  static const std::vector<int> sizes = {5, 10, 20, 40, 80, 150};
  return sizes;
}

struct Generated_Runtime {
  Generated_Runtime();
  // "etudes/GEN<n>.D" relative to the runtime folder, and its full path.
  static std::string Study_Name(int n) { return "GEN" + std::to_string(n) + ".D"; }
  std::string Study_Path(int n) const { return dir.Study(Study_Name(n)); }

  Runtime_Dir dir;
  bool ok = false;  // the bases with the variants are compiled
};

}  // namespace meltora::testing
