#include "engine/simplexe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "foundation/resout.h"
#include "support/glpk_reference.h"
#include "support/lp_comparison.h"
#include "support/random_lp.h"
#include "support/temp_dir.h"

namespace meltora {
namespace {

using testing::Compare_With_Glpk;
using testing::Dense_Lp;
using testing::Outcome;
using testing::Run_Simplexe;
using testing::Tally;

// A small programme from its rows; the first `eq` rows are equations.
Dense_Lp Programme(int eq, const std::vector<std::vector<double>>& rows,
                   const std::vector<double>& b, const std::vector<double>& c) {
  Dense_Lp lp(static_cast<int>(rows.size()), static_cast<int>(c.size()), eq);
  for (int i = 0; i < lp.rows; ++i)
    for (int j = 0; j < lp.cols; ++j) lp.At(i, j) = rows[static_cast<std::size_t>(i)][j];
  lp.b = b;
  lp.c = c;
  return lp;
}

struct Edge_Case {
  std::string name;
  Dense_Lp lp;
  std::int16_t code;
  std::vector<double> x;  // the expected point when it is the only optimum
};

// Solves every case with both solvers and checks its code and, when given, its point.
void Check_Cases(const std::vector<Edge_Case>& cases) {
  Tally tally;
  for (const Edge_Case& edge : cases) {
    SCOPED_TRACE(edge.name);
    const Outcome ours = Compare_With_Glpk(edge.lp, tally);
    EXPECT_EQ(ours.code, edge.code);
    if (edge.x.empty()) continue;
    ASSERT_EQ(ours.x.size(), edge.x.size());
    for (std::size_t j = 0; j < edge.x.size(); ++j) EXPECT_NEAR(ours.x[j], edge.x[j], 1e-12);
  }
}

TEST(Simplexe, EdgeCasesAgreeWithGlpk) {
  const std::vector<Edge_Case> cases = {
      {"minimise x1 + x2 with x1 + x2 = 2",
       Programme(1, {{1, 1}}, {2}, {1, 1}),
       kSimplexOptimal,
       {}},
      {"x1 >= 3 passed as -x1 <= -3", Programme(0, {{-1}}, {-3}, {1}), kSimplexOptimal, {3}},
      {"x1 + x2 = 1 together with x1 + x2 = 2",
       Programme(2, {{1, 1}, {1, 1}}, {1, 2}, {1, 1}),
       kSimplexInfeasible,
       {}},
      {"minimise -x1 with only x1 - x2 <= 1",
       Programme(0, {{1, -1}}, {1}, {-1, 0}),
       kSimplexUnbounded,
       {}},
      {"every row an equation",
       Programme(2, {{1, 1, 1}, {1, -1, 0}}, {4, 1}, {1, 2, 3}),
       kSimplexOptimal,
       {2.5, 1.5, 0}},
      {"equations and both kinds of inequality",
       Programme(1, {{1, 1, 0}, {1, 0, 0}, {0, -1, -1}}, {10, 4, -8}, {1, 2, 2}),
       kSimplexOptimal,
       {2, 8, 0}},
      {"a row at 1e-10 bounds the step: min -x with 1e-10 x <= 1e-10",
       Programme(0, {{1e-10}}, {1e-10}, {-1}),
       kSimplexOptimal,
       {1}},
      {"an equation at 1e-10 holds: min x with 1e-10 x = 1e-10",
       Programme(1, {{1e-10}}, {1e-10}, {1}),
       kSimplexOptimal,
       {1}},
      {"an equation at 1e-10 that x >= 0 cannot meet",
       Programme(1, {{1e-10, 1e-10}}, {-1e-10}, {1, 1}),
       kSimplexInfeasible,
       {}},
      {"x >= 0 alone cannot reach a negative bound",
       Programme(0, {{1, 1}}, {-1}, {1, 1}),
       kSimplexInfeasible,
       {}},
      // Degenerate at the start: the textbook rule (most negative reduced cost, lowest-numbered
      // leaving row) cycles on it.
      {"the textbook cycling programme",
       Programme(0, {{0.5, -5.5, -2.5, 9}, {0.5, -1.5, -0.5, 1}, {1, 0, 0, 0}}, {0, 0, 1},
                 {-10, 57, 9, 24}),
       kSimplexOptimal,
       {1, 0, 1, 0}},
  };
  Check_Cases(cases);
}

// The smallest programmes on which the first form of the method went wrong.
TEST(Simplexe, MendedFaults) {
  const std::vector<Edge_Case> cases = {
      {"an artificial basic at zero leaves for a column with an entry in its row",
       Programme(1, {{-1}}, {0}, {-2}),
       kSimplexOptimal,
       {0}},
      {"a redundant equation keeps its artificial basic at zero",
       Programme(2, {{1}, {1}}, {1, 1}, {1}),
       kSimplexOptimal,
       {1}},
      {"a row basic at zero blocks the step that another row allows",
       Programme(1, {{1}, {1}}, {0, 2}, {-1}),
       kSimplexOptimal,
       {0}},
      {"a degenerate exchange pivots on a row at zero",
       Programme(0, {{0, 1}, {-1, 1}}, {2, 0}, {1, -2}),
       kSimplexOptimal,
       {2, 2}},
      // Every feasible point costs 0; rounding leaves a reduced cost of about -1e-18.
      {"a reduced cost at the level of rounding noise is not negative",
       Programme(1, {{0.1, -0.3}}, {0}, {0.02, -0.06}),
       kSimplexOptimal,
       {}},
      // The slack's direction has about 1e-16 in the row of x2, which is basic at zero.
      {"a direction entry at the level of rounding noise is no pivot",
       Programme(1, {{0, -0.1}, {0.1, 0.5}}, {0, 0.1}, {0.8, 0.1}),
       kSimplexOptimal,
       {0, 0}},
      // With an artificial column on each of its 29 "≤" rows too, phase 1 needed more than 200
      // iterations.
      {"phase 1 starts from the slack of a row that has one",
       testing::Lp_Generator(5).Make(33, 15, 4, testing::Lp_Kind::kFeasible),
       kSimplexOptimal,
       {}},
  };
  Check_Cases(cases);
}

TEST(Simplexe, InconsistentDimensionsGiveCode1AndChangeNothing) {
  struct Case {
    const char* name;
    int c_count, b_count, nEq;
  };
  const Case cases[] = {{"c with 3 elements for 4 columns", 3, 2, 1},
                        {"b with 3 elements for 2 rows", 4, 3, 1},
                        {"nEq below 0", 4, 2, -1},
                        {"nEq above the row count", 4, 2, 3}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Mat_Reel A(2, 4);
    for (int j = 1; j <= 4; ++j) A.Put(1, j, j);
    Vect_Reel c, b;
    c.SetCount(k.c_count);
    b.SetCount(k.b_count);
    std::int16_t code = -1;
    const auto x = Simplexe(A, c, b, static_cast<std::int16_t>(k.nEq), code, true);
    EXPECT_EQ(code, kSimplexBadDimensions);
    EXPECT_EQ(x->GetCount(), 0);
    EXPECT_EQ(A.GetCols(), 4);
    EXPECT_EQ(c.GetCount(), k.c_count);
    EXPECT_EQ(A.Get(1, 4), 4.0);
  }
}

TEST(Simplexe, WithoutRemovingSlacksTheSlackColumnsStay) {
  const Dense_Lp lp = Programme(1, {{1, 1}, {1, 0}, {0, 1}}, {3, 2, 2}, {1, 2});
  Mat_Reel A;
  Vect_Reel c, b;
  testing::Load_Programme(lp, A, c, b);
  std::int16_t code = -1;
  const auto x = Simplexe(A, c, b, 1, code, false);
  ASSERT_EQ(code, kSimplexOptimal);
  ASSERT_EQ(x->GetCount(), 2);
  EXPECT_NEAR(x->Get(1), 2.0, 1e-12);
  EXPECT_NEAR(x->Get(2), 1.0, 1e-12);
  ASSERT_EQ(A.GetCols(), 4);
  ASSERT_EQ(c.GetCount(), 4);
  for (int k = 3; k <= 4; ++k) {
    EXPECT_EQ(c.Get(k), 0.0);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(A.Get(i, k), i == k - 1 ? 1.0 : 0.0);
  }
}

// Every basis solve through the temporary object file gives the same answers, bit for bit,
// and leaves no file behind.
TEST(Simplexe, TheTemporaryFilePathGivesTheSameAnswers) {
  testing::Temp_Dir dir;
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(dir.Native());  // the temporary files go here
  testing::Lp_Generator generator(7);
  const Dense_Lp programmes[] = {generator.Make(12, 18, 4, testing::Lp_Kind::kFeasible),
                                 generator.Make(8, 10, 3, testing::Lp_Kind::kInfeasible),
                                 generator.Make(8, 10, 2, testing::Lp_Kind::kUnbounded)};
  for (const Dense_Lp& lp : programmes) {
    const Outcome in_memory = Run_Simplexe(lp);
    Set_Resout_Copy_Failure(true);
    const Outcome through_file = Run_Simplexe(lp);
    Set_Resout_Copy_Failure(false);
    EXPECT_EQ(through_file.code, in_memory.code);
    EXPECT_EQ(through_file.x, in_memory.x);
  }
  EXPECT_TRUE(std::filesystem::is_empty(dir.Native()));
  std::filesystem::current_path(previous);
}

void Report(const Tally& tally) {
  std::printf(
      "Simplexe finds no solution on %d of the %d programmes that GLPK solves%s; "
      "%d code-0 points break a row; GLPK finds %d infeasible and %d unbounded of %d\n",
      tally.missed, tally.solved_by_glpk, tally.Missed_By_Code().c_str(), tally.broken_points,
      tally.infeasible, tally.unbounded, tally.total);
}

TEST(SimplexeAgainstGlpk, RandomProgrammes) {
  testing::Lp_Generator generator(20240611);
  Tally tally;
  for (int k = 0; k < 400; ++k) {
    const Dense_Lp lp = generator.Make_Random();
    SCOPED_TRACE("programme " + std::to_string(k) + ": " + std::to_string(lp.rows) + " x " +
                 std::to_string(lp.cols) + ", " + std::to_string(lp.equalities) + " equations");
    Compare_With_Glpk(lp, tally);
  }
  Report(tally);
  EXPECT_EQ(tally.missed, 0);
  EXPECT_EQ(tally.broken_points, 0);
}

// Where the optimum is unique and not degenerate, the optimal basis, the dual values and the
// reduced costs are GLPK's.
TEST(SimplexSeries, TheOptimumsBasisDualsAndReducedCostsAreGlpks) {
  testing::Lp_Generator generator(31);
  int compared = 0;
  for (int k = 0; k < 300; ++k) {
    const Dense_Lp lp = generator.Make_Random();
    Mat_Reel A;
    Vect_Reel c, b;
    testing::Load_Programme(lp, A, c, b);
    Simplex_Series series;
    std::int16_t code = -1;
    const auto x = series.Solve(A, c, b, static_cast<std::int16_t>(lp.equalities), code);
    const testing::Glpk_Answer glpk = testing::Solve_With_Glpk(lp);
    if (code != kSimplexOptimal || glpk.status != GLP_OPT) continue;
    const Simplex_Optimum& optimum = series.Optimum();
    ASSERT_EQ(optimum.basis.size(), static_cast<std::size_t>(lp.rows));
    ASSERT_EQ(optimum.duals.size(), static_cast<std::size_t>(lp.rows));
    ASSERT_EQ(optimum.reduced_costs.size(), static_cast<std::size_t>(lp.cols));
    // Basic: the columns, then the rows' slacks (an equation's is never basic).
    std::vector<bool> basic(static_cast<std::size_t>(lp.cols + lp.rows), false);
    for (int j : optimum.basis) {
      if (j > 0) basic[static_cast<std::size_t>(j - 1)] = true;
    }
    bool unique = std::find(optimum.basis.begin(), optimum.basis.end(), 0) == optimum.basis.end();
    for (int j = 1; j <= lp.cols && unique; ++j) {
      const bool is_basic = basic[static_cast<std::size_t>(j - 1)];
      unique = is_basic ? x->Get(j) > 1e-6 : optimum.reduced_costs[j - 1] > 1e-6;
    }
    for (int i = lp.equalities + 1; i <= lp.rows && unique; ++i) {
      double slack = b.Get(i);
      for (int j = 1; j <= lp.cols; ++j) slack -= A.Get(i, j) * x->Get(j);
      unique = basic[static_cast<std::size_t>(lp.cols + i - 1)] ? slack > 1e-6
                                                                : -optimum.duals[i - 1] > 1e-6;
    }
    if (!unique) continue;
    ++compared;
    SCOPED_TRACE("programme " + std::to_string(k));
    for (int j = 0; j < lp.cols; ++j) {
      EXPECT_EQ(basic[static_cast<std::size_t>(j)], glpk.basic_column[static_cast<std::size_t>(j)]);
      EXPECT_NEAR(optimum.reduced_costs[static_cast<std::size_t>(j)],
                  glpk.column_dual[static_cast<std::size_t>(j)], 1e-9);
    }
    for (int i = 0; i < lp.rows; ++i) {
      EXPECT_EQ(basic[static_cast<std::size_t>(lp.cols + i)],
                glpk.basic_row[static_cast<std::size_t>(i)]);
      EXPECT_NEAR(optimum.duals[static_cast<std::size_t>(i)],
                  glpk.row_dual[static_cast<std::size_t>(i)],
                  1e-9 * std::max(1.0, std::fabs(glpk.row_dual[static_cast<std::size_t>(i)])));
    }
  }
  EXPECT_GT(compared, 20);
}

// A series starts from the last optimal basis: a neighbouring programme (the right-hand sides
// moved a little) and the same programme again give what a cold start gives, and a
// programme of another size starts cold.
TEST(SimplexSeries, WarmStartsGiveTheColdAnswers) {
  testing::Lp_Generator generator(12);
  for (int k = 0; k < 40; ++k) {
    const Dense_Lp first = generator.Make(20, 30, 6, testing::Lp_Kind::kFeasible);
    Dense_Lp changed = first;
    for (double& bi : changed.b) bi *= 1.0 + 1e-6;
    const Dense_Lp& neighbour = changed;
    Simplex_Series series;
    for (const Dense_Lp* lp : {&first, &neighbour, &neighbour, &first}) {
      Mat_Reel A;
      Vect_Reel c, b;
      testing::Load_Programme(*lp, A, c, b);
      std::int16_t warm_code = -1;
      const auto warm = series.Solve(A, c, b, static_cast<std::int16_t>(lp->equalities), warm_code);
      const Outcome cold = Run_Simplexe(*lp);
      ASSERT_EQ(warm_code, cold.code);
      if (cold.code != kSimplexOptimal) continue;
      EXPECT_NEAR(testing::Cost(*lp, warm->Elements()), testing::Cost(*lp, cold.x),
                  1e-9 * std::max(1.0, std::fabs(testing::Cost(*lp, cold.x))));
      EXPECT_LE(testing::Worst_Breach(*lp, warm->Elements()), 1e-9);
    }
  }
}

// The same kinds of programme with their rows multiplied by powers of ten from 1e-10 to 1e10:
// the solver's tests of directions, reduced costs and artificial values are made per row.
TEST(SimplexeAgainstGlpk, RandomProgrammesWithRowsFarFromUnitScale) {
  testing::Lp_Generator generator(777);
  std::mt19937_64 scales(5);
  Tally tally;
  for (int k = 0; k < 200; ++k) {
    const Dense_Lp original = generator.Make_Random();
    Dense_Lp lp = original;
    for (int i = 0; i < lp.rows; ++i) {
      const double s = std::pow(10.0, static_cast<double>(scales() % 21) - 10.0);
      for (int j = 0; j < lp.cols; ++j) lp.At(i, j) *= s;
      lp.b[static_cast<std::size_t>(i)] *= s;
    }
    SCOPED_TRACE("programme " + std::to_string(k));
    Compare_With_Glpk(lp, tally, &original);
  }
  Report(tally);
  EXPECT_EQ(tally.missed, 0);
}

}  // namespace
}  // namespace meltora
