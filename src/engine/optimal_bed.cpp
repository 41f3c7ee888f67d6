/*
 * Solves the programme at a slightly raised returns rate, then at none, then at the study's own,
 * and reads the value of the returns from the three bed costs. The study's rate comes last, so the
 * solution left in run belongs to it. A solve that fails ends the sequence through one shared
 * path, which may attach an explanation.
 */
#include "engine/optimal_bed.h"

#include "engine/charge_run.h"
#include "engine/simplexe.h"
#include "project/project_model.h"

namespace meltora {
namespace {

// Materials, blast, CO and CO2; the heat losses cost nothing.
double Bed_Cost(const Charge_Run& run, const Solution& s) {
  return Dot(run.materials.Count() + 3, *s.c, *s.x);
}

}  // namespace

void Explain_Failure(Charge_Run& run, const Run_Outcome& outcome, Bed_Insight* insight) {
  if (insight == nullptr || outcome.returns_diverge || outcome.code != kSimplexInfeasible) return;
  insight->explanation = Explain_No_Bed(run, BuildProgramme);
}

Run_Outcome Optimal_Bed(Charge_Run& run, Bed_Insight* insight) {
  const Restore_On_Exit restore(run);
  if (Run_Outcome prepared = run.Prepare(); !prepared.Solved()) return prepared;
  Returns_Rate rate(run.Model());
  const double r1 = rate.Initial();
  Returns_Value& v = run.returns_value;
  v = {};
  run.X.reset();
  run.c.reset();

  // A failure is explained at the returns rate of the solve that failed; the first one is
  // explained at the study's own rate.
  const auto failed = [&](const Run_Outcome& outcome) {
    // Read before the rate is put back: a zero rate means the solve without returns only when the
    // study's own rate is not zero.
    const bool without_returns = run.Model().Return_Data().Get(1) == 0.0 && r1 != 0.0;
    if (!without_returns) rate.Set(r1);
    Explain_Failure(run, outcome, insight);
    if (insight != nullptr && insight->explanation) {
      insight->explanation->without_returns = without_returns;
    }
    return outcome;
  };
  rate.Set(r1 + kReturnsStep);
  Solution s = run.Solve(BuildProgramme);
  if (!s.outcome.Solved()) return failed(s.outcome);
  v.z1 = Bed_Cost(run, s);

  rate.Set(0.0);
  s = run.Solve(BuildProgramme);
  if (!s.outcome.Solved()) return failed(s.outcome);
  v.z2 = Bed_Cost(run, s);

  rate.Set(r1);
  // With r1 at 0 the solve just made is already the study's own, so s is kept and z3 equals z2.
  if (r1 != 0.0) {
    s = run.Solve(BuildProgramme);
    if (!s.outcome.Solved()) return failed(s.outcome);
  }
  if (insight != nullptr && insight->want_sensitivity) {
    insight->sensitivity = Sensitivity_Of(run, *s.x, BuildProgramme);
  }
  v.z3 = Bed_Cost(run, s);
  v.MargRet = (v.z3 - v.z1) / kReturnsStep;
  // Both values are cost saved per unit of returns: r1 = 0.05, z2 = 110 and z3 = 100 give an
  // average of 10 / 0.05 = 200.
  v.AvgRet = r1 > 0.0 ? (v.z2 - v.z3) / r1 : v.MargRet;
  run.X = std::move(s.x);
  run.c = std::move(s.c);
  Calc_Results(run.Results_Inputs(), *run.X, run.results);
  return s.outcome;
}

}  // namespace meltora
