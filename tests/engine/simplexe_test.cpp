#include "engine/simplexe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/resout.h"
#include "support/glpk_reference.h"
#include "support/random_lp.h"
#include "support/temp_dir.h"

namespace meltora {
namespace {

using testing::Dense_Lp;

struct Outcome {
  std::int16_t code = -1;
  std::vector<double> x;
};

// Runs Simplexe on lp and checks that A, c and b come back exactly as they were, with the
// same column objects.
Outcome Run_Simplexe(const Dense_Lp& lp) {
  Mat_Reel A;
  Vect_Reel c, b;
  testing::Load_Programme(lp, A, c, b);
  std::vector<Vect_Reel*> columns;
  for (int j = 1; j <= A.GetCols(); ++j) columns.push_back(A.Column_Ptr(j));

  Outcome outcome;
  const auto x = Simplexe(A, c, b, static_cast<std::int16_t>(lp.equalities), outcome.code, true);
  outcome.x = x->Elements();

  EXPECT_EQ(A.GetRows(), lp.rows);
  EXPECT_EQ(A.GetCols(), lp.cols);
  EXPECT_EQ(c.GetCount(), lp.cols);
  for (int j = 1; j <= std::min<int>(A.GetCols(), lp.cols); ++j) {
    EXPECT_EQ(A.Column_Ptr(j), columns[static_cast<std::size_t>(j - 1)]);
    for (int i = 1; i <= lp.rows; ++i) EXPECT_EQ(A.Get(i, j), lp.At(i - 1, j - 1));
    if (j <= c.GetCount()) {
      EXPECT_EQ(c.Get(j), lp.c[static_cast<std::size_t>(j - 1)]);
    }
  }
  EXPECT_EQ(b.Elements(), lp.b);
  return outcome;
}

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

double Cost(const Dense_Lp& lp, const std::vector<double>& x) {
  double cost = 0.0;
  for (int j = 0; j < lp.cols; ++j)
    cost += lp.c[static_cast<std::size_t>(j)] * x[static_cast<std::size_t>(j)];
  return cost;
}

// The largest breach of a row or of x ≥ 0, each row's relative to max(1, |b_i|).
double Worst_Breach(const Dense_Lp& lp, const std::vector<double>& x) {
  double worst = 0.0;
  for (double v : x) worst = std::max(worst, -v);
  for (int i = 0; i < lp.rows; ++i) {
    double row = 0.0;
    for (int j = 0; j < lp.cols; ++j) row += lp.At(i, j) * x[static_cast<std::size_t>(j)];
    const double bi = lp.b[static_cast<std::size_t>(i)];
    const double breach = i < lp.equalities ? std::fabs(row - bi) : row - bi;
    worst = std::max(worst, breach / std::max(1.0, std::fabs(bi)));
  }
  return worst;
}

double Relative_Difference(double a, double b) {
  return std::fabs(a - b) / std::max({1.0, std::fabs(a), std::fabs(b)});
}

// Counts of the comparison with GLPK.
struct Tally {
  int solved_by_glpk = 0;
  int infeasible = 0;  // by GLPK
  int unbounded = 0;   // by GLPK
  int missed = 0;      // solved by GLPK, not by Simplexe
  int missed_by_code[8] = {};
  int broken_points = 0;  // code 0 on a point that breaks a row or x ≥ 0
  int total = 0;
};

// Solves lp with both solvers and checks that they agree: a code-0 point satisfies every row
// and x ≥ 0 within 1e-7 and has GLPK's optimal cost; GLPK's "no feasible point" is code 2; an
// unbounded programme gets no solution.
Outcome Compare_With_Glpk(const Dense_Lp& lp, Tally& tally) {
  const Outcome ours = Run_Simplexe(lp);
  const testing::Glpk_Answer glpk = testing::Solve_With_Glpk(lp);
  ++tally.total;
  if (glpk.status == GLP_OPT) {
    ++tally.solved_by_glpk;
    if (ours.code != kSimplexOptimal) {
      ++tally.missed;
      ++tally.missed_by_code[std::clamp<int>(ours.code, 0, 7)];
    }
  }
  if (ours.code == kSimplexOptimal) {
    EXPECT_EQ(ours.x.size(), static_cast<std::size_t>(lp.cols));
    if (ours.x.size() == static_cast<std::size_t>(lp.cols)) {
      const double breach = Worst_Breach(lp, ours.x);
      EXPECT_LE(breach, 1e-7);
      if (breach > 1e-7) ++tally.broken_points;
      EXPECT_EQ(glpk.status, GLP_OPT);
      if (glpk.status == GLP_OPT) {
        EXPECT_LT(Relative_Difference(Cost(lp, ours.x), glpk.cost), 1e-7);
      }
    }
  } else {
    EXPECT_TRUE(ours.x.empty());
  }
  if (glpk.status == GLP_NOFEAS) {
    ++tally.infeasible;
    EXPECT_EQ(ours.code, kSimplexInfeasible);
  }
  if (glpk.status == GLP_UNBND) {
    ++tally.unbounded;
    EXPECT_NE(ours.code, kSimplexOptimal);
  }
  return ours;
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
      {"x >= 0 alone cannot reach a negative bound",
       Programme(0, {{1, 1}}, {-1}, {1, 1}),
       kSimplexInfeasible,
       {}},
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

TEST(SimplexeAgainstGlpk, RandomProgrammes) {
  testing::Lp_Generator generator(20240611);
  Tally tally;
  for (int k = 0; k < 400; ++k) {
    const Dense_Lp lp = generator.Make_Random();
    SCOPED_TRACE("programme " + std::to_string(k) + ": " + std::to_string(lp.rows) + " x " +
                 std::to_string(lp.cols) + ", " + std::to_string(lp.equalities) + " equations");
    Compare_With_Glpk(lp, tally);
  }
  const double share = static_cast<double>(tally.missed) / tally.solved_by_glpk;
  std::string by_code;
  for (int code = 1; code <= 7; ++code) {
    if (tally.missed_by_code[code] != 0)
      by_code +=
          " code " + std::to_string(code) + ": " + std::to_string(tally.missed_by_code[code]);
  }
  std::printf(
      "Simplexe finds no solution on %d of the %d programmes that GLPK solves (%.2f %%)%s; "
      "%d code-0 points break a row; GLPK finds %d infeasible and %d unbounded of %d\n",
      tally.missed, tally.solved_by_glpk, 100.0 * share, by_code.c_str(), tally.broken_points,
      tally.infeasible, tally.unbounded, tally.total);
  EXPECT_LT(share, 0.01);
}

}  // namespace
}  // namespace meltora
