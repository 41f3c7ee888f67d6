// The programmes of generated studies with 5 to 150 materials: the reference and square pivot
// programmes against GLPK, and the commands' results with and without warm starts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/charge_run.h"
#include "engine/optimal_bed.h"
#include "engine/pivot_values.h"
#include "project/project_model.h"
#include "support/generated_studies.h"
#include "support/lp_comparison.h"
#include "support/sensitivity_check.h"

namespace meltora {
namespace {

using namespace meltora::testing;

Opened_Runtime& Opened() {
  static Opened_Runtime opened;
  return opened;
}

class GeneratedStudies : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override { ASSERT_TRUE(Opened().runtime.ok && Opened().bases.Bases_Ok()); }
};

// The optimal bed's dual values, reduced costs and price ranges are GLPK's on its basis.
TEST_P(GeneratedStudies, SensitivityAgreesWithGlpk) {
  auto model = Opened().Study(Opened().runtime.Study_Path(GetParam()));
  ASSERT_NE(model, nullptr);
  Charge_Run run(Opened().Sources(), *model);
  Expect_Sensitivity_Of_Glpk(run, *model);
}

// The reference programme, the practical one and every square pivot programme that frees one
// metallic material, as the pivot values make them.
TEST_P(GeneratedStudies, ReferenceAndPivotProgrammesAgreeWithGlpk) {
  const std::vector<Dense_Lp> series =
      Pivot_Series(Opened(), Opened().runtime.Study_Path(GetParam()));
  ASSERT_GT(series.size(), 2u);
  Tally tally;
  for (std::size_t k = 0; k < series.size(); ++k) {
    SCOPED_TRACE("programme " + std::to_string(k));
    Compare_With_Glpk(series[k], tally);
  }
  EXPECT_EQ(tally.missed, 0) << tally.Missed_By_Code();
  EXPECT_EQ(tally.solved_by_glpk, tally.total);
}

std::vector<double> Relative_Gaps(const std::vector<double>& a, const std::vector<double>& b) {
  std::vector<double> gaps;
  for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
    gaps.push_back(std::fabs(a[i] - b[i]) / std::max(1.0, std::fabs(b[i])));
  }
  return gaps;
}

// Starting each solve from the previous optimal basis changes no result.
TEST_P(GeneratedStudies, WarmStartsGiveTheColdResults) {
  auto model = Opened().Study(Opened().runtime.Study_Path(GetParam()));
  ASSERT_NE(model, nullptr);
  std::vector<double> beds[2], values[2];
  for (int warm = 0; warm < 2; ++warm) {
    Charge_Run bed_run(Opened().Sources(), *model);
    bed_run.Set_Warm_Starts(warm == 1);
    ASSERT_TRUE(Optimal_Bed(bed_run).Solved());
    beds[warm] = bed_run.X->Elements();
    Charge_Run pivot_run(Opened().Sources(), *model);
    pivot_run.Set_Warm_Starts(warm == 1);
    Pivot_Results r;
    ASSERT_EQ(Pivot_Values(pivot_run, r).failed, Pivot_Search::None);
    values[warm] = r.Piv_Valeur.Elements();
    ASSERT_EQ(r.Piv_Valeur.GetCount(), r.M);
  }
  ASSERT_EQ(beds[1].size(), beds[0].size());
  ASSERT_EQ(values[1].size(), values[0].size());
  for (double gap : Relative_Gaps(beds[1], beds[0])) EXPECT_LE(gap, 1e-9);
  for (double gap : Relative_Gaps(values[1], values[0])) EXPECT_LE(gap, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Materials, GeneratedStudies, ::testing::ValuesIn(Generated_Sizes()),
                         [](const auto& info) { return std::to_string(info.param); });

}  // namespace
}  // namespace meltora
