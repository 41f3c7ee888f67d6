#pragma once
// Random linear programmes shaped like the engine's (equality rows first, then "≤" rows,
// right-hand sides of both signs, rows of very different scales, zero right-hand sides,
// redundant equations, bound and share rows), shared by the solver's tests and benchmark.
// The generator draws its numbers from the raw engine output, so a seed gives the same
// programmes with every standard library.
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "foundation/matrices.h"

namespace meltora::testing {

// minimise c · x subject to rows 1..equalities as equations, the other rows as "≤", x ≥ 0.
struct Dense_Lp {
  int rows = 0;
  int cols = 0;
  int equalities = 0;
  std::vector<double> a;  // row after row
  std::vector<double> b;
  std::vector<double> c;

  Dense_Lp() = default;
  Dense_Lp(int m, int n, int eq)
      : rows(m),
        cols(n),
        equalities(eq),
        a(static_cast<std::size_t>(m * n), 0.0),
        b(static_cast<std::size_t>(m), 0.0),
        c(static_cast<std::size_t>(n), 0.0) {}
  // Element (i, j), both from 0.
  double& At(int i, int j) { return a[static_cast<std::size_t>(i * cols + j)]; }
  double At(int i, int j) const { return a[static_cast<std::size_t>(i * cols + j)]; }
};

// The solver's input for lp.
inline void Load_Programme(const Dense_Lp& lp, Mat_Reel& A, Vect_Reel& c, Vect_Reel& b) {
  A.SetSize(lp.rows, lp.cols);
  for (int i = 0; i < lp.rows; ++i)
    for (int j = 0; j < lp.cols; ++j) A.Put(i + 1, j + 1, lp.At(i, j));
  c.SetCount(lp.cols);
  for (int j = 0; j < lp.cols; ++j) c.Put(j + 1, lp.c[static_cast<std::size_t>(j)]);
  b.SetCount(lp.rows);
  for (int i = 0; i < lp.rows; ++i) b.Put(i + 1, lp.b[static_cast<std::size_t>(i)]);
}

// What the generator aims at; the programme is built so that it holds.
enum class Lp_Kind { kFeasible, kInfeasible, kUnbounded };

class Lp_Generator {
 public:
  explicit Lp_Generator(std::uint64_t seed) : rng_(seed) {}

  // Up to 40 rows × 60 columns and 12 equations; eight in ten are feasible and bounded, one
  // in ten infeasible, one in ten unbounded.
  Dense_Lp Make_Random() {
    const int m = Integer(2, 40);
    const int n = Integer(2, 60);
    const int eq = Integer(0, std::min(m, 12));
    const int draw = Integer(1, 10);
    const Lp_Kind kind = draw == 1   ? Lp_Kind::kInfeasible
                         : draw == 2 ? Lp_Kind::kUnbounded
                                     : Lp_Kind::kFeasible;
    return Make(m, n, eq, kind);
  }

  // A programme of m rows (the first eq of them equations) and n ≥ 2 columns. A point x* ≥ 0
  // is drawn first and the right-hand sides are set from it, so the rows hold at x*, with
  // slack or tight. The costs either make a dual solution exist (bounded) or are mostly
  // positive prices with a few negative ones. An infeasible programme gets one row that
  // contradicts another; an unbounded one gets a last column along which every row stays
  // satisfied while the cost falls.
  Dense_Lp Make(int m, int n, int eq, Lp_Kind kind) {
    Dense_Lp lp(m, n, eq);
    std::vector<double> x(static_cast<std::size_t>(n));
    for (auto& v : x) v = Chance(0.4) ? 0.0 : Uniform(0.05, 3.0);
    if (kind == Lp_Kind::kUnbounded) x.back() = 0.0;
    std::vector<double> scale(static_cast<std::size_t>(m));
    for (auto& s : scale) s = std::pow(10.0, Uniform(-2.0, 2.0));

    for (int i = 0; i < m; ++i) {
      const double s = scale[static_cast<std::size_t>(i)];
      if (i < eq) {
        Fill_Equation(lp, i, s, x);
      } else {
        Fill_Inequality(lp, i, s, x);
      }
    }
    Fill_Costs(lp, scale);
    if (kind == Lp_Kind::kInfeasible) Contradict(lp, scale);
    if (kind == Lp_Kind::kUnbounded) Open_Ray(lp, scale);
    return lp;
  }

 private:
  double Uniform(double lo, double hi) {
    return lo + (hi - lo) * static_cast<double>(rng_() >> 11) * 0x1.0p-53;
  }
  int Integer(int lo, int hi) {
    return lo + static_cast<int>(rng_() % static_cast<std::uint64_t>(hi - lo + 1));
  }
  bool Chance(double p) { return Uniform(0.0, 1.0) < p; }
  double Coefficient(double s) { return s * Uniform(0.01, 1.0) * (Chance(0.3) ? -1.0 : 1.0); }

  static double Row_Value(const Dense_Lp& lp, int i, const std::vector<double>& x) {
    double v = 0.0;
    for (int j = 0; j < lp.cols; ++j) v += lp.At(i, j) * x[static_cast<std::size_t>(j)];
    return v;
  }

