// The sensitivity of the examples' optimal beds: the dual values, reduced costs and price
// ranges against GLPK's on the same basis, the ends of each range against re-solves, and each
// marginal cost against re-solves at the value moved both ways.
#include <glpk.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

#include "data/installation.h"
#include "engine/charge_run.h"
#include "engine/optimal_bed.h"
#include "project/project_model.h"
#include "shell/standard_factory.h"
#include "text/line_list.h"

namespace meltora {
namespace {

using namespace meltora::testing;

const char* const kExamples[] = {"GRISE_VF.D", "GS_VC_O2.D", "OLIGOS.D"};

double Near(double expected) {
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

class BedSensitivity : public Installed_Test {
 protected:
  struct Solved {
    std::unique_ptr<Project_Model> model;
    std::unique_ptr<Charge_Run> run;
    Bed_Sensitivity s;
    std::vector<double> X;
  };

  Solved Solve(const std::string& study) {
    Solved r;
    r.model = Read_Study(*Source_Lines("examples/" + study));
    r.run =
        std::make_unique<Charge_Run>(Sources_Of(installation.bases, Standard_Factory()), *r.model);
    Bed_Insight insight;
    insight.want_sensitivity = true;
    EXPECT_TRUE(Optimal_Bed(*r.run, &insight).Solved());
    r.s = insight.sensitivity;
    if (r.run->X) r.X = r.run->X->Elements();
    return r;
  }

  // The bed and its cost after a change of the study.
  static std::vector<double> Bed(Charge_Run& run, double* cost = nullptr) {
    EXPECT_TRUE(Optimal_Bed(run).Solved());
    if (cost != nullptr) *cost = run.returns_value.z3;
    return run.X ? run.X->Elements() : std::vector<double>();
  }

  static bool Same_Bed(const std::vector<double>& a, const std::vector<double>& b, int n_mat) {
    for (int j = 0; j < n_mat; ++j) {
      if (std::fabs(a[static_cast<std::size_t>(j)] - b[static_cast<std::size_t>(j)]) > 1e-7)
        return false;
    }
    return true;
  }
};

TEST_F(BedSensitivity, DualsReducedCostsAndRangesAreGlpksOnTheSameBasis) {
  for (const char* study : kExamples) {
    SCOPED_TRACE(study);
    Solved r = Solve(study);
    ASSERT_TRUE(r.s.valid);
    Charge_Run& run = *r.run;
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
      EXPECT_NEAR(optimum.duals[static_cast<std::size_t>(i - 1)], y, Near(y))
          << p->names.rows[i - 1];
    }
    for (int j = 1; j <= p->A.GetCols(); ++j) {
      const double d = glp_get_col_dual(glpk.Lp(), j);
      EXPECT_NEAR(optimum.reduced_costs[static_cast<std::size_t>(j - 1)], d, Near(d)) << j;
    }
    // GLPK ranges the cost of a basic column (numbered after the rows); a nonbasic one
    // enters below its cost less its reduced cost.
    const int rows = p->A.GetRows();
    const auto glpk_range = [&](int m, double& low, double& high) {
      if (glp_get_col_stat(glpk.Lp(), m) != GLP_BS) {
        low = glp_get_obj_coef(glpk.Lp(), m) - glp_get_col_dual(glpk.Lp(), m);
        high = INFINITY;
        return;
      }
      int var1 = 0, var2 = 0;
      double value1 = 0.0, value2 = 0.0;
      glp_analyze_coef(glpk.Lp(), rows + m, &low, &var1, &value1, &high, &var2, &value2);
      if (low <= -DBL_MAX) low = -INFINITY;
      if (high >= DBL_MAX) high = INFINITY;
    };
    // Our ranges move the study's price, GLPK's the column's cost: they differ by what the
    // programme adds to the price.
    const auto added = [&](int m) {
      return p->c.Get(m) - r.model->Price_Data().Get(Study_Place(run.materials, m));
    };
    for (const Price_Range& range : r.s.used) {
      double low = 0.0, high = 0.0;
      glpk_range(range.material, low, high);
      low -= added(range.material);
      high -= added(range.material);
      if (std::isfinite(low)) {
        EXPECT_NEAR(range.low, low, Near(low)) << range.material;
      } else {
        EXPECT_FALSE(std::isfinite(range.low)) << range.material;
      }
      if (std::isfinite(high)) {
        EXPECT_NEAR(range.high, high, Near(high)) << range.material;
      } else {
        EXPECT_FALSE(std::isfinite(range.high)) << range.material;
      }
    }
    for (const Break_Even& b : r.s.unused) {
      double low = 0.0, high = 0.0;
      glpk_range(b.material, low, high);
      low -= added(b.material);
      EXPECT_NEAR(b.break_even, low, Near(low)) << b.material;
    }
  }
}

// Just inside each end of a price range the bed stays; just outside it changes.
TEST_F(BedSensitivity, AtEachEndOfAPriceRangeTheBedChanges) {
  for (const char* study : kExamples) {
    SCOPED_TRACE(study);
    Solved r = Solve(study);
    ASSERT_TRUE(r.s.valid);
    Charge_Run& run = *r.run;
    const int n_mat = run.materials.Count();
    const auto bed_at = [&](int m, double price) {
      Vect_Reel& prices = r.model->Price_Data();
      const int place = Study_Place(run.materials, m);
      const double kept = prices.Get(place);
      prices.Put(place, price);
      const std::vector<double> bed = Bed(run);
      prices.Put(place, kept);
      return bed;
    };
    const auto check_end = [&](int m, double end, double inside) {
      const double step = std::max(0.01, 1e-5 * std::fabs(end));
      SCOPED_TRACE("material " + std::to_string(m) + " at " + std::to_string(end));
      EXPECT_TRUE(Same_Bed(bed_at(m, end + inside * step), r.X, n_mat));
      EXPECT_FALSE(Same_Bed(bed_at(m, end - inside * step), r.X, n_mat));
    };
    for (const Price_Range& range : r.s.used) {
      if (std::isfinite(range.low)) check_end(range.material, range.low, 1.0);
      if (std::isfinite(range.high)) check_end(range.material, range.high, -1.0);
    }
    for (const Break_Even& b : r.s.unused) {
      if (!b.excluded) check_end(b.material, b.break_even, 1.0);
    }
  }
}

// The marginal cost of every value shown is the slope of the optimal cost when the study's
// value moves a little both ways (a fixed quantity, its minimum and maximum together).
TEST_F(BedSensitivity, MarginalCostsAreTheSlopesOfTheOptimalCost) {
  for (const char* study : kExamples) {
    SCOPED_TRACE(study);
    Solved r = Solve(study);
    ASSERT_TRUE(r.s.valid);
    ASSERT_FALSE(r.s.limits.empty());
    Charge_Run& run = *r.run;
    for (const Marginal_Cost& mc : r.s.limits) {
      SCOPED_TRACE(mc.value.row);
      const double h = 0.02;  // user units
      const double v = mc.value.value;
      double up = 0.0, down = 0.0;
      Move_Value(run, mc.value, v + h * mc.value.unit);
      Bed(run, &up);
      Move_Value(run, mc.value, v - h * mc.value.unit);
      Bed(run, &down);
      Move_Value(run, mc.value, v);
      EXPECT_NEAR(mc.per_unit, (up - down) / (2.0 * h),
                  1e-4 * std::max(1.0, std::fabs(mc.per_unit)));
    }
  }
}

}  // namespace
}  // namespace meltora
