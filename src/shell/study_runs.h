#pragma once
// Optimal beds of independent studies computed side by side on threads. Each worker thread
// has its own copy of the bases, whose working matrices a run replaces and restores; each
// study has its own model. Nothing else that a run touches is shared but read-only tables.
#include <memory>
#include <string>
#include <vector>

#include "engine/run_outcome.h"
#include "report/bed_values.h"
#include "thermo/loaded_bases.h"

namespace meltora {

class Obj_Factory;
class Project_Model;
struct Config_Data;

// The optimal bed of one study: its values when solved.
struct Study_Bed {
  Run_Outcome outcome;
  std::shared_ptr<const Bed_Values> values;  // null unless solved
};

class Study_Runs {
 public:
  // Loads the bases once per worker, in this thread (a base that cannot be read is reported
  // as when the program starts). threads <= 0: one per processor.
  Study_Runs(Obj_Factory& factory, const Config_Data& config, int threads);
  ~Study_Runs();
  Study_Runs(const Study_Runs&) = delete;
  Study_Runs& operator=(const Study_Runs&) = delete;

  bool Bases_Ok() const;
  int Workers() const { return static_cast<int>(workers_.size()); }

  // The optimal bed of each model, in the order given (none for a null model); at most
  // Workers() run at once. A model is in use by its run only, and its returns rate is put back
  // when the run ends. A fatal error in a run ends the others and is raised here once they
  // have stopped.
  std::vector<Study_Bed> Run(const std::vector<Project_Model*>& models);

 private:
  Study_Bed Run_One(Loaded_Bases& bases, Project_Model& model) const;

  Obj_Factory& factory_;
  std::vector<std::unique_ptr<Loaded_Bases>> workers_;
  std::array<std::string, 3> units_;
};

// The number of threads for `threads` (<= 0: one per processor) and `jobs` jobs.
int Worker_Count(int threads, std::size_t jobs);

}  // namespace meltora
