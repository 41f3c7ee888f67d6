/*
 * Values each metallic material by disturbing a practical bed slightly and letting one material at
 * a time absorb the change. Pivot_Values solves the full programme, raises the metallic amounts to
 * a small floor and solves the pivot programme from there. That bed fills column 1 of the tables,
 * and each later column holds the derivatives of one further pivot solve. Column 1 must be stored
 * first, since the scaled amounts and the derivatives are both taken from it; the prices are
 * derived once the columns are complete.
 */
#include "engine/pivot_values.h"

#include <algorithm>

#include "engine/charge_run.h"
#include "engine/study_values.h"
#include "materials/element_groups.h"
#include "platform/encoding.h"
#include "project/project_model.h"
#include "text/name_list.h"
#include "thermo/thermo_base.h"

namespace meltora {
namespace {

constexpr double kPresent = 1e-5;  // a material above this is in the bed
constexpr double kChange = 1e-6;   // relative change of the bed
constexpr double kNoDerivative = 1e-50;

// The reference material's place in the run: the material at the study's Ref_Index, or the
// last metallic material when that is not a metallic material of the run.
int Run_Reference(const Charge_Run& run, int M) {
  // Only the first M places are searched, so a reference that is an addition also falls back to M.
  // With no metallic material the result is 0, which Values rules out before using it.
  const int ref = run.Model().Ref_Index();
  for (int m = 1; m <= M; ++m) {
    if (Study_Place(run.materials, m) == ref) return m;
  }
  return M;
}

// One row per limit the study sets: the Mn and Sn equivalents, the minor elements, then each
// constraint.
class Trace_Rows {
 public:
  explicit Trace_Rows(const Charge_Run& run) : run_(run) {}

  // Must count exactly the rows Fill writes, under the same tests: entries 4 and 6 positive with
  // two constraints make four rows.
  int Count() const {
    const Vect_Reel& gen = run_.Model().Gen_Data();
    int t = run_.Model().Constraint_Count();
    for (int i = 4; i <= 6; ++i) t += gen.Get(i) > 0.0 ? 1 : 0;
    return t;
  }

  void Fill(const Vect_Reel& P, Mat_Reel& traces, int k) const {
    const Project_Model& model = run_.Model();
    const Vect_Reel& gen = model.Gen_Data();
    const Name_List& elements = run_.Thermo().Elt_Names();
    const Bed_Positions& p = run_.Positions();
    int r = 0;
    if (gen.Get(4) > 0.0) {
      traces.Put(++r, k, Equivalent_Index(Mn_Equivalent(), Mn_Equivalent_Coefs(), elements, P));
    }
    if (gen.Get(5) > 0.0) {
      traces.Put(++r, k, Equivalent_Index(Sn_Equivalent(), Sn_Equivalent_Coefs(), elements, P));
    }
    if (gen.Get(6) > 0.0) {
      // The share left beside Fe, C and Si: 0.94, 0.035 and 0.02 leave 0.005. The formula also
      // suits a derivative column, because a composition that sums to 1 has derivatives that sum
      // to ((1 + delta) - 1) / delta = 1.
      traces.Put(++r, k, 1.0 - P.Get(p.Fe) - P.Get(p.C) - P.Get(p.Si));
    }
    for (int c = 1; c <= model.Constraint_Count(); ++c) {
      traces.Put(
          ++r, k,
          Equivalent_Index(model.Constraint_Names(c), model.Constraint_Coefs(c), elements, P));
    }
  }

