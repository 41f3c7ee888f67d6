// The bed and pivot commands of meltora-cli as processes, each paired with a refresh that has
// nothing to take in (the same program loading its configuration and bases and computing
// nothing): on each example study and on generated studies of 5 to 150 materials. The two
// processes of a pair run one after the other, in turns, and each is timed by its own CPU
// time (user and system, from the kernel), so that the machine's load and the disk's flushes
// weigh on neither. The table gives the medians, the ratio of the medians, and the growth of
// the pivot command with the number of materials.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "support/generated_studies.h"
#include "support/run_process.h"

namespace meltora::testing {
namespace {

constexpr int kRounds = 15;

Generated_Runtime& Runtime() {
  static Generated_Runtime runtime;
  return runtime;
}

struct Pair_Times {
  std::vector<double> command, refresh;  // CPU seconds
};
std::map<std::string, Pair_Times>& Times() {
  static std::map<std::string, Pair_Times> times;
  return times;
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0.0;
  std::sort(v.begin(), v.end());
  const std::size_t k = v.size() / 2;
  return v.size() % 2 == 1 ? v[k] : 0.5 * (v[k - 1] + v[k]);
}

// One round: the command and the refresh, the first of them alternating from round to round.
void Run_Pair(benchmark::State& state, const std::string& name,
              const std::vector<std::string>& args) {
  Generated_Runtime& runtime = Runtime();
  if (!runtime.ok) {
    state.SkipWithError("the runtime folder could not be laid out");
    return;
  }
  std::vector<std::string> command = {MELTORA_CLI_PATH, "--quiet"};
  command.insert(command.end(), args.begin(), args.end());
  const std::vector<std::string> refresh = {MELTORA_CLI_PATH, "--quiet", "refresh"};
  Pair_Times& times = Times()[name];
  int round = 0;
  for (auto _ : state) {
    const bool command_first = round++ % 2 == 0;
    Process_Result c, r;
    if (command_first) c = Run_Process(command, runtime.dir.Native());
    r = Run_Process(refresh, runtime.dir.Native());
    if (!command_first) c = Run_Process(command, runtime.dir.Native());
    if (c.status != 0 || r.status != 0) {
      state.SkipWithError(("exit status " + std::to_string(c.status) + ": " + c.err).c_str());
      return;
    }
    times.command.push_back(c.cpu_seconds);
    times.refresh.push_back(r.cpu_seconds);
    state.SetIterationTime(c.cpu_seconds);
  }
}

void Register(const std::string& name, const std::vector<std::string>& args) {
  benchmark::RegisterBenchmark(
      name.c_str(), [name, args](benchmark::State& state) { Run_Pair(state, name, args); })
      ->UseManualTime()
      ->Iterations(kRounds)
      ->Unit(benchmark::kMillisecond);
}

void Print_Table() {
  std::printf("\nCPU time of the child processes, median of %d paired rounds (ms)\n", kRounds);
  std::printf("%-22s %9s %9s %7s\n", "command", "command", "refresh", "ratio");
  for (const auto& [name, t] : Times()) {
    const double c = Median(t.command), r = Median(t.refresh);
    std::printf("%-22s %9.2f %9.2f %7.2f\n", name.c_str(), 1e3 * c, 1e3 * r, r > 0 ? c / r : 0.0);
  }
  std::printf("\nGrowth of pivot with the materials: exponent log(t2 / t1) / log(n2 / n1)\n");
  const std::vector<int>& sizes = Generated_Sizes();
  for (std::size_t k = 1; k < sizes.size(); ++k) {
    const auto a = Times().find("pivot/" + std::to_string(sizes[k - 1]));
    const auto b = Times().find("pivot/" + std::to_string(sizes[k]));
    if (a == Times().end() || b == Times().end()) continue;
    const double ta = Median(a->second.command), tb = Median(b->second.command);
    std::printf("  %3d -> %3d materials: %.2f\n", sizes[k - 1], sizes[k],
                std::log(tb / ta) / std::log(static_cast<double>(sizes[k]) / sizes[k - 1]));
  }
}

}  // namespace
}  // namespace meltora::testing

int main(int argc, char** argv) {
  using namespace meltora::testing;
  benchmark::Initialize(&argc, argv);
  for (const std::string& study : Example_Studies()) {
    for (const char* command : {"bed", "pivot"}) {
      Register(std::string(command) + "/" + study, {command, "etudes/" + study});
    }
  }
  for (const char* command : {"bed", "pivot"}) {
    for (int n : Generated_Sizes()) {
      Register(std::string(command) + "/" + std::to_string(n),
               {command, "etudes/" + Generated_Runtime::Study_Name(n)});
    }
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  Print_Table();
  return 0;
}
