// The computing cores of the optimal bed and of the pivot values on studies of the
// installation data set.
#include <gtest/gtest.h>

#include <cmath>

#include "data/installation.h"
#include "engine/charge_run.h"
#include "engine/engine_fixture.h"
#include "engine/lp_file.h"
#include "engine/optimal_bed.h"
#include "engine/pivot_values.h"
#include "platform/encoding.h"
#include "project/project_fixtures.h"
#include "shell/standard_factory.h"
#include "support/temp_dir.h"
#include "text/line_list.h"
#include "thermo/thermo_base.h"

namespace meltora {
namespace {

using namespace meltora::testing;

// The tests share this fixture's bases but parse a study for every model they use, so changing one
// model cannot reach another.
class Commands : public Installed_Test {
 protected:
  // The caller owns the model returned. Two calls with the same file give two separate models,
  // which is how a test keeps an untouched copy to compare with.
  std::unique_ptr<Project_Model> Study(const char* file) const {
    return Read_Study(*Source_Lines(std::string("examples/") + file));
  }
  Run_Sources Sources() { return Sources_Of(installation.bases, Standard_Factory()); }

  // A command swaps working class matrices in while it computes. The comparison is of addresses,
  // not of values, so a leftover copy holding the same numbers still fails here.
  void Expect_Class_Matrices_Restored() const {
    for (Class_Kind kind : {Class_Kind::State, Class_Kind::Dissociation_H, Class_Kind::Yield_Iron,
                            Class_Kind::Yield_Slag, Class_Kind::Yield_Gas}) {
      EXPECT_EQ(&thermo.Working_Matrix(kind), &thermo.Reference_Matrix(kind));
    }
  }