 private:
  const Charge_Run& run_;
};

class Pivot_Table {
 public:
  // To be built after the run is prepared, because the tables are sized from its materials. The
  // prices are taken once here and serve both the costs and the pivot values.
  Pivot_Table(Charge_Run& run, Pivot_Results& out)
      : run_(run), out_(out), traces_(run), prices_(Programme_Costs(run.Model(), run.materials)) {
    const int M = run.Metallic_Count();
    out.M = M;
    out.ref = Run_Reference(run, M);
    out.Piv_Lits.SetSize(run.materials.Count() + 4, M + 1);
    out.Piv_Fonte.SetSize(run.Thermo().Elt_Count(), M + 1);
    out.Piv_Cout.SetCount(M + 1);
    out.Piv_Traces.SetSize(traces_.Count(), M + 1);
    out.Piv_Traces.GetStatus();  // no row without limits
    out.Piv_Valeur.SetCount(M);
    out.Piv_Ecart.SetCount(M);
  }

  // Column k: a bed and its iron composition.
  void Store(int k, const Vect_Reel& bed, const Vect_Reel& P) {
    for (int i = 1; i <= out_.Piv_Lits.GetRows(); ++i) out_.Piv_Lits.Put(i, k, bed.Get(i));
    for (int e = 1; e <= out_.Piv_Fonte.GetRows(); ++e) out_.Piv_Fonte.Put(e, k, P.Get(e));
    // Only the materials are costed, without blast or gases. The sum is linear, so for a
    // derivative column it gives the derivative of the cost.
    out_.Piv_Cout.Put(k, Dot(run_.materials.Count(), *prices_, bed));
    if (out_.Piv_Traces.GetCols() == out_.M + 1) traces_.Fill(P, out_.Piv_Traces, k);
  }

  void Values() {
    if (out_.M == 0) return;
    const int ref = out_.ref;
    out_.Piv_Valeur.Put(ref, prices_->Get(ref));
    out_.Piv_Ecart.Put(ref, 0.0);
    // Without the reference's own change there is no cost to compare the others with.
    if (!(out_.Piv_Lits.Get(ref, ref + 1) > kNoDerivative)) return;
    for (int j = 1; j <= out_.M; ++j) {
      const double dx = out_.Piv_Lits.Get(j, j + 1);
      if (j == ref || !(dx > kNoDerivative)) continue;
      // The price of j at which its change would cost the same as the reference's. With costs of
      // 210 for the reference and 216 for j, dx = 1.2 and a price of 180, the value is 180 - 6 /
      // 1.2 = 175; at that price j's change costs 216 - 5 × 1.2 = 210.
      const double value =
          (out_.Piv_Cout.Get(ref + 1) - out_.Piv_Cout.Get(j + 1)) / dx + prices_->Get(j);
      out_.Piv_Valeur.Put(j, value);
      out_.Piv_Ecart.Put(j, value - out_.Piv_Valeur.Get(ref));
    }
  }

