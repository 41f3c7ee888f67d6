// The pivot values when one of their programmes has no solution: the practical reference bed
// ends the command, a change leaves its material without pivot value. Each failure is checked
// on the programme itself: the fixed materials bring more silicon than the aim, and no free
// column can take it back.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/installation.h"
#include "engine/charge_run.h"
#include "engine/optimal_bed.h"
#include "engine/pivot_values.h"
#include "platform/encoding.h"
#include "project/project_model.h"
#include "shell/standard_factory.h"
#include "support/pivot_studies.h"
#include "support/temp_dir.h"
#include "text/line_list.h"
#include "text/name_list.h"
#include "thermo/thermo_base.h"

namespace meltora {
namespace {

using namespace meltora::testing;

// The metallic materials of the studies made from the cold-blast example, in run order.
enum Metallic { kE3 = 1, kE40, kHematite, kBocages };
constexpr int kMetallic = 4;

class Pivot_Failures : public Installed_Test {
 protected:
  static std::string Example() { return Read_Bytes(Source_File("examples/GRISE_VF.D")); }
  static std::unique_ptr<Project_Model> Study(const std::string& bytes) {
    auto model = Read_Study(*Text_Lines(bytes, &Standard_Factory()));
    if (model != nullptr) {
      EXPECT_EQ(model->Sel_Names().Get(kE3), "E3 lourde");
      EXPECT_EQ(model->Sel_Names().Get(kBocages), Ansi("Bocages mécaniques"));
    }
    return model;
  }
  Run_Sources Sources() { return Sources_Of(installation.bases, Standard_Factory()); }

  void Expect_Class_Matrices_Restored() const {
    for (Class_Kind kind : {Class_Kind::State, Class_Kind::Dissociation_H, Class_Kind::Yield_Iron,
                            Class_Kind::Yield_Slag, Class_Kind::Yield_Gas}) {
      EXPECT_EQ(&thermo.Working_Matrix(kind), &thermo.Reference_Matrix(kind));
    }
  }