  // One solve of the charge-bed programme of a prepared run at returns rate r1.
  static Solution Solve_At(Charge_Run& run, double r1) {
    // The rate is changed through the run's own model, so the run must have been prepared and the
    // programme has to be built after Set.
    Returns_Rate rate(run.Model());
    rate.Set(r1);
    return run.Solve(BuildProgramme);
  }
};

// Sums cost times quantity over the materials and the three columns after them. With five
// materials that is the first 8 columns; any later column does not count.
double Cost(const Charge_Run& run, const Solution& s) {
  return Dot(run.materials.Count() + 3, *s.c, *s.x);
}

// The second run repeats the solves by hand, which ties z1, z2 and z3 to the costs at r1 + 1e-6,
// at no returns and at r1.
TEST_F(Commands, OptimalBedSolvesThreeTimesAndReportsTheBedAtTheStudysRate) {
  const auto model = Study("GRISE_VF.D");
  const double r1 = model->Return_Data().Get(1);
  // AvgRet divides by r1, so a study without returns would not exercise that formula.
  ASSERT_GT(r1, 0.0);
  Charge_Run run(Sources(), *model);
  ASSERT_TRUE(Optimal_Bed(run).Solved());
  // The solves move the rate in the model, and the study must get its own value back exactly.
  EXPECT_EQ(model->Return_Data().Get(1), r1);
  Expect_Class_Matrices_Restored();

  Charge_Run check(Sources(), *model);
  // Solves made by hand need Prepare before them and Restore after them.
  check.Prepare();
  const Solution raised = Solve_At(check, r1 + 1e-6);
  const Solution none = Solve_At(check, 0.0);
  const Solution own = Solve_At(check, r1);
  check.Restore();
  ASSERT_TRUE(raised.outcome.Solved() && none.outcome.Solved() && own.outcome.Solved());
  ASSERT_EQ(run.X->GetCount(), own.x->GetCount());
  // Exact equality shows that the bed kept is the one at r1, not that of the slightly raised rate.
  for (int j = 1; j <= own.x->GetCount(); ++j) EXPECT_EQ(run.X->Get(j), own.x->Get(j)) << j;
  const Returns_Value& v = run.returns_value;
  EXPECT_EQ(v.z1, Cost(check, raised));
  EXPECT_EQ(v.z2, Cost(check, none));
  EXPECT_EQ(v.z3, Cost(check, own));
  EXPECT_NE(v.z2, v.z3);
  // The marginal value is positive when more returns make the bed cheaper: if z3 is 300 and z1 is
  // 299.9999, it is 0.0001 / 1e-6 = 100.
  EXPECT_DOUBLE_EQ(v.MargRet, (v.z3 - v.z1) / 1e-6);
  // The average value spreads the whole saving over the rate: with z2 = 330, z3 = 300 and r1 = 0.3
  // it is also 100.
  EXPECT_DOUBLE_EQ(v.AvgRet, (v.z2 - v.z3) / r1);
  // The results are those of the bed at the study's rate.
  Bed_Results expected;
  Calc_Results(run.Results_Inputs(), *own.x, expected);
  EXPECT_EQ(run.results.P.Elements(), expected.P.Elements());
  EXPECT_EQ(run.results.Gt.Elements(), expected.Gt.Elements());
}

// At a zero rate the bed without returns and the bed at the study's rate are the same, and the
// average value cannot be a quotient by r1, so it takes the marginal value.
TEST_F(Commands, WithoutReturnsTheSecondSolveIsTheBed) {
  auto model = Study("GRISE_VF.D");
  model->Return_Data().Put(1, 0.0);
  Charge_Run run(Sources(), *model);
  ASSERT_TRUE(Optimal_Bed(run).Solved());
  const Returns_Value& v = run.returns_value;
  EXPECT_EQ(v.z3, v.z2);
  EXPECT_EQ(v.AvgRet, v.MargRet);
  // z1 is still solved at a rate of 1e-6. The tolerance of 1e-3 therefore allows a marginal value
  // of up to 1000 either way.
  EXPECT_NEAR(v.z1, v.z2, 1e-3);
  EXPECT_EQ(model->Return_Data().Get(1), 0.0);
}

TEST_F(Commands, AnInfeasibleStudyReportsItsCodeOnceAndChangesNothing) {
  auto model = Study("GRISE_VF.D");
  // Both models receive the same bound, so a difference found afterwards can only come from the
  // command.
  const auto before = Study("GRISE_VF.D");
  // Two tonnes of scrap per tonne of iron cannot balance the metal.
  model->Low_Bound().Put(1, 2.0);
  before->Low_Bound().Put(1, 2.0);
  Charge_Run run(Sources(), *model);
  const Run_Outcome outcome = Optimal_Bed(run);
  EXPECT_FALSE(outcome.Solved());
  EXPECT_EQ(outcome.code, 2);
  // A failed run leaves no bed behind, so callers have to test the outcome before they read X.
  EXPECT_EQ(run.X, nullptr);
  Expect_Same_Model(*model, *before);
  Expect_Class_Matrices_Restored();

  Scripted_UI ui;
  // While the scope lives, messages go to the scripted UI, which records them instead of showing
  // them.
  Scoped_UI scope(ui);
  Show_Run_Failure(No_Solution_Caption(), outcome);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].caption, Ansi("Pas de solution trouvée"));
  EXPECT_EQ(ui.messages[0].text, Ansi("Erreur SIMPLEXE n° 2"));
  EXPECT_EQ(ui.messages[0].buttons, Msg_Buttons::Ok);
}

TEST_F(Commands, AStudyWhoseMaterialsAreInNoBaseFindsNoBed) {
  const auto text = Source_Lines("examples/GRISE_VF.D");
  // Every material line names a material that no base holds.
  for (std::int32_t i = 1; i <= text->GetCount(); ++i) {
    std::string line = text->Line_Text(i);
    // The prefix test accepts the plain and the reference material lines alike, since both begin
    // with these three characters.
    if (line.rfind("$_M", 0) == 0) {
      // The overwrite starts after the four-character tag and keeps the line's length, so the
      // reference mark and the number columns stay in place. For example, "$_M Coke C" becomes
      // "$_M Zzz  C".
      line.replace(4, 4, "Zzz ");
      // Set_Current_Text writes to the current line, so the list must first be moved to line i.
      text->GoTo(i);
      text->Set_Current_Text(line);
    }
  }
  auto model = Read_Study(*text);
  ASSERT_NE(model, nullptr);
  Charge_Run run(Sources(), *model);
  const Run_Outcome outcome = Optimal_Bed(run);
  // Unknown materials are dropped rather than reported one by one, which leaves an empty list that
  // both commands must survive.
  EXPECT_EQ(run.materials.Count(), 0);
  EXPECT_FALSE(outcome.Solved());
  Pivot_Results r;
  // The same run is used again after its failure. The pivot command stops at its first search, the
  // one for the reference bed.
  EXPECT_EQ(Pivot_Values(run, r).failed, Pivot_Search::Reference);
  Expect_Class_Matrices_Restored();
}

