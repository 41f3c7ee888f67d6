// The example studies' optimal beds and pivot values against those recorded from the solver
// before its basis updates, pricing and warm starts: a change of the search order may move a
// solution only by rounding.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "data/installation.h"
#include "engine/charge_run.h"
#include "engine/optimal_bed.h"
#include "engine/pivot_values.h"
#include "engine/recorded_results.h"
#include "project/project_model.h"
#include "shell/standard_factory.h"
#include "text/line_list.h"

namespace meltora {
namespace {

using namespace meltora::testing;

struct Computed {
  std::vector<double> bed, pivot;
};

Computed Compute(const std::string& study) {
  Computed out;
  auto model = Read_Study(*Source_Lines("examples/" + study));
  if (model == nullptr) return out;
  Installation& installation = Installed();
  {
    Charge_Run run(Sources_Of(installation.bases, Standard_Factory()), *model);
    if (Optimal_Bed(run).Solved()) out.bed = run.X->Elements();
  }
  Charge_Run run(Sources_Of(installation.bases, Standard_Factory()), *model);
  Pivot_Results r;
  if (Pivot_Values(run, r).failed == Pivot_Search::None) out.pivot = r.Piv_Valeur.Elements();
  return out;
}

void Expect_Close(const std::vector<double>& now, const std::vector<double>& recorded,
                  const char* what, double tolerance) {
  ASSERT_EQ(now.size(), recorded.size()) << what;
  for (std::size_t i = 0; i < now.size(); ++i) {
    EXPECT_LE(std::fabs(now[i] - recorded[i]), tolerance * std::max(1.0, std::fabs(recorded[i])))
        << what << " " << i + 1 << ": " << now[i] << " recorded " << recorded[i];
  }
}

class RecordedResults : public Installed_Test {};

TEST_F(RecordedResults, BedsAndPivotValuesOfTheExamplesAreUnchanged) {
  for (const Recorded_Study& recorded : Recorded_Studies()) {
    SCOPED_TRACE(recorded.study);
    const Computed now = Compute(recorded.study);
    Expect_Close(now.bed, recorded.bed, "bed", 1e-9);
    // A pivot value divides differences of beds by the change of 1e-6, which lifts the
    // rounding of the solves (some 1e-15 of a bed) to some 1e-10 of the value.
    Expect_Close(now.pivot, recorded.pivot, "pivot value", 1e-9);
  }
}

}  // namespace
}  // namespace meltora
