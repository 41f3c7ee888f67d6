// The programmes of generated studies with 5 to 150 materials: the reference and square pivot
// programmes against GLPK, and the commands' results with and without warm starts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/charge_run.h"
#include "engine/optimal_bed.h"
#include "engine/pivot_values.h"
#include "platform/config_data.h"
#include "project/project_model.h"
#include "project/project_reader.h"
#include "shell/standard_factory.h"
#include "support/generated_studies.h"
#include "support/lp_comparison.h"
#include "support/scripted_ui.h"
#include "support/sensitivity_check.h"
#include "text/line_list.h"
#include "thermo/loaded_bases.h"

namespace meltora {
namespace {

using namespace meltora::testing;

// The generated runtime with its bases opened, made once.
struct Opened_Runtime {
  Opened_Runtime() : bases(Standard_Factory()) {
    Rd_Config(runtime.dir.Absolute_Config(), config);
    Scripted_UI ui(false);
    Scoped_UI scoped(ui);
    bases.Ouvre_Bases(config, true);
  }
  std::unique_ptr<Project_Model> Study(int n) {
    bool not_found = true;
    const auto lines = Read_Lines(runtime.Study_Path(n), 1, 0, not_found, &Standard_Factory());
    bool ok = false;
    auto model = MD(&Standard_Factory(), *lines,
                    {bases.Names(Base_Kind::Scrap), bases.Names(Base_Kind::Pig),
                     bases.Names(Base_Kind::Addition)},
                    ok);
    EXPECT_TRUE(ok);
    return model;
  }
  Run_Sources Sources() { return Sources_Of(bases, Standard_Factory()); }

  Generated_Runtime runtime;
  Config_Data config;
  Loaded_Bases bases;
};

Opened_Runtime& Opened() {
  static Opened_Runtime opened;
  return opened;
}

Dense_Lp Dense(const Charge_Programme& p) {
  Dense_Lp lp(p.A.GetRows(), p.A.GetCols(), p.n_eq);
  for (int i = 0; i < lp.rows; ++i) {
    for (int j = 0; j < lp.cols; ++j) lp.At(i, j) = p.A.Get(i + 1, j + 1);
    lp.b[static_cast<std::size_t>(i)] = p.b.Get(i + 1);
  }
  for (int j = 0; j < lp.cols; ++j) lp.c[static_cast<std::size_t>(j)] = p.c.Get(j + 1);
  return lp;
}

class GeneratedStudies : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override { ASSERT_TRUE(Opened().runtime.ok && Opened().bases.Bases_Ok()); }
};

// The optimal bed's dual values, reduced costs and price ranges are GLPK's on its basis.
TEST_P(GeneratedStudies, SensitivityAgreesWithGlpk) {
  auto model = Opened().Study(GetParam());
  ASSERT_NE(model, nullptr);
  Charge_Run run(Opened().Sources(), *model);
  Expect_Sensitivity_Of_Glpk(run, *model);
}

// The reference programme, the practical one that frees the first material of the
// reference bed, then every pivot programme that frees one metallic material of the
// practical bed, the others fixed a millionth lower, as the pivot values make them.
TEST_P(GeneratedStudies, ReferenceAndPivotProgrammesAgreeWithGlpk) {
  auto model = Opened().Study(GetParam());
  ASSERT_NE(model, nullptr);
  Charge_Run run(Opened().Sources(), *model);
  const Restore_On_Exit restore(run);
  run.Prepare();
  const int M = run.Metallic_Count();
  Tally tally;
  const auto Solve = [&](int free, const Vect_Reel& q) {
    const auto programme = run.Build(
        [free, &q](const Programme_Inputs& in) { return BuildPivotProgramme(in, free, q); });
    EXPECT_NE(programme, nullptr);
    return programme ? Compare_With_Glpk(Dense(*programme), tally) : Outcome{};
  };
  const auto reference = run.Build(BuildProgramme);
  ASSERT_NE(reference, nullptr);
  const Outcome bed = Compare_With_Glpk(Dense(*reference), tally);
  ASSERT_EQ(bed.code, kSimplexOptimal);
  Vect_Reel q;
  q.SetCount(static_cast<int>(bed.x.size()));
  int first = 0;
  for (int i = 1; i <= q.GetCount(); ++i) {
    const double v = bed.x[static_cast<std::size_t>(i - 1)];
    if (first == 0 && v > 1e-5) first = i;
    q.Put(i, i <= M ? std::max(v, 1e-5) : v);
  }
  const Outcome practical = Solve(first, q);
  ASSERT_EQ(practical.code, kSimplexOptimal);
  for (int i = 1; i <= M; ++i)
    q.Put(i, practical.x[static_cast<std::size_t>(i - 1)] / (1.0 - 1e-6));
  for (int free = 1; free <= M; ++free) {
    SCOPED_TRACE("material " + std::to_string(free) + " free");
    Solve(free, q);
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
  auto model = Opened().Study(GetParam());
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