TEST_F(Commands, ReturnsThatCannotSettleSolveNothing) {
  auto model = Study("GRISE_VF.D");
  model->Return_Data().Put(1, 1.0);  // as much returns as iron: no minor element could leave
  Charge_Run run(Sources(), *model);
  const Run_Outcome outcome = Optimal_Bed(run);
  // Divergence has its own flag in the outcome, and Show_Run_Failure answers it with its own text
  // instead of a simplex code.
  EXPECT_TRUE(outcome.returns_diverge);
  EXPECT_EQ(model->Return_Data().Get(1), 1.0);
  Expect_Class_Matrices_Restored();
  Scripted_UI ui;
  Scoped_UI scope(ui);
  Show_Run_Failure(No_Solution_Caption(), outcome);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            Ansi("Taux de retours trop élevé : les oligo-éléments des retours s'accumulent "
                 "sans limite dans la fonte."));
}

// A pivot value is a price corrected by a cost difference from the reference. For the reference
// itself that difference is nil, so its price must come back exactly.
TEST_F(Commands, PivotValueOfTheReferenceIsItsPrice) {
  const auto model = Study("GS_VC_O2.D");
  Charge_Run run(Sources(), *model);
  Pivot_Results r;
  ASSERT_EQ(Pivot_Values(run, r).failed, Pivot_Search::None);
  // The lines below use index 1 for the reference, so they hold only if this does.
  ASSERT_EQ(r.ref, 1);
  EXPECT_EQ(r.Piv_Valeur.Get(1), model->Price_Data().Get(1));
  EXPECT_EQ(r.Piv_Ecart.Get(1), 0.0);
  // Piv_Ecart is the distance of each value from the reference's: a value of 320 against 300 gives
  // 20.
  for (int j = 2; j <= r.M; ++j) {
    EXPECT_DOUBLE_EQ(r.Piv_Ecart.Get(j), r.Piv_Valeur.Get(j) - r.Piv_Valeur.Get(1)) << j;
  }
  // The rate is compared with a freshly read study because the command may have moved the one in
  // this model.
  EXPECT_EQ(model->Return_Data().Get(1), Study("GS_VC_O2.D")->Return_Data().Get(1));
  Expect_Class_Matrices_Restored();
}

TEST_F(Commands, AnAbsentMaterialEntersAt1e5AndItsDerivativeHoldsAtATenTimesLargerStep) {
  const auto model = Study("GS_VC_O2.D");
  Charge_Run run(Sources(), *model);
  Pivot_Results r;
  ASSERT_EQ(Pivot_Values(run, r).failed, Pivot_Search::None);
  // The reference scrap is not in the optimal bed: the practical bed holds 1e-5 of it, and
  // its change is upwards.
  const int j = 1;
  EXPECT_NEAR(r.Piv_Lits.Get(j, 1), 1e-5, 1e-12);

  // The change recomputed with delta = +1e-5.
  const double delta = 1e-5;
  run.Prepare();
  Returns_Rate rate(run.Model());
  Vect_Reel q;
  q.SetCount(r.M);
  // The charge is divided by 1 + delta here and the solution is multiplied back below. A material
  // that stays at its q thus returns to its practical quantity and gets a derivative of zero.
  for (int i = 1; i <= r.M; ++i) q.Put(i, r.Piv_Lits.Get(i, 1) / (1 + delta));
  // The returns are scaled like the charge, so their absolute quantity does not move with the
  // change either.
  rate.Set(rate.Initial() / (1 + delta));
  const Solution s =
      run.Solve([&](const Programme_Inputs& in) { return BuildPivotProgramme(in, j, q); });
  run.Restore();
  ASSERT_TRUE(s.outcome.Solved());
  double largest = 0;
  for (int i = 1; i <= r.Piv_Lits.GetRows(); ++i) {
    // The largest entry of the column sets the scale below which a row counts as negligible.
    largest = std::max(largest, std::abs(r.Piv_Lits.Get(i, j + 1)));
  }
  for (int i = 1; i <= r.Piv_Lits.GetRows(); ++i) {
    const double d = (s.x->Get(i) * (1 + delta) - r.Piv_Lits.Get(i, 1)) / delta;
    // The margin is 1% of the derivative, but at least 1e-5 of the largest entry. With a largest
    // entry of 2, a row near zero may differ by 2e-5, where a purely relative margin would reject
    // rounding noise.
    EXPECT_NEAR(d, r.Piv_Lits.Get(i, j + 1), 0.01 * std::max(std::abs(d), 1e-3 * largest))
        << "row " << i;
  }
  // The material can only enter the bed, so its own derivative has to be positive.
  EXPECT_GT(r.Piv_Lits.Get(j, j + 1), 0.0);
}

