// 100 independent optimal beds (the example studies in turn) computed by Study_Runs on 1 to 8
// threads, wall-clock: the speed-up of compare and sweep over running the studies one after the
// other. Loading the bases once per thread is counted apart ("load").
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "project/project_model.h"
#include "project/project_reader.h"
#include "shell/main_win.h"
#include "shell/standard_factory.h"
#include "shell/study_runs.h"
#include "support/runtime_dir.h"

namespace meltora::testing {
namespace {

constexpr int kStudies = 100;

struct Studies {
  Studies() : win(Standard_Factory(), runtime.Absolute_Config()) {
    std::vector<std::string> names = Example_Studies();
    for (int k = 0; k < kStudies; ++k) {
      win.Open_Study(runtime.Study(names[static_cast<std::size_t>(k) % names.size()]));
      bool ok = false;
      models.push_back(MD(&win.Factory(), *win.Project_Text(), win.Names_Of_Bases(), ok));
      pointers.push_back(models.back().get());
    }
  }
  Runtime_Dir runtime;
  Main_Win win;
  std::vector<std::unique_ptr<Project_Model>> models;
  std::vector<Project_Model*> pointers;
};

Studies& Shared() {
  static Studies studies;
  return studies;
}

void BM_HundredBeds(benchmark::State& state) {
  Studies& s = Shared();
  Study_Runs runs(s.win.Factory(), s.win.Config(), static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const std::vector<Study_Bed> beds = runs.Run(s.pointers);
    benchmark::DoNotOptimize(beds.data());
    if (!beds.back().values) state.SkipWithError("no solution");
  }
  state.counters["beds/s"] = benchmark::Counter(static_cast<double>(kStudies),
                                                benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_HundredBeds)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void BM_LoadBasesPerThread(benchmark::State& state) {
  Studies& s = Shared();
  for (auto _ : state) {
    Study_Runs runs(s.win.Factory(), s.win.Config(), 1);
    benchmark::DoNotOptimize(runs.Bases_Ok());
  }
}
BENCHMARK(BM_LoadBasesPerThread)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace meltora::testing

BENCHMARK_MAIN();