  // The silicon that the fixed metallic materials bring beyond the aim in the pivot programme
  // that frees `free` and fixes the others at q, at returns rate r1. When it is positive and
  // no free column has a negative entry in the silicon row, the programme has no solution.
  double Silicon_Surplus(Charge_Run& run, int free, const Vect_Reel& q, double r1) {
    run.Prepare();
    Returns_Rate rate(run.Model());
    rate.Set(r1);
    const auto p =
        run.Build([&](const Programme_Inputs& in) { return BuildPivotProgramme(in, free, q); });
    run.Restore();
    EXPECT_NE(p, nullptr);
    if (p == nullptr) return 0.0;
    const auto& rows = p->names.rows;
    const auto si = std::find(rows.begin(), rows.end(), "silicium");
    EXPECT_NE(si, rows.end());
    if (si == rows.end()) return 0.0;
    const int row = static_cast<int>(si - rows.begin()) + 1;
    double surplus = -p->b.Get(row);
    for (int j = 1; j <= p->A.GetCols(); ++j) {
      if (j <= kMetallic && j != free) {
        surplus += p->A.Get(row, j) * q.Get(j);
      } else {
        EXPECT_GE(p->A.Get(row, j), 0.0) << "free column " << j << " takes silicon back";
      }
    }
    return surplus;
  }
};

// "Bocages mécaniques" limited to 0 kg/t is out of the optimal bed; the practical reference
// bed charges 10 g/t of it, whose silicon is more than the aim, and no free material (the
// first scrap, the additions) can give way.
TEST_F(Pivot_Failures, APracticalBedWithoutSolutionEndsTheCommand) {
  auto model = Study(No_Practical_Bed_Study(Example()));
  ASSERT_NE(model, nullptr);
  const double r1 = model->Return_Data().Get(1);
  Charge_Run bed_run(Sources(), *model);
  ASSERT_TRUE(Optimal_Bed(bed_run).Solved()) << "the optimal bed exists";
  const Vect_Reel& bed = *bed_run.X;
  ASSERT_GT(bed.Get(kE3), 1e-5) << "the free material of the practical bed";
  ASSERT_LT(bed.Get(kBocages), 1e-5);

  Charge_Run run(Sources(), *model);
  Pivot_Results r;
  const Pivot_Outcome outcome = Pivot_Values(run, r);
  EXPECT_EQ(outcome.failed, Pivot_Search::Practical);
  EXPECT_EQ(outcome.outcome.code, 2);
  EXPECT_FALSE(outcome.outcome.returns_diverge);
  EXPECT_EQ(model->Return_Data().Get(1), r1);
  Expect_Class_Matrices_Restored();

  // The 10 g/t are the cause: with the optimal bed's own quantity the silicon is the aim.
  Vect_Reel practical;
  practical.Assign(bed);
  for (int i = 1; i <= kMetallic; ++i) practical.Put(i, std::max(bed.Get(i), 1e-5));
  EXPECT_GT(Silicon_Surplus(run, kE3, practical, r1), 1e-7);
  practical.Put(kBocages, bed.Get(kBocages));
  EXPECT_NEAR(Silicon_Surplus(run, kE3, practical, r1), 0.0, 1e-12);
}

// In the bed, "E3 lourde" is changed downwards: every other material grows by 1e-6 of itself,
// and so does their silicon, which "E3 lourde" (no silicon to the iron) cannot take back and
// ferro-silicon (out of the bed) cannot give way.
TEST_F(Pivot_Failures, AChangeWithoutSolutionLeavesItsMaterialWithoutPivotValue) {
  auto model = Study(With_Reference(Pig_Iron_Silicon_Study(Example()), "Hématite"));
  ASSERT_NE(model, nullptr);
  const double r1 = model->Return_Data().Get(1);
  Charge_Run run(Sources(), *model);
  Pivot_Results r;
  ASSERT_EQ(Pivot_Values(run, r).failed, Pivot_Search::None);
  ASSERT_EQ(r.M, kMetallic);
  ASSERT_EQ(r.ref, kHematite);
  for (int j : {kE3, kHematite, kBocages}) ASSERT_GT(r.Piv_Lits.Get(j, 1), 1e-5) << "in the bed";
  EXPECT_EQ(r.Piv_Lits.Get(kE40, 1), 1e-5) << "raised into the practical bed";
  EXPECT_EQ(model->Return_Data().Get(1), r1);
  Expect_Class_Matrices_Restored();

  // Its column is zeros, and it has no pivot value.
  for (int i = 1; i <= r.Piv_Lits.GetRows(); ++i) EXPECT_EQ(r.Piv_Lits.Get(i, kE3 + 1), 0.0) << i;
  for (int e = 1; e <= r.Piv_Fonte.GetRows(); ++e) EXPECT_EQ(r.Piv_Fonte.Get(e, kE3 + 1), 0.0) << e;
  EXPECT_EQ(r.Piv_Cout.Get(kE3 + 1), 0.0);
  EXPECT_EQ(r.Piv_Valeur.Get(kE3), 0.0);
  EXPECT_EQ(r.Piv_Ecart.Get(kE3), 0.0);
  // The others have theirs.
  EXPECT_EQ(r.Piv_Valeur.Get(kHematite), model->Price_Data().Get(kHematite));
  for (int j : {kE40, kBocages}) {
    EXPECT_GT(r.Piv_Lits.Get(j, j + 1), 0.5) << j;
    EXPECT_GT(r.Piv_Valeur.Get(j), 0.0) << j;
    EXPECT_DOUBLE_EQ(r.Piv_Ecart.Get(j), r.Piv_Valeur.Get(j) - r.Piv_Valeur.Get(kHematite)) << j;
  }

  // The change of "E3 lourde" as the command makes it.
  const double delta = -1e-6;
  Vect_Reel q;
  q.SetCount(kMetallic);
  for (int i = 1; i <= kMetallic; ++i) q.Put(i, r.Piv_Lits.Get(i, 1) / (1 + delta));
  EXPECT_GT(Silicon_Surplus(run, kE3, q, r1 / (1 + delta)), 1e-9);
}

// Without the reference's own change there is nothing to compare the others with: no material
// gets a pivot value, rather than one measured against a cost of 0.
TEST_F(Pivot_Failures, WithoutTheReferencesChangeNoMaterialHasAPivotValue) {
  auto model = Study(Pig_Iron_Silicon_Study(Example()));  // the reference is "E3 lourde"
  ASSERT_NE(model, nullptr);
  Charge_Run run(Sources(), *model);
  Pivot_Results r;
  ASSERT_EQ(Pivot_Values(run, r).failed, Pivot_Search::None);
  ASSERT_EQ(r.ref, kE3);
  EXPECT_EQ(r.Piv_Lits.Get(kE3, kE3 + 1), 0.0);
  EXPECT_EQ(r.Piv_Valeur.Get(kE3), model->Price_Data().Get(kE3));
  for (int j = 2; j <= kMetallic; ++j) {
    EXPECT_GT(r.Piv_Lits.Get(j, j + 1), 0.5) << "its change has a solution: " << j;
    EXPECT_EQ(r.Piv_Valeur.Get(j), 0.0) << j;
    EXPECT_EQ(r.Piv_Ecart.Get(j), 0.0) << j;
  }
}

}  // namespace
}  // namespace meltora