// Every metallic material's change, exported and solved by GLPK, gives the pivot values that
// the command finds.
TEST_F(Commands, PivotValuesAgreeWithChangesSolvedByGlpk) {
  const auto model = Study("GRISE_VF.D");
  Charge_Run run(Sources(), *model);
  Pivot_Results r;
  ASSERT_EQ(Pivot_Values(run, r).failed, Pivot_Search::None);
  // One of these is the reference, so at least two others remain for the count checked at the end.
  ASSERT_GE(r.M, 3);
  const auto prices = Programme_Costs(*model, run.materials);
  const int n = run.materials.Count();
  Temp_Dir dir;
  run.Prepare();
  Returns_Rate rate(run.Model());
  const double r1 = rate.Initial();
  // Slot 0 stays unused so that these vectors share the 1-based numbering of the materials.
  std::vector<double> cost(static_cast<std::size_t>(r.M + 1)), dx(cost.size());
  for (int j = 1; j <= r.M; ++j) {
    // A material present in the bed is reduced, while one held at the 1e-5 floor can only be
    // increased. The sign of delta cancels in the derivative.
    const double delta = r.Piv_Lits.Get(j, 1) > 1e-5 ? -1e-6 : 1e-6;
    Vect_Reel q;
    q.SetCount(r.M);
    for (int i = 1; i <= r.M; ++i) q.Put(i, r.Piv_Lits.Get(i, 1) / (1 + delta));
    rate.Set(r1 / (1 + delta));
    // Build stops short of solving, so GLPK receives the very programme that the engine would
    // solve.
    const auto p =
        run.Build([&](const Programme_Inputs& in) { return BuildPivotProgramme(in, j, q); });
    ASSERT_NE(p, nullptr);
    const std::string file = "change_" + std::to_string(j) + ".lp";
    ASSERT_TRUE(Write_LP_File(dir.File(file), p->A, p->b, p->c, p->n_eq, p->names));
    const std::vector<double> x = Glpk_Solution(dir.Native() + file);
    // GLPK's vector is empty when it finds no optimum, so this size check also catches a failed
    // solve before x is indexed.
    ASSERT_EQ(x.size(), static_cast<std::size_t>(n + 4)) << j;
    auto derivative = [&](int m) {
      // Programme columns count from 1 and the vector from 0, hence m - 1.
      return (x[static_cast<std::size_t>(m - 1)] * (1 + delta) - r.Piv_Lits.Get(m, 1)) / delta;
    };
    const auto k = static_cast<std::size_t>(j);
    dx[k] = derivative(j);
    // Only the materials enter this cost; the four columns after them are left out.
    for (int m = 1; m <= n; ++m) cost[k] += prices->Get(m) * derivative(m);
  }
  run.Restore();
  const auto ref = static_cast<std::size_t>(r.ref);
  int checked = 0;
  for (int j = 1; j <= r.M; ++j) {
    const auto k = static_cast<std::size_t>(j);
    // The negated comparison also skips a NaN. A material whose own quantity does not move has no
    // pivot value to compare, as dx is the divisor below.
    if (j == r.ref || !(dx[k] > 1e-50)) continue;
    // With reference and material cost changes of 400 and 380, dx = 0.5 and a price of 300, the
    // value is 20 / 0.5 + 300 = 340.
    EXPECT_NEAR(r.Piv_Valeur.Get(j), (cost[ref] - cost[k]) / dx[k] + prices->Get(j), 0.01) << j;
    ++checked;
  }
  // Without this count the test could pass with every material skipped.
  EXPECT_GE(checked, 2);
}

TEST_F(Commands, AReferenceOutsideTheMetallicMaterialsIsTheLastOne) {
  // The three indices lie below the range, just past the four metallic materials, and far past
  // them.
  for (int ref : {0, 7, 99}) {
    auto model = Study("GRISE_VF.D");  // 2 scraps, 2 pig irons, then additions
    model->Set_Ref_Index(ref);
    Charge_Run run(Sources(), *model);
    Pivot_Results r;
    ASSERT_EQ(Pivot_Values(run, r).failed, Pivot_Search::None) << ref;
    EXPECT_EQ(r.ref, 4) << ref;
    EXPECT_EQ(r.Piv_Valeur.Get(4), model->Price_Data().Get(4)) << ref;
  }
}

