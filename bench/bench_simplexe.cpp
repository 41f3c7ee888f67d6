// Simplexe against GLPK's primal simplex on the same random programmes, from 10 × 15 to
// 60 × 90. Each benchmark iteration solves the whole set of programmes of one size. After the
// runs a table gives, per size, the median time per programme of each solver, the ratio of
// the medians, and how often Simplexe gives no solution on a programme that GLPK solves.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../tests/support/glpk_reference.h"
#include "../tests/support/random_lp.h"
#include "engine/simplexe.h"

namespace meltora {
namespace {

constexpr int kProgrammes = 40;

// The programmes of one size in both solvers' input forms, and how Simplexe fares on them.
struct Programme_Set {
  int equalities = 0;
  std::vector<testing::Dense_Lp> lps;
  std::vector<std::unique_ptr<Mat_Reel>> A;
  std::vector<std::unique_ptr<Vect_Reel>> c, b;
  std::vector<std::unique_ptr<testing::Glpk_Problem>> glpk;
  int solved_by_glpk = 0;
  int limit_codes = 0;   // codes 4, 5 and 6 on programmes that GLPK solves
  int other_missed = 0;  // other non-zero codes on programmes that GLPK solves
};

std::string Size_Key(int rows, int cols) {
  return std::to_string(rows) + " x " + std::to_string(cols);
}

Programme_Set Make_Set(int rows, int cols, int equalities) {
  Programme_Set set;
  set.equalities = equalities;
  testing::Lp_Generator generator(static_cast<std::uint64_t>(rows * 1000 + cols));
  for (int k = 0; k < kProgrammes; ++k) {
    set.lps.push_back(generator.Make(rows, cols, equalities, testing::Lp_Kind::kFeasible));
    const testing::Dense_Lp& lp = set.lps.back();
    set.A.push_back(std::make_unique<Mat_Reel>());
    set.c.push_back(std::make_unique<Vect_Reel>());
    set.b.push_back(std::make_unique<Vect_Reel>());
    testing::Load_Programme(lp, *set.A.back(), *set.c.back(), *set.b.back());
    set.glpk.push_back(std::make_unique<testing::Glpk_Problem>(lp));
    if (set.glpk.back()->Solve() != GLP_OPT) continue;
    ++set.solved_by_glpk;
    std::int16_t code = 0;
    Simplexe(*set.A.back(), *set.c.back(), *set.b.back(), static_cast<std::int16_t>(equalities),
             code, true);
    if (code >= kSimplexDegenerateLimit) {
      ++set.limit_codes;
    } else if (code != kSimplexOptimal) {
      ++set.other_missed;
    }
  }
  return set;
}

// The set of one size, made on first use.
const Programme_Set& Programmes(int rows, int cols, int equalities) {
  static std::map<std::pair<int, int>, Programme_Set> sets;
  auto found = sets.find({rows, cols});
  if (found == sets.end())
    found = sets.emplace(std::pair(rows, cols), Make_Set(rows, cols, equalities)).first;
  return found->second;
}

const Programme_Set& Programmes(const benchmark::State& state) {
  return Programmes(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                    static_cast<int>(state.range(2)));
}

void Simplexe_Solve(benchmark::State& state) {
  const Programme_Set& set = Programmes(state);
  for (auto _ : state) {
    for (int k = 0; k < kProgrammes; ++k) {
      std::int16_t code = 0;
      auto x = Simplexe(*set.A[k], *set.c[k], *set.b[k], static_cast<std::int16_t>(set.equalities),
                        code, true);
      benchmark::DoNotOptimize(x);
    }
  }
}

// GLPK from its standard basis on a problem object loaded beforehand.
void Glpk_Solve(benchmark::State& state) {
  const Programme_Set& set = Programmes(state);
  for (auto _ : state) {
    for (int k = 0; k < kProgrammes; ++k) benchmark::DoNotOptimize(set.glpk[k]->Solve());
  }
}

// GLPK with the loading of the problem object and the reading of the solution.
void Glpk_Load_And_Solve(benchmark::State& state) {
  const Programme_Set& set = Programmes(state);
  for (auto _ : state) {
    for (int k = 0; k < kProgrammes; ++k) {
      benchmark::DoNotOptimize(testing::Solve_With_Glpk(set.lps[static_cast<std::size_t>(k)]));
    }
  }
}

// Rows, columns, equations: the charge bed has 7 or 8 equations in 20 to 30 rows.
void Sizes(benchmark::internal::Benchmark* b) {
  const int sizes[][3] = {{10, 15, 3}, {20, 15, 7}, {20, 30, 7},  {25, 25, 8},
                          {30, 20, 8}, {30, 40, 8}, {40, 60, 10}, {60, 90, 15}};
  for (const auto& s : sizes) b->Args({s[0], s[1], s[2]});
  b->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
}

BENCHMARK(Simplexe_Solve)->Apply(Sizes);
BENCHMARK(Glpk_Solve)->Apply(Sizes);
BENCHMARK(Glpk_Load_And_Solve)->Apply(Sizes);

// The console report, then the table of medians and ratios.
class Ratio_Reporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median") continue;
      const std::string& args = run.run_name.args;  // "rows/cols/equations"
      const std::size_t first = args.find('/');
      const std::size_t last = args.rfind('/');
      const Size size{std::stoi(args), std::stoi(args.substr(first + 1)),
                      std::stoi(args.substr(last + 1))};
      medians_[size][run.run_name.function_name] = run.GetAdjustedRealTime() / kProgrammes;
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\nMedian time per programme (µs), %d programmes per size\n", kProgrammes);
    std::printf("%-9s %9s %9s %9s %11s %11s %9s %6s\n", "size", "Simplexe", "GLPK", "GLPK+load",
                "ratio GLPK", "ratio +load", "GLPK opt", "4/5/6");
    for (const auto& [size, times] : medians_) {
      const Programme_Set& set = Programmes(size.rows, size.cols, size.equalities);
      const double ours = Time(times, "Simplexe_Solve");
      const double glpk = Time(times, "Glpk_Solve");
      const double loaded = Time(times, "Glpk_Load_And_Solve");
      std::printf("%-9s %9.1f %9.1f %9.1f %11.2f %11.2f %9d %6d",
                  Size_Key(size.rows, size.cols).c_str(), ours, glpk, loaded, ours / glpk,
                  ours / loaded, set.solved_by_glpk, set.limit_codes);
      if (set.other_missed != 0) std::printf("  and %d other codes", set.other_missed);
      std::printf("\n");
    }
    std::printf(
        "ratio = Simplexe / GLPK; 4/5/6 = Simplexe codes 4, 5 and 6 on the programmes "
        "that GLPK solves\n");
  }

 private:
  struct Size {
    int rows, cols, equalities;
    bool operator<(const Size& other) const {
      return rows != other.rows ? rows < other.rows : cols < other.cols;
    }
  };

  static double Time(const std::map<std::string, double>& times, const std::string& name) {
    const auto found = times.find(name);
    return found == times.end() ? 0.0 : found->second;
  }

  std::map<Size, std::map<std::string, double>> medians_;
};

}  // namespace
}  // namespace meltora

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  meltora::Ratio_Reporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
