// The sensitivity of the examples' optimal beds: the dual values, reduced costs and price
// ranges against GLPK's on the same basis (and on the generated studies, beside them), the ends of
// each range against re-solves, and each marginal cost against re-solves at the value moved both
// ways.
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
#include "support/sensitivity_check.h"
#include "text/line_list.h"

namespace meltora {
namespace {

using namespace meltora::testing;

const char* const kExamples[] = {"GRISE_VF.D", "GS_VC_O2.D", "OLIGOS.D"};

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
    auto model = Read_Study(*Source_Lines(std::string("examples/") + study));
    Charge_Run run(Sources_Of(installation.bases, Standard_Factory()), *model);
    Expect_Sensitivity_Of_Glpk(run, *model);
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
