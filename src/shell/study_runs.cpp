/*
 * Computes the optimal bed of many models in parallel. The constructor opens a separate copy of
 * the bases for each worker and reads the unit words once; Run then shares the models out among
 * threads, each keeping to its own copy. Bases_Ok should be asked before Run, since the
 * constructor does not report a base that failed to open.
 */
#include "shell/study_runs.h"

#include <atomic>
#include <exception>
#include <thread>

#include "engine/charge_run.h"
#include "engine/optimal_bed.h"
#include "platform/config_data.h"
#include "report/category_labels.h"
#include "report/output_template.h"
#include "thermo/compile_thermo.h"

namespace meltora {

// A positive number of threads is taken as asked, otherwise the hardware decides. The jobs cap
// both: 8 threads for 3 jobs give 3, while 0 jobs means no cap.
int Worker_Count(int threads, std::size_t jobs) {
  int n = threads > 0 ? threads : static_cast<int>(std::thread::hardware_concurrency());
  // hardware_concurrency may return 0 when it cannot tell.
  if (n < 1) n = 1;
  if (jobs > 0 && static_cast<std::size_t>(n) > jobs) n = static_cast<int>(jobs);
  return n;
}

Study_Runs::Study_Runs(Obj_Factory& factory, const Config_Data& config, int threads)
    : factory_(factory) {
  const int n = threads > 0 ? threads : Worker_Count(0, 0);
  for (int k = 0; k < n; ++k) {
    auto bases = std::make_unique<Loaded_Bases>(factory);
    bases->Open_Copy(config);
    workers_.push_back(std::move(bases));
  }
  // The unit words that the reports print, from the output template.
  Output_Template tpl;
  Category_Labels labels;
  tpl.Out_Init(factory, Base_Path(config, config.Result_Template), true, labels);
  units_ = {tpl.Unit(1), tpl.Unit(2), tpl.Unit(3)};
}

Study_Runs::~Study_Runs() = default;

bool Study_Runs::Bases_Ok() const {
  for (const auto& w : workers_) {
    if (!w->Bases_Ok()) return false;
  }
  // No worker at all counts as a failure, although no base was found bad.
  return !workers_.empty();
}

Study_Bed Study_Runs::Run_One(Loaded_Bases& bases, Project_Model& model) const {
  Charge_Run run(Sources_Of(bases, factory_), model);
  Study_Bed bed;
  bed.outcome = Optimal_Bed(run);
  // Without a solution there are no values to collect, so bed.values stays null; callers must look
  // at the outcome first.
  if (!bed.outcome.Solved()) return bed;
  Category_Labels labels;
  Bed_Values values =
      Bed_Values_Of({model, run.Thermo(), run.materials, run.enthalpies, *run.X, run.results,
                     run.returns_value.MargRet, run.returns_value.AvgRet, labels});
  values.units = units_;
  bed.values = std::make_shared<const Bed_Values>(std::move(values));
  return bed;
}

// Bed i belongs to model i, whichever thread computed it. A null model leaves a default bed in its
// place. The models must be distinct, because two threads could otherwise work on the same one at
// once.
std::vector<Study_Bed> Study_Runs::Run(const std::vector<Project_Model*>& models) {
  std::vector<Study_Bed> beds(models.size());
  std::atomic<std::size_t> next{0};
  std::atomic<bool> stop{false};
  std::exception_ptr failure;
  std::atomic_flag failure_taken = ATOMIC_FLAG_INIT;
  auto work = [&](Loaded_Bases& bases) {
    // The atomic next++ gives each index to one thread only, so the threads write to different
    // beds and need no lock.
    for (std::size_t i; !stop && (i = next++) < models.size();) {
      try {
        if (models[i] != nullptr) beds[i] = Run_One(bases, *models[i]);
      } catch (...) {
        // The flag lets a single thread store its exception; later ones are dropped. The others
        // finish the model in hand, then see stop.
        if (!failure_taken.test_and_set()) failure = std::current_exception();
        stop = true;
      }
    }
  };
  const int n = Worker_Count(Workers(), models.size());
  std::vector<std::thread> threads;
  for (int k = 1; k < n; ++k)
    threads.emplace_back(work, std::ref(*workers_[static_cast<std::size_t>(k)]));
  // The calling thread works with the first copy of the bases, which is why the loop above starts
  // at 1.
  if (!workers_.empty()) work(*workers_.front());
  // All threads must have ended before failure and beds are read, and before the locals they refer
  // to go away.
  for (std::thread& t : threads) t.join();
  if (failure) std::rethrow_exception(failure);
  return beds;
}

}  // namespace meltora
