#include "engine/no_bed.h"

#include <algorithm>
#include <cmath>

#include "engine/simplexe.h"

namespace meltora {
namespace {

// A change below this many user units is none.
constexpr double kNoChange = 1e-6;
// The basicity row gives way by 1 kg/tfl of oxide; what that means as an index is read from
// the bed that results.
constexpr double kOxideUnit = 1e-3;
// A target named with the limits it conflicts with can reconcile them alone by at most this
// share of its value.
constexpr double kReconcilingShare = 0.5;

// The columns through which a value gives way: one per direction its sense allows, each
// moving the right-hand sides as one user unit of the value moves them.
struct Give_Way {
  Study_Value value;
  std::vector<std::vector<double>> columns;  // entries per row of the programme
  std::vector<double> signs;                 // +1 up, -1 down, per column
};

Give_Way Give_Way_Of(Charge_Run& run, const Charge_Programme& p, const Study_Value& v,
                     const Charge_Run::Build_Function& build) {
  Give_Way g{v, {}, {}};
  std::vector<double> db;
  if (v.kind == Value_Kind::Basicity) {
    db.assign(static_cast<std::size_t>(p.A.GetRows()), 0.0);
    db[static_cast<std::size_t>(Row_Of(p, v.row) - 1)] = kOxideUnit;
  } else {
    db = Derivative_Of(run, p, v, build).db;
  }
  const bool moves = std::any_of(db.begin(), db.end(), [](double e) { return e != 0.0; });
  if (!moves) return g;
  for (const double s : {1.0, -1.0}) {
    if (v.sense == Value_Sense::Upper && s < 0.0) continue;
    if (v.sense == Value_Sense::Lower && s > 0.0) continue;
    std::vector<double> column(db.size());
    for (std::size_t i = 0; i < db.size(); ++i) column[i] = -s * db[i];
    g.columns.push_back(std::move(column));
    g.signs.push_back(s);
  }
  return g;
}

struct Elastic_Result {
  std::int16_t code = 0;
  std::vector<double> x;  // the programme's columns, then the give-way columns
};

// p with the give-way columns of `free` appended; each costs `cost` per user unit, or
// costs[k] for free[k] when costs are given.
Elastic_Result Solve_Elastic(const Charge_Programme& p, const std::vector<const Give_Way*>& free,
                             double cost, const std::vector<double>& costs = {}) {
  Mat_Reel A;
  A.Assign(p.A);
  Vect_Reel c;  // the bed's own costs play no part
  c.SetCount(p.c.GetCount());
  for (std::size_t k = 0; k < free.size(); ++k) {
    const Give_Way* g = free[k];
    for (const auto& column : g->columns) {
      auto* col = new Vect_Reel();
      col->SetCount(A.GetRows());
      for (int i = 1; i <= A.GetRows(); ++i) col->Put(i, column[static_cast<std::size_t>(i - 1)]);
      A.InsertColumn(A.GetCols() + 1, col);
      c.Insert(c.GetCount() + 1, costs.empty() ? cost : costs[k]);
    }
  }
  Vect_Reel b;
  b.Assign(p.b);
  Elastic_Result r;
  const auto x = Simplexe(A, c, b, p.n_eq, r.code, true);
  r.x = x->Elements();
  return r;
}

std::vector<const Give_Way*> Pointers(const std::vector<Give_Way>& all) {
  std::vector<const Give_Way*> out;
  for (const Give_Way& g : all) {
    if (!g.columns.empty()) out.push_back(&g);
  }
  return out;
}

// The change of each value in the elastic optimum, in user units and in its own sign.
std::vector<double> Changes(const Charge_Programme& p, const std::vector<const Give_Way*>& free,
                            const std::vector<double>& x) {
  std::vector<double> amounts;
  std::size_t k = static_cast<std::size_t>(p.A.GetCols());
  for (const Give_Way* g : free) {
    double amount = 0.0;
    for (const double s : g->signs) amount += s * x[k++];
    amounts.push_back(amount);
  }
  return amounts;
}

// The basicity that the relaxed bed gives, as a change of the study's index in user units.
double Reached_Basicity_Change(const Charge_Run& run, const Charge_Programme& p,
                               const std::vector<double>& x, const Study_Value& v) {
  Vect_Reel bed;
  bed.SetCount(p.A.GetCols());
  for (int j = 1; j <= bed.GetCount(); ++j) bed.Put(j, x[static_cast<std::size_t>(j - 1)]);
  Bed_Results results;
  Calc_Results(run.Results_Inputs(), bed, results);
  return (results.Basicity - v.value) / v.unit;
}

bool Is_Target(Value_Kind kind) {
  return kind == Value_Kind::Carbon || kind == Value_Kind::Silicon || kind == Value_Kind::Losses ||
         kind == Value_Kind::Basicity;
}

}  // namespace

bool Feasible_With(Charge_Run& run, const Charge_Programme& p, const std::vector<Study_Value>& free,
                   const Charge_Run::Build_Function& build) {
  std::vector<Give_Way> ways;
  for (const Study_Value& v : free) ways.push_back(Give_Way_Of(run, p, v, build));
  return Solve_Elastic(p, Pointers(ways), 0.0).code == kSimplexOptimal;
}

No_Bed_Explanation Explain_No_Bed(Charge_Run& run, const Charge_Run::Build_Function& build) {
  No_Bed_Explanation e;
  const auto p = run.Rebuild(build);
  if (!p) return e;
  std::vector<Give_Way> ways;
  for (const Study_Value& v : Study_Values(run, *p)) ways.push_back(Give_Way_Of(run, *p, v, build));
  const std::vector<const Give_Way*> all = Pointers(ways);
  const Elastic_Result elastic = Solve_Elastic(*p, all, 1.0);
  e.elastic_code = elastic.code;
  if (elastic.code != kSimplexOptimal) return e;
  e.explained = true;
  std::vector<double> amounts = Changes(*p, all, elastic.x);
  for (std::size_t k = 0; k < all.size(); ++k) {
    if (all[k]->value.kind == Value_Kind::Basicity) {
      amounts[k] = Reached_Basicity_Change(run, *p, elastic.x, all[k]->value);
    }
  }
  std::vector<bool> changed(all.size());
  for (std::size_t k = 0; k < all.size(); ++k) {
    changed[k] = std::fabs(amounts[k]) > kNoChange;
    if (changed[k]) e.changes.push_back({all[k]->value, amounts[k]});
  }

  // Deletion filter: a value leaves the hard set when the others still conflict. The targets
  // of the iron and of the furnace that the elastic optimum kept stay in the background, like
  // the balances, unless the limits alone do not conflict; unchanged limits are tried before
  // changed ones, so that the set keeps the values the elastic optimum moved.
  std::vector<bool> hard(all.size(), true);
  const auto feasible_without_hard = [&] {
    std::vector<const Give_Way*> free;
    for (std::size_t k = 0; k < all.size(); ++k) {
      if (!hard[k]) free.push_back(all[k]);
    }
    return Solve_Elastic(*p, free, 0.0).code == kSimplexOptimal;
  };
  std::vector<bool> background(all.size());
  for (std::size_t k = 0; k < all.size(); ++k) {
    background[k] = !changed[k] && Is_Target(all[k]->value.kind);
  }
  const auto filter = [&](bool over_background) {
    for (const bool pass_changed : {false, true}) {
      for (std::size_t k = 0; k < all.size(); ++k) {
        if (changed[k] != pass_changed || background[k] != over_background) continue;
        hard[k] = false;
        if (feasible_without_hard()) hard[k] = true;
      }
    }
  };
  filter(false);
  bool limits_conflict = false;
  for (std::size_t k = 0; k < all.size(); ++k) limits_conflict |= hard[k] && !background[k];
  if (!limits_conflict) {
    // The targets conflict among themselves: they are filtered too.
    filter(true);
    std::fill(background.begin(), background.end(), false);
  } else {
    // A target held in the background is named with the limits when giving way alone, by at
    // most half its value, would reconcile them.
    for (std::size_t t = 0; t < all.size(); ++t) {
      if (!background[t]) continue;
      std::vector<const Give_Way*> free{all[t]};
      std::vector<double> costs{1.0};
      for (std::size_t k = 0; k < all.size(); ++k) {
        if (!hard[k]) {
          free.push_back(all[k]);
          costs.push_back(0.0);
        }
      }
      const Elastic_Result alone = Solve_Elastic(*p, free, 0.0, costs);
      if (alone.code != kSimplexOptimal) continue;
      const Study_Value& v = all[t]->value;
      const double amount = v.kind == Value_Kind::Basicity
                                ? Reached_Basicity_Change(run, *p, alone.x, v)
                                : Changes(*p, free, alone.x)[0];
      const double change = std::fabs(amount) * v.unit;
      if (change <= kReconcilingShare * std::fabs(v.value)) background[t] = false;
    }
  }
  for (std::size_t k = 0; k < all.size(); ++k) {
    if (hard[k] && !background[k]) e.conflict.push_back(all[k]->value);
  }
  return e;
}

}  // namespace meltora