 private:
  Charge_Run& run_;
  Pivot_Results& out_;
  Trace_Rows traces_;
  std::unique_ptr<Vect_Reel> prices_;
};

Pivot_Outcome Failed(Pivot_Search search, const Run_Outcome& outcome) {
  return {search, outcome};
}

// The iron composition of a solution at the study's current returns rate.
void Iron_Of(const Charge_Run& run, const Vect_Reel& x, Bed_Results& r) {
  Calc_Fonte(run.Results_Inputs(), x, r);
}

// (v[i] × (1 + delta) − ref(i)) / delta, element by element.
std::unique_ptr<Vect_Reel> Derivative(const Vect_Reel& v, const Mat_Reel& ref_table, double delta) {
  // Multiplying by 1 + delta undoes the scaling of the solve, so an amount that stayed at ref / (1
  // + delta) gives 0 and only real shifts remain. With ref 0.5 and delta 1e-6, a solved 0.5000005
  // gives about 1.
  auto d = std::make_unique<Vect_Reel>();
  d->SetCount(v.GetCount());
  for (int i = 1; i <= v.GetCount(); ++i) {
    d->Put(i, (v.Get(i) * (1.0 + delta) - ref_table.Get(i, 1)) / delta);
  }
  return d;
}

}  // namespace

std::string Pivot_Failure_Caption(Pivot_Search search) {
  return search == Pivot_Search::Practical
             ? Ansi("Recherche lit de référence pratique sans résultat")
             : Ansi("Recherche lit de référence sans résultat");
}

// The study's values whose rows the full programme has and the pivot programme has not.
std::vector<Study_Value> Left_Out(Charge_Run& run) {
  // Only the presence of rows is compared, so the pivot programme is built with position 0 and
  // placeholder amounts. If either programme cannot be built the list stays empty.
  std::vector<Study_Value> out;
  const auto full = run.Rebuild(BuildProgramme);
  Vect_Reel none;
  none.SetCount(run.Metallic_Count());
  const auto pivot =
      run.Rebuild([&none](const Programme_Inputs& in) { return BuildPivotProgramme(in, 0, none); });
  if (!full || !pivot) return out;
  for (const Study_Value& v : Study_Values(run, *full)) {
    if (Row_Of(*pivot, v.row) == 0) out.push_back(v);
  }
  return out;
}

Pivot_Outcome Pivot_Values(Charge_Run& run, Pivot_Results& out, Bed_Insight* insight) {
  const Restore_On_Exit restore(run);
  if (const Run_Outcome prepared = run.Prepare(); !prepared.Solved()) {
    return Failed(Pivot_Search::Reference, prepared);
  }
  Returns_Rate rate(run.Model());
  const double r1 = rate.Initial();
  Pivot_Table table(run, out);
  const int M = out.M;

  Solution s = run.Solve(BuildProgramme);
  if (!s.outcome.Solved()) {
    Explain_Failure(run, s.outcome, insight);
    return Failed(Pivot_Search::Reference, s.outcome);
  }
  // Taken before the amounts are raised below, which changes this same solution in place.
  out.reference = Sensitivity_Of(run, *s.x, BuildProgramme);
  out.left_out = Left_Out(run);
  // Refers into s, so it must not be used once the next solve has replaced s.
  Vect_Reel& bed = *s.x;
  // The first entry above the threshold in the whole bed, not just among the metallic materials; 0
  // if there is none.
  int k0 = 0;
  for (int j = 1; j <= bed.GetCount() && k0 == 0; ++j) {
    if (bed.Get(j) > kPresent) k0 = j;
  }
  for (int i = 1; i <= M; ++i) {
    if (bed.Get(i) < kPresent) bed.Put(i, kPresent);
  }

  s = run.Solve_Pivot(k0, bed);
  if (!s.outcome.Solved()) return Failed(Pivot_Search::Practical, s.outcome);
  Bed_Results iron;
  Iron_Of(run, *s.x, iron);
  table.Store(1, *s.x, iron.P);

  Vect_Reel q;
  q.SetCount(M);
  for (int j = 1; j <= M; ++j) {
    // A material present in the bed gets a negative delta: the other amounts are scaled up and it
    // gives way. One at the floor gets a positive delta, so it grows to fill the gap instead of
    // being pushed below the floor.
    const double delta = out.Piv_Lits.Get(j, 1) > kPresent ? -kChange : kChange;
    for (int i = 1; i <= M; ++i) q.Put(i, out.Piv_Lits.Get(i, 1) / (1.0 + delta));
    // The returns rate is scaled like the amounts, so that it too is unchanged once multiplied
    // back by 1 + delta.
    rate.Set(r1 / (1.0 + delta));
    Solution change = run.Solve_Pivot(j, q);
    if (change.outcome.Solved()) {
      Iron_Of(run, *change.x, iron);
      table.Store(j + 1, *Derivative(*change.x, out.Piv_Lits, delta),
                  *Derivative(iron.P, out.Piv_Fonte, delta));
    } else {
      // Store reads this vector as a bed and as a composition, hence the longer of the two
      // lengths. The zero derivative makes Values pass over the material.
      Vect_Reel zeros;
      zeros.SetCount(std::max<int>(out.Piv_Lits.GetRows(), out.Piv_Fonte.GetRows()));
      table.Store(j + 1, zeros, zeros);
    }
  }
  rate.Set(r1);
  table.Values();
  return {};
}

}  // namespace meltora