TEST_F(Commands, AFailedReferenceSearchIsNamed) {
  auto model = Study("GRISE_VF.D");
  model->Low_Bound().Put(1, 2.0);
  Charge_Run run(Sources(), *model);
  Pivot_Results r;
  const Pivot_Outcome outcome = Pivot_Values(run, r);
  EXPECT_EQ(outcome.failed, Pivot_Search::Reference);
  // The pivot outcome wraps the outcome of the solve that failed, so the simplex code remains
  // available beside the name of the search.
  EXPECT_EQ(outcome.outcome.code, 2);
  Expect_Class_Matrices_Restored();
  EXPECT_EQ(Pivot_Failure_Caption(Pivot_Search::Reference),
            Ansi("Recherche lit de référence sans résultat"));
  EXPECT_EQ(Pivot_Failure_Caption(Pivot_Search::Practical),
            Ansi("Recherche lit de référence pratique sans résultat"));
}

TEST_F(Commands, ThePivotTracesFollowTheStudysLimits) {
  const auto model = Study("OLIGOS.D");
  Charge_Run run(Sources(), *model);
  Pivot_Results r;
  ASSERT_EQ(Pivot_Values(run, r).failed, Pivot_Search::None);
  int limits = model->Constraint_Count();
  // Each of these three general limits adds a row only when the study gives it a positive value.
  for (int i = 4; i <= 6; ++i) limits += model->Gen_Data().Get(i) > 0.0 ? 1 : 0;
  ASSERT_EQ(r.Piv_Traces.GetRows(), limits);
  // The last row is the last constraint of the study on the practical bed's iron.
  const int k = model->Constraint_Count();
  const Vect_Reel& coefs = model->Constraint_Coefs(k);
  const Name_List& names = model->Constraint_Names(k);
  double expected = 0;
  for (int t = 1; t <= names.GetCount(); ++t) {
    // A name that the thermochemical base does not know adds nothing to the sum.
    const int e = thermo.Elt_Names().Find_Name(names.Get(t), true);
    // For a limit such as Mn + 2 Si, an iron with 0.5 Mn and 2.1 Si gives 0.5 + 4.2 = 4.7.
    if (e > 0) expected += coefs.Get(t) * r.Piv_Fonte.Get(e, 1);
  }
  EXPECT_NEAR(r.Piv_Traces.Get(limits, 1), expected, 1e-15);
}

// A run keeps what its programmes share; run again after the study changed (here the
// combustion index and a price, which the kept rows and costs depend on but the returns data
// do not), it must give what a fresh run gives, bit for bit.
TEST_F(Commands, ARunAgainOnChangedDataGivesWhatAFreshRunGives) {
  const auto model = Study("GS_VC_O2.D");
  Charge_Run reused(Sources(), *model);
  // A warm start could reach the same optimum by another path and round differently, which would
  // defeat the exact comparisons below.
  reused.Set_Warm_Starts(false);
  Pivot_Results before;
  ASSERT_EQ(Pivot_Values(reused, before).failed, Pivot_Search::None);
  ASSERT_EQ(Optimal_Bed(reused).code, 0);
  const double blast_before = reused.X->Get(reused.materials.Count() + 1);

  model->Comb_Data().Put(1, model->Comb_Data().Get(1) * 0.9);
  model->Price_Data().Put(2, model->Price_Data().Get(2) * 0.8);
  Pivot_Results again, fresh;
  ASSERT_EQ(Pivot_Values(reused, again).failed, Pivot_Search::None);
  Charge_Run fresh_run(Sources(), *model);
  fresh_run.Set_Warm_Starts(false);
  ASSERT_EQ(Pivot_Values(fresh_run, fresh).failed, Pivot_Search::None);
  ASSERT_EQ(again.M, fresh.M);
  // This proves that the change moved the bed; otherwise equal results could simply be stale ones.
  EXPECT_NE(again.Piv_Lits.Get(again.M + 1, 1), before.Piv_Lits.Get(before.M + 1, 1));
  // Column 1 is the practical bed and column j + 1 the change of material j, hence M + 1 columns.
  for (int k = 1; k <= fresh.M + 1; ++k) {
    for (int i = 1; i <= fresh.Piv_Lits.GetRows(); ++i) {
      EXPECT_EQ(again.Piv_Lits.Get(i, k), fresh.Piv_Lits.Get(i, k)) << i << ", " << k;
    }
  }
  for (int j = 1; j <= fresh.M; ++j) EXPECT_EQ(again.Piv_Valeur.Get(j), fresh.Piv_Valeur.Get(j));

  ASSERT_EQ(Optimal_Bed(reused).code, 0);
  ASSERT_EQ(Optimal_Bed(fresh_run).code, 0);
  EXPECT_NE(reused.X->Get(reused.materials.Count() + 1), blast_before);
  for (int i = 1; i <= fresh_run.X->GetCount(); ++i) {
    EXPECT_EQ(reused.X->Get(i), fresh_run.X->Get(i)) << i;
  }
  EXPECT_EQ(reused.returns_value.MargRet, fresh_run.returns_value.MargRet);
  Expect_Class_Matrices_Restored();
}

