// Simplexe against GLPK's primal simplex (presolve off, from its standard basis, the problem
// loaded and scaled beforehand) on four families of programmes: the example studies' bed
// programmes, the linear programmes that GLPK ships, the reference and square pivot
// programmes of generated studies of 5 to 150 materials, and random programmes from 10 × 15
// to 60 × 90. Each benchmark iteration is one round over a family: every programme is solved
// by both solvers in turn, the first of them alternating from programme to programme and
// from round to round. A programme that GLPK does not solve, or that Simplexe does not solve
// while GLPK does (counted apart), is not timed. The table gives, per family, the median over
// the rounds of each solver's time for the family and the ratio of those medians.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/simplexe.h"
#include "support/generated_studies.h"
#include "support/glpk_examples.h"
#include "support/glpk_reference.h"
#include "support/random_lp.h"

namespace meltora {
namespace {

using Clock = std::chrono::steady_clock;
using testing::Dense_Lp;

// One programme in both solvers' forms, loaded once.
struct Entry {
  std::unique_ptr<Mat_Reel> A = std::make_unique<Mat_Reel>();
  std::unique_ptr<Vect_Reel> c = std::make_unique<Vect_Reel>(), b = std::make_unique<Vect_Reel>();
  int equalities = 0;
  glp_prob* glpk = nullptr;  // owned
  glp_smcp parm{};

