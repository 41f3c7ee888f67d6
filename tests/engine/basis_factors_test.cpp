#include "engine/basis_factors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace meltora {
namespace {

// A basis given by its rows, held by columns with their non-zero patterns.
struct Basis {
  explicit Basis(const std::vector<std::vector<double>>& rows) : m(static_cast<int>(rows.size())) {
    values.assign(static_cast<std::size_t>(m), std::vector<double>(static_cast<std::size_t>(m)));
    patterns.resize(static_cast<std::size_t>(m));
    for (int i = 0; i < m; ++i) {
      for (int p = 0; p < m; ++p) values[p][i] = rows[i][p];
    }
    for (int p = 0; p < m; ++p) {
      for (int i = 0; i < m; ++i) {
        if (values[p][i] != 0.0) patterns[p].push_back(i);
      }
    }
  }
  std::vector<Basis_Column> Columns() {
    std::vector<Basis_Column> columns;
    packed.assign(static_cast<std::size_t>(m), {});
    for (int p = 0; p < m; ++p) {
      for (int i : patterns[p]) packed[p].push_back(values[p][i]);
      columns.push_back({packed[p].data(), patterns[p]});
    }
    return columns;
  }
  bool Factor(Basis_Factors& f, const std::vector<double>& row_scale = {}) {
    const std::vector<double> ones(static_cast<std::size_t>(m), 1.0);
    return f.Refactor(Columns(), row_scale.empty() ? ones : row_scale, ones);
  }
  // The largest element of |B x − v|, or of |Bᵀ x − v|.
  double Residual(const std::vector<double>& x, const std::vector<double>& v,
                  bool transposed) const {
    double worst = 0.0;
    for (int r = 0; r < m; ++r) {
      double s = -v[r];
      for (int k = 0; k < m; ++k) s += (transposed ? values[r][k] : values[k][r]) * x[k];
      worst = std::max(worst, std::fabs(s));
    }
    return worst;
  }

  int m;
  std::vector<std::vector<double>> values;  // by column
  std::vector<std::vector<int>> patterns;
  std::vector<std::vector<double>> packed;  // the non-zeros of each column
};

void Expect_Solves(const Basis& b, Basis_Factors& f) {
  std::vector<double> v;
  for (int i = 0; i < b.m; ++i) v.push_back(1.0 + 0.5 * i * (i % 2 == 0 ? 1 : -1));
  std::vector<double> x = v, y = v;
  f.Solve(x.data());
  f.Solve_Transposed(y.data());
  EXPECT_LT(b.Residual(x, v, false), 1e-12);
  EXPECT_LT(b.Residual(y, v, true), 1e-12);
}

struct Case {
  const char* name;
  std::vector<std::vector<double>> rows;
  int bump;
};

// Slack-like unit columns, rows that fix one column, and a dense rest, in every mix: each
// block must be solved in its turn for B x = v and Bᵀ y = v to hold.
TEST(BasisFactors, SolvesEachMixOfSingletonsAndBump) {
  const Case cases[] = {
      {"permuted scaled units", {{0, 2, 0}, {0, 0, -4}, {0.5, 0, 0}}, 0},
      {"upper triangular", {{2, 1, 3}, {0, 1, -1}, {0, 0, 4}}, 0},
      {"lower triangular", {{3, 0, 0}, {1, 2, 0}, {-1, 5, 1}}, 0},
      {"a chain of fixing rows over a bump",
       {{2, 0, 0, 0}, {1, 3, 0, 0}, {1, 1, 2, 1}, {1, 1, 1, 3}},
       2},
      {"dense", {{1, 2, 3}, {4, 5, 6}, {7, 8, 10}}, 3},
      {"slack, fixing row and bump",
       {{1, 0, 2, 0, 1},  // the slack's row, also holding the bump's and fixed column's entries
        {0, 3, 0, 0, 0},  // fixes column 2
        {0, 1, 4, 1, 0},
        {0, 2, 1, 3, 0},
        {0, -1, 0, 2, 5}},
       2},
      {"bump needing a row exchange",
       {{1, 0, 0, 0}, {0, 0, 1, 2}, {0, 1e-3, 2, 1}, {0, 1, 0, 1}},
       3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Basis b(c.rows);
    Basis_Factors f;
    ASSERT_TRUE(b.Factor(f));
    EXPECT_EQ(f.Bump_Size(), c.bump);
    Expect_Solves(b, f);
    // The same answers with row scales (powers of 2).
    std::vector<double> scale;
    for (int i = 0; i < b.m; ++i) scale.push_back(std::ldexp(1.0, 3 * i - 4));
    ASSERT_TRUE(b.Factor(f, scale));
    Expect_Solves(b, f);
  }
}

// After exchanges the factors answer for the new basis.
TEST(BasisFactors, UpdatesAnswerForTheExchangedBasis) {
  Basis b({{1, 0, 2, 0, 1}, {0, 3, 0, 0, 0}, {0, 1, 4, 1, 0}, {0, 2, 1, 3, 0}, {0, -1, 0, 2, 5}});
  Basis_Factors f;
  ASSERT_TRUE(b.Factor(f));
  const std::vector<std::vector<double>> entering = {{1, 1, 0, 0, 2}, {0, 0, 1, -1, 1}};
  const int positions[] = {1, 4};
  for (std::size_t k = 0; k < entering.size(); ++k) {
    std::vector<double> u = entering[k];
    f.Solve(u.data());
    f.Update(positions[k], u);
    b = Basis([&] {
      std::vector<std::vector<double>> rows(5, std::vector<double>(5));
      for (int i = 0; i < 5; ++i) {
        for (int p = 0; p < 5; ++p)
          rows[i][p] = p == positions[k] ? entering[k][i] : b.values[p][i];
      }
      return rows;
    }());
    EXPECT_EQ(f.Updates(), static_cast<int>(k) + 1);
    Expect_Solves(b, f);
  }
}

TEST(BasisFactors, SingularBasesAreRefused) {
  const Case cases[] = {
      {"two columns on one row alone", {{1, 2, 0}, {0, 0, 1}, {0, 0, 1}}, 0},
      {"a zero row", {{1, 2, 0}, {0, 0, 0}, {3, 1, 1}}, 0},
      {"a dependent bump", {{1, 2, 0}, {2, 4, 0}, {0, 1, 1}}, 0},
      {"a negligible singleton", {{1e-20, 0}, {1, 1}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Basis_Factors f;
    Basis b(c.rows);
    EXPECT_FALSE(b.Factor(f));
  }
}

}  // namespace
}  // namespace meltora
