#pragma once
// Simplexe against GLPK on a Dense_Lp: the solve, the checks that A, c and b come back as they
// were, and the agreement of the two answers, shared by the solver's differential tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/simplexe.h"
#include "support/glpk_reference.h"
#include "support/random_lp.h"

namespace meltora::testing {

struct Outcome {
  std::int16_t code = -1;
  std::vector<double> x;
};

// Runs Simplexe on lp and checks that A, c and b come back exactly as they were, with the
// same column objects.
inline Outcome Run_Simplexe(const Dense_Lp& lp) {
  Mat_Reel A;
  Vect_Reel c, b;
  Load_Programme(lp, A, c, b);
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

inline double Cost(const Dense_Lp& lp, const std::vector<double>& x) {
  double cost = 0.0;
  for (int j = 0; j < lp.cols; ++j)
    cost += lp.c[static_cast<std::size_t>(j)] * x[static_cast<std::size_t>(j)];
  return cost;
}

// The largest breach of a row or of x ≥ 0, each row's relative to max(1, |b_i|).
inline double Worst_Breach(const Dense_Lp& lp, const std::vector<double>& x) {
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

inline double Relative_Difference(double a, double b) {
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

  std::string Missed_By_Code() const {
    std::string by_code;
    for (int code = 1; code <= 7; ++code) {
      if (missed_by_code[code] != 0)
        by_code += " code " + std::to_string(code) + ": " + std::to_string(missed_by_code[code]);
    }
    return by_code;
  }
};

// Solves lp with both solvers and checks that they agree: a code-0 point satisfies every row
// and x ≥ 0 within 1e-7 and has GLPK's optimal cost; GLPK's "no feasible point" is code 2; an
// unbounded programme is code 3. The rows are judged on `judged` when given: the same
// programme at other row scales.
inline Outcome Compare_With_Glpk(const Dense_Lp& lp, Tally& tally,
                                 const Dense_Lp* judged = nullptr) {
  const Outcome ours = Run_Simplexe(lp);
  const Glpk_Answer glpk = Solve_With_Glpk(lp);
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
      const double breach = Worst_Breach(judged != nullptr ? *judged : lp, ours.x);
      EXPECT_LE(breach, 1e-7);
      if (breach > 1e-7) ++tally.broken_points;
      EXPECT_EQ(glpk.status, GLP_OPT);
      if (glpk.status == GLP_OPT) {
        EXPECT_LT(Relative_Difference(Cost(lp, ours.x), glpk.cost), 1e-9);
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
    EXPECT_EQ(ours.code, kSimplexUnbounded);
  }
  return ours;
}

}  // namespace meltora::testing