// A run keeps its programmes' shared rows and costs with the study numbers they were made
// from: after any of those numbers changed, a rebuild and a pivot solve give what a fresh run
// gives, bit for bit.
TEST_F(Commands, KeptRowsAndCostsServeOnlyTheStudyNumbersTheyWereMadeFrom) {
  // Each case changes one study number alone, so a kept value that ignores that number is pinned
  // to its name in the trace.
  const struct {
    const char* what;
    void (*change)(Project_Model&);
  } changes[] = {
      {"carbon target",
       [](Project_Model& m) { m.Set_Targets(m.Carbon_Target() + 1e-3, m.Silicon_Target()); }},
      {"silicon target",
       [](Project_Model& m) { m.Set_Targets(m.Carbon_Target(), m.Silicon_Target() + 1e-3); }},
      {"combustion index",
       [](Project_Model& m) { m.Comb_Data().Put(1, m.Comb_Data().Get(1) * 0.9); }},
      {"heat losses", [](Project_Model& m) { m.Comb_Data().Put(3, m.Comb_Data().Get(3) * 1.1); }},
      {"production", [](Project_Model& m) { m.Gen_Data().Put(7, m.Gen_Data().Get(7) * 1.2); }},
      {"basicity",
       [](Project_Model& m) { m.Quality_Data().Put(1, m.Quality_Data().Get(1) + 0.1); }},
      {"price", [](Project_Model& m) { m.Price_Data().Put(2, m.Price_Data().Get(2) * 0.8); }},
      {"top gas price",
       [](Project_Model& m) {
         Vect_Reel& p = m.Price_Data();
         p.Put(p.GetCount(), p.Get(p.GetCount()) + 5.0);
       }},
  };
  for (const auto& c : changes) {
    SCOPED_TRACE(c.what);
    // A new model for every case keeps the changes from adding up.
    const auto model = Study("GS_VC_O2.D");
    Charge_Run reused(Sources(), *model);
    reused.Set_Warm_Starts(false);
    ASSERT_TRUE(reused.Prepare().Solved());
    const Solution reference = reused.Solve(BuildProgramme);
    ASSERT_TRUE(reference.outcome.Solved());
    const Vect_Reel& q = *reference.x;
    // This solve and the one before it fill what the run keeps, so that the change below has
    // something to invalidate.
    ASSERT_TRUE(reused.Solve_Pivot(1, q).outcome.Solved());

    c.change(*model);
    const auto again = reused.Rebuild(BuildProgramme);
    // Both runs get the q of the unchanged study, so any difference comes from what was kept and
    // not from the input.
    const Solution pivot_again = reused.Solve_Pivot(2, q);
    Charge_Run fresh(Sources(), *model);
    fresh.Set_Warm_Starts(false);
    ASSERT_TRUE(fresh.Prepare().Solved());
    const auto expected = fresh.Rebuild(BuildProgramme);
    const Solution pivot_expected = fresh.Solve_Pivot(2, q);
    ASSERT_TRUE(again && expected);
    Expect_Same_Programme(*again, *expected);
    // The old q may be infeasible for the changed study. That is acceptable as long as both runs
    // agree on it.
    ASSERT_EQ(pivot_again.outcome.Solved(), pivot_expected.outcome.Solved());
    EXPECT_EQ(pivot_again.c->Elements(), pivot_expected.c->Elements());
    if (pivot_expected.outcome.Solved()) {
      EXPECT_EQ(pivot_again.x->Elements(), pivot_expected.x->Elements());
    }
  }
  // The loop never calls Restore, so this checks that the matrices are back once the runs have
  // gone out of scope.
  Expect_Class_Matrices_Restored();
}

}  // namespace
}  // namespace meltora
