#include "engine/optimal_bed.h"

#include "engine/charge_run.h"

namespace meltora {
namespace {

// Materials, blast, CO and CO2; the heat losses cost nothing.
double Bed_Cost(const Charge_Run& run, const Solution& s) {
  return Dot(run.materials.Count() + 3, *s.c, *s.x);
}

}  // namespace

Run_Outcome Optimal_Bed(Charge_Run& run) {
  const Restore_On_Exit restore(run);
  if (Run_Outcome prepared = run.Prepare(); !prepared.Solved()) return prepared;
  Returns_Rate rate(run.Model());
  const double r1 = rate.Initial();
  Returns_Value& v = run.returns_value;
  v = {};
  run.X.reset();
  run.c.reset();

  rate.Set(r1 + kReturnsStep);
  Solution s = run.Solve(BuildProgramme);
  if (!s.outcome.Solved()) return s.outcome;
  v.z1 = Bed_Cost(run, s);

  rate.Set(0.0);
  s = run.Solve(BuildProgramme);
  if (!s.outcome.Solved()) return s.outcome;
  v.z2 = Bed_Cost(run, s);

  rate.Set(r1);
  if (r1 != 0.0) {
    s = run.Solve(BuildProgramme);
    if (!s.outcome.Solved()) return s.outcome;
  }
  v.z3 = Bed_Cost(run, s);
  v.MargRet = (v.z3 - v.z1) / kReturnsStep;
  v.AvgRet = r1 > 0.0 ? (v.z2 - v.z3) / r1 : v.MargRet;
  run.X = std::move(s.x);
  run.c = std::move(s.c);
  Calc_Results(run.Results_Inputs(), *run.X, run.results);
  return s.outcome;
}

}  // namespace meltora
