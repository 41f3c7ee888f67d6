#pragma once
// Studies with 5 to 150 preselected materials, made from the cold-blast example: the exported
// scrap and pig-iron files get variants of their materials under new names (manganese raised
// step by step, iron lowered as much), the runtime's bases are compiled from them, and a study
// preselects n materials: half the metallic ones scrap, half pig iron, then coke,
// ferro-silicon and limestone.
#include <memory>
#include <string>
#include <vector>

#include "engine/charge_programme.h"
#include "engine/charge_run.h"
#include "project/project_model.h"
#include "platform/config_data.h"
#include "support/random_lp.h"
#include "support/runtime_dir.h"
#include "thermo/loaded_bases.h"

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

// A generated runtime with its bases opened in this process.
struct Opened_Runtime {
  Opened_Runtime();
  // The model of a study of the runtime (a full path); null when it cannot be read.
  std::unique_ptr<Project_Model> Study(const std::string& path);
  Run_Sources Sources();

  Generated_Runtime runtime;
  Config_Data config;
  Loaded_Bases bases;
};

// A programme of the engine as a Dense_Lp.
Dense_Lp Dense(const Charge_Programme& p);

// The programmes of a study's pivot values, as the command makes them: the reference
// programme, the practical one that frees the first material of the reference bed, then for
// every metallic material the square programme that frees it, the others fixed a millionth
// lower than in the practical bed. Empty after the reference or practical bed when Simplexe
// finds none.
std::vector<Dense_Lp> Pivot_Series(Opened_Runtime& runtime, const std::string& study_path);

}  // namespace meltora::testing