  std::int16_t Ours() const {
    std::int16_t code = 0;
    auto x = Simplexe(*A, *c, *b, static_cast<std::int16_t>(equalities), code, true);
    benchmark::DoNotOptimize(x);
    return code;
  }
  int Glpk() {
    glp_std_basis(glpk);
    return glp_simplex(glpk, &parm) != 0 ? GLP_UNDEF : glp_get_status(glpk);
  }
};

struct Family {
  std::vector<std::unique_ptr<Entry>> entries;  // the timed ones
  int glpk_unsolved = 0;                        // not timed
  int missed = 0;                               // GLPK solves them, Simplexe does not: not timed
  std::vector<double> ours, glpk;               // seconds per round
};

std::map<std::string, Family>& Families() {
  static std::map<std::string, Family> families;
  return families;
}

// Adds a programme: ours from lp, GLPK's from problem (taken; the same programme, maybe in its
// own form). Only programmes that both solve are kept for timing.
void Add(Family& family, const Dense_Lp& lp, glp_prob* problem) {
  auto e = std::make_unique<Entry>();
  testing::Load_Programme(lp, *e->A, *e->c, *e->b);
  e->equalities = lp.equalities;
  e->glpk = problem;
  glp_scale_prob(problem, GLP_SF_AUTO);
  glp_init_smcp(&e->parm);
  e->parm.msg_lev = GLP_MSG_OFF;
  e->parm.presolve = GLP_OFF;
  if (e->Glpk() != GLP_OPT) {
    ++family.glpk_unsolved;
    glp_delete_prob(problem);
    return;
  }
  if (e->Ours() != kSimplexOptimal) {
    ++family.missed;
    glp_delete_prob(problem);
    return;
  }
  family.entries.push_back(std::move(e));
}

void Add_Dense(Family& family, const Dense_Lp& lp) {
  Add(family, lp, testing::Glpk_Problem_Of(lp));
}

void Make_Families() {
  glp_term_out(GLP_OFF);
  testing::Opened_Runtime& runtime = *new testing::Opened_Runtime();  // lives to the end
  for (const std::string& study : testing::Example_Studies()) {
    auto model = runtime.Study(runtime.runtime.dir.Study(study));
    if (model == nullptr) continue;
    Charge_Run run(runtime.Sources(), *model);
    const Restore_On_Exit restore(run);
    run.Prepare();
    Add_Dense(Families()["examples' beds"], testing::Dense(*run.Build(BuildProgramme)));
  }
  for (int n : testing::Generated_Sizes()) {
    Family& family = Families()["pivot " +
                                std::string(n < 10    ? "  "
                                            : n < 100 ? " "
                                                      : "") +
                                std::to_string(n) + " materials"];
    for (const Dense_Lp& lp : testing::Pivot_Series(runtime, runtime.runtime.Study_Path(n))) {
      Add_Dense(family, lp);
    }
  }
  for (const testing::Glpk_Example& example : testing::Glpk_Examples()) {
    if (!std::filesystem::exists(testing::Glpk_Examples_Folder() + example.file)) continue;
    glp_prob* problem = testing::Read_Glpk_Example(example);
    if (problem == nullptr) continue;
    const testing::Converted_Lp converted = testing::Convert_Glpk_Problem(problem);
    // The largest ones take seconds a round: their own family.
    const bool large = converted.lp.rows * converted.lp.cols > 100000;
    Add(Families()[large ? "GLPK's examples, large" : "GLPK's examples"], converted.lp, problem);
  }
  const int sizes[][3] = {{10, 15, 3}, {20, 30, 7}, {30, 40, 8}, {40, 60, 10}, {60, 90, 15}};
  for (const auto& s : sizes) {
    char name[32];
    std::snprintf(name, sizeof name, "random %d x %d", s[0], s[1]);
    testing::Lp_Generator generator(static_cast<std::uint64_t>(s[0] * 1000 + s[1]));
    for (int k = 0; k < 40; ++k) {
      Add_Dense(Families()[name], generator.Make(s[0], s[1], s[2], testing::Lp_Kind::kFeasible));
    }
  }
}

void Round(benchmark::State& state, Family& family) {
  int turn = 0;
  for (auto _ : state) {
    double ours = 0.0, glpk = 0.0;
    for (auto& e : family.entries) {
      const bool ours_first = turn++ % 2 == 0;
      for (int k = 0; k < 2; ++k) {
        const auto start = Clock::now();
        if ((k == 0) == ours_first) {
          e->Ours();
          ours += std::chrono::duration<double>(Clock::now() - start).count();
        } else {
          e->Glpk();
          glpk += std::chrono::duration<double>(Clock::now() - start).count();
        }
      }
    }
    ++turn;
    family.ours.push_back(ours);
    family.glpk.push_back(glpk);
    state.SetIterationTime(ours);
  }
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0.0;
  std::sort(v.begin(), v.end());
  const std::size_t k = v.size() / 2;
  return v.size() % 2 == 1 ? v[k] : 0.5 * (v[k - 1] + v[k]);
}

void Print_Table() {
  std::printf("\nMedian over the rounds of the time of a family (µs per programme)\n");
  std::printf("%-24s %6s %10s %10s %7s %8s %8s\n", "family", "timed", "Simplexe", "GLPK", "ratio",
              "missed", "no GLPK");
  for (const auto& [name, f] : Families()) {
    const double n = static_cast<double>(std::max<std::size_t>(f.entries.size(), 1));
    const double ours = Median(f.ours), glpk = Median(f.glpk);
    std::printf("%-24s %6zu %10.1f %10.1f %7.2f %8d %8d\n", name.c_str(), f.entries.size(),
                1e6 * ours / n, 1e6 * glpk / n, glpk > 0 ? ours / glpk : 0.0, f.missed,
                f.glpk_unsolved);
  }
  std::printf(
      "ratio = Simplexe / GLPK; missed = solved by GLPK, not by Simplexe; no GLPK = not "
      "solved by GLPK\n");
}

}  // namespace
}  // namespace meltora

int main(int argc, char** argv) {
  using namespace meltora;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Make_Families();
  for (auto& [name, family] : Families()) {
    Family* f = &family;
    benchmark::RegisterBenchmark(name.c_str(), [f](benchmark::State& state) { Round(state, *f); })
        ->UseManualTime()
        ->Iterations(name.find("large") != std::string::npos ? 3 : 21)
        ->Unit(benchmark::kMicrosecond);
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  Print_Table();
  return 0;
}