  void Fill_Equation(Dense_Lp& lp, int i, double s, const std::vector<double>& x) {
    if (i >= 2 && Chance(0.1)) {  // a redundant equation: a combination of two earlier ones
      const int p = Integer(0, i - 1);
      const int q = Integer(0, i - 1);
      const double alpha = Uniform(-2.0, 2.0);
      const double beta = Uniform(-2.0, 2.0);
      for (int j = 0; j < lp.cols; ++j) lp.At(i, j) = alpha * lp.At(p, j) + beta * lp.At(q, j);
      lp.b[static_cast<std::size_t>(i)] = Row_Value(lp, i, x);
      return;
    }
    for (int j = 0; j < lp.cols; ++j) {
      if (Chance(0.7)) lp.At(i, j) = Coefficient(s);
    }
    lp.b[static_cast<std::size_t>(i)] = Row_Value(lp, i, x);
    if (Chance(0.25)) {  // a row whose right-hand side is 0, balanced on one column
      const int j = Integer(0, lp.cols - 1);
      const double xj = x[static_cast<std::size_t>(j)];
      const double balanced = xj > 0.0 ? lp.At(i, j) - lp.b[static_cast<std::size_t>(i)] / xj : 0.0;
      if (std::fabs(balanced) > 0.01 * s) {
        lp.At(i, j) = balanced;
        lp.b[static_cast<std::size_t>(i)] = 0.0;
      }
    }
  }

  // The kinds of "≤" rows of a charge bed: bounds on one quantity (most of them), bounds on a
  // share, limits on weighted sums of non-negative contents, and a few dense rows of both signs.
  void Fill_Inequality(Dense_Lp& lp, int i, double s, const std::vector<double>& x) {
    const double slack = Chance(0.4) ? 0.0 : Uniform(0.0, 1.0);
    const double draw = Uniform(0.0, 1.0);
    if (draw < 0.55) {  // x_j ≤ upper or −x_j ≤ −lower
      const int j = Integer(0, lp.cols - 1);
      const double sign = Chance(0.5) ? 1.0 : -1.0;
      lp.At(i, j) = sign;
      lp.b[static_cast<std::size_t>(i)] = sign * x[static_cast<std::size_t>(j)] + slack;
      return;
    }
    if (draw < 0.7) {  // a bound on the sum of some columns, from above or from below
      const double sign = Chance(0.5) ? 1.0 : -1.0;
      lp.At(i, Integer(0, lp.cols - 1)) = sign;
      for (int j = 0; j < lp.cols; ++j) {
        if (Chance(0.4)) lp.At(i, j) = sign;
      }
      lp.b[static_cast<std::size_t>(i)] = Row_Value(lp, i, x) + slack;
      return;
    }
    const bool both_signs = draw >= 0.9;
    for (int j = 0; j < lp.cols; ++j) {
      if (Chance(0.6)) lp.At(i, j) = both_signs ? Coefficient(s) : s * Uniform(0.0, 1.0);
    }
    lp.b[static_cast<std::size_t>(i)] = Row_Value(lp, i, x) + s * slack;
  }

  void Fill_Costs(Dense_Lp& lp, const std::vector<double>& scale) {
    if (Chance(0.6)) {  // c = Aᵀy + r with y ≤ 0 on the "≤" rows and r ≥ 0: bounded
      std::vector<double> y(static_cast<std::size_t>(lp.rows));
      for (int i = 0; i < lp.rows; ++i) {
        const double s = scale[static_cast<std::size_t>(i)];
        y[static_cast<std::size_t>(i)] = i < lp.equalities ? Uniform(-1.0, 1.0) / s
                                         : Chance(0.5)     ? 0.0
                                                           : -Uniform(0.0, 1.0) / s;
      }
      for (int j = 0; j < lp.cols; ++j) {
        double cj = Chance(0.3) ? 0.0 : Uniform(0.0, 1.0);
        for (int i = 0; i < lp.rows; ++i) cj += lp.At(i, j) * y[static_cast<std::size_t>(i)];
        lp.c[static_cast<std::size_t>(j)] = cj;
      }
    } else {  // prices, a few of them negative
      for (auto& cj : lp.c) cj = Chance(0.1) ? -Uniform(0.0, 2.0) : Uniform(0.1, 10.0);
    }
  }

  // Makes a later row the reverse of an earlier one with a gap between their right-hand
  // sides: a x ≤ t and a x ≥ t + δ (or, between equations, a x = t and a x = t + δ).
  void Contradict(Dense_Lp& lp, const std::vector<double>& scale) {
    const int m = lp.rows;
    const int eq = lp.equalities;
    int first, second;
    double sign;
    if (m - eq >= 2) {
      first = Integer(eq, m - 2);
      second = Integer(first + 1, m - 1);
      sign = -1.0;
    } else if (eq >= 2) {
      first = Integer(0, eq - 2);
      second = Integer(first + 1, eq - 1);
      sign = 1.0;
    } else {  // one equation and one "≤" row
      first = 0;
      second = 1;
      sign = -1.0;
    }
    bool zero_row = true;
    for (int j = 0; j < lp.cols; ++j) zero_row = zero_row && lp.At(first, j) == 0.0;
    if (zero_row) lp.At(first, Integer(0, lp.cols - 1)) = 1.0;
    const double gap = scale[static_cast<std::size_t>(second)] * Uniform(0.01, 1.0);
    const double t = lp.b[static_cast<std::size_t>(first)];
    for (int j = 0; j < lp.cols; ++j) lp.At(second, j) = sign * lp.At(first, j);
    lp.b[static_cast<std::size_t>(second)] = sign * (t + gap);
  }

  // The last column (0 in x*) gets zeros on the equations, entries ≤ 0 on the other rows and
  // a negative cost.
  void Open_Ray(Dense_Lp& lp, const std::vector<double>& scale) {
    const int j = lp.cols - 1;
    for (int i = 0; i < lp.rows; ++i) {
      lp.At(i, j) = i < lp.equalities || Chance(0.5)
                        ? 0.0
                        : -scale[static_cast<std::size_t>(i)] * Uniform(0.01, 1.0);
    }
    lp.c[static_cast<std::size_t>(j)] = -Uniform(0.1, 1.0);
  }

  std::mt19937_64 rng_;
};

}  // namespace meltora::testing
