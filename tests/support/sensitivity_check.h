#pragma once
// The sensitivity of an optimal bed against GLPK's analysis of the same programme on the same
// basis: dual values, reduced costs, price ranges and break-even prices.
#include <glpk.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

#include "engine/charge_run.h"
#include "engine/optimal_bed.h"
#include "project/project_model.h"

namespace meltora::testing {

inline double Near(double expected) {
  return 1e-6 * std::max(1.0, std::fabs(expected));
}

// The programme in GLPK with the optimum's basis, its values computed from that basis.
class Glpk_On_Basis {
 public:
  Glpk_On_Basis(const Charge_Programme& p, const Simplex_Optimum& o) : lp_(glp_create_prob()) {
    glp_term_out(GLP_OFF);
    const int m = p.A.GetRows();
    const int n = p.A.GetCols();
    glp_add_rows(lp_, m);
    glp_add_cols(lp_, n);
    std::vector<int> ia{0}, ja{0};
    std::vector<double> ar{0.0};
    for (int i = 1; i <= m; ++i) {
      glp_set_row_bnds(lp_, i, i <= p.n_eq ? GLP_FX : GLP_UP, p.b.Get(i), p.b.Get(i));
      for (int j = 1; j <= n; ++j) {
        if (p.A.Get(i, j) == 0.0) continue;
        ia.push_back(i);
        ja.push_back(j);
        ar.push_back(p.A.Get(i, j));
      }
    }
    for (int j = 1; j <= n; ++j) {
      glp_set_col_bnds(lp_, j, GLP_LO, 0.0, 0.0);
      glp_set_obj_coef(lp_, j, p.c.Get(j));
      glp_set_col_stat(lp_, j, GLP_NL);
    }
    glp_load_matrix(lp_, static_cast<int>(ar.size()) - 1, ia.data(), ja.data(), ar.data());
    for (int i = 1; i <= m; ++i) glp_set_row_stat(lp_, i, i <= p.n_eq ? GLP_NS : GLP_NU);
    for (int j : o.basis) {
      if (j >= 1 && j <= n) glp_set_col_stat(lp_, j, GLP_BS);
      if (j > n) glp_set_row_stat(lp_, j - n, GLP_BS);
    }
    warmed_ = glp_warm_up(lp_) == 0;
  }
  ~Glpk_On_Basis() { glp_delete_prob(lp_); }
  Glpk_On_Basis(const Glpk_On_Basis&) = delete;
  Glpk_On_Basis& operator=(const Glpk_On_Basis&) = delete;

  bool Optimal() const { return warmed_ && glp_get_status(lp_) == GLP_OPT; }
  glp_prob* Lp() const { return lp_; }

 private:
  glp_prob* lp_;
  bool warmed_ = false;
};

// Solves the study's optimal bed with its sensitivity and compares it with GLPK's.
inline void Expect_Sensitivity_Of_Glpk(Charge_Run& run, Project_Model& model) {
  Bed_Insight insight;
  insight.want_sensitivity = true;
  ASSERT_TRUE(Optimal_Bed(run, &insight).Solved());
  const Bed_Sensitivity& s = insight.sensitivity;
  ASSERT_TRUE(s.valid);
  const Simplex_Optimum optimum = run.Last_Optimum();
  run.Prepare();
  const auto p = run.Rebuild(BuildProgramme);
  run.Restore();
  ASSERT_TRUE(p);
  ASSERT_EQ(std::count(optimum.basis.begin(), optimum.basis.end(), 0), 0);
  Glpk_On_Basis glpk(*p, optimum);
  ASSERT_TRUE(glpk.Optimal());
  for (int i = 1; i <= p->A.GetRows(); ++i) {
    const double y = glp_get_row_dual(glpk.Lp(), i);
    EXPECT_NEAR(optimum.duals[static_cast<std::size_t>(i - 1)], y, Near(y)) << p->names.rows[i - 1];
  }
  for (int j = 1; j <= p->A.GetCols(); ++j) {
    const double d = glp_get_col_dual(glpk.Lp(), j);
    EXPECT_NEAR(optimum.reduced_costs[static_cast<std::size_t>(j - 1)], d, Near(d)) << j;
  }
  // GLPK ranges the cost of a basic column (numbered after the rows); a nonbasic one enters
  // below its cost less its reduced cost. Our ranges move the study's price, GLPK's the
  // column's cost: they differ by what the programme adds to the price.
  const int rows = p->A.GetRows();
  const auto range_of = [&](int m, double& low, double& high) {
    const double added = p->c.Get(m) - model.Price_Data().Get(Study_Place(run.materials, m));
    if (glp_get_col_stat(glpk.Lp(), m) != GLP_BS) {
      low = p->c.Get(m) - glp_get_col_dual(glpk.Lp(), m) - added;
      high = INFINITY;
      return;
    }
    int var1 = 0, var2 = 0;
    double value1 = 0.0, value2 = 0.0;
    glp_analyze_coef(glpk.Lp(), rows + m, &low, &var1, &value1, &high, &var2, &value2);
    low = low <= -DBL_MAX ? -INFINITY : low - added;
    high = high >= DBL_MAX ? INFINITY : high - added;
  };
  const auto expect_end = [](double ours, double glpk_end, int m) {
    if (std::isfinite(glpk_end)) {
      EXPECT_NEAR(ours, glpk_end, Near(glpk_end)) << "material " << m;
    } else {
      EXPECT_FALSE(std::isfinite(ours)) << "material " << m;
    }
  };
  for (const Price_Range& range : s.used) {
    double low = 0.0, high = 0.0;
    range_of(range.material, low, high);
    expect_end(range.low, low, range.material);
    expect_end(range.high, high, range.material);
  }
  for (const Break_Even& b : s.unused) {
    double low = 0.0, high = 0.0;
    range_of(b.material, low, high);
    expect_end(b.break_even, low, b.material);
  }
}

}  // namespace meltora::testing
