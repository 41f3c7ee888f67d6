/*
 * Ties the adjustable values of a charge to the rows of the programme built from it, and measures
 * how the programme reacts when one of them moves. Study_Values lists the values whose row is
 * present; the getters and setters then reach the model through one mapping from kind to vector
 * element, apart from two targets that the model holds on its own. Derivative_Of moves a value up
 * and down in the run's own model, rebuilds the programme each time and moves the value back. Rows
 * are matched by name throughout, because a rebuild may gain or lose some.
 */
#include "engine/study_values.h"

#include <algorithm>
#include <cmath>

#include "project/project_model.h"
#include "text/name_list.h"
#include "text/string_edit.h"

namespace meltora {
namespace {

constexpr double kPercentHundredth = 1e-4;  // 0.01 % as a mass fraction
constexpr double kKgPerTonne = 1e-3;        // 1 kg/tfl in t/t
constexpr double kPercent = 1e-2;           // 1 % of scrap share
constexpr double kMegajoule = 1e-3;         // the model holds the losses in GJ/tfl
constexpr double kBasicityHundredth = 1e-2;
// The step of the central differences, in user units: the programme is linear in most values
// and quadratic at most in the others, so the difference is exact up to rounding.
constexpr double kStep = 1.0;

std::string Material_Name(const Charge_Run& run, int m) {
  return Trimmed(static_cast<const Name_List&>(run.materials.compositions->Attached()).Get(m));
}

}  // namespace

// The result is 1-based, as the Get calls on A and b expect, which leaves 0 free to mean that no
// row has this name. With duplicate names the first row wins.
int Row_Of(const Charge_Programme& p, const std::string& name) {
  const auto& rows = p.names.rows;
  const auto it = std::find(rows.begin(), rows.end(), name);
  return it == rows.end() ? 0 : static_cast<int>(it - rows.begin()) + 1;
}

std::vector<Study_Value> Study_Values(const Charge_Run& run, const Charge_Programme& p) {
  std::vector<Study_Value> values;
  const auto add = [&](Value_Kind kind, int index, const std::string& row, Value_Sense sense,
                       double unit) {
    // A value without a row in p has nothing to act on, so it is left out before the model is
    // read.
    if (Row_Of(p, row) == 0) return;
    Study_Value v{kind, index, row, sense, unit, 0.0};
    v.value = Get_Value(run, v);
    values.push_back(v);
  };
  add(Value_Kind::Losses, 0, "bilan_pertes", Value_Sense::Target, kMegajoule);
  add(Value_Kind::Carbon, 0, "carbone", Value_Sense::Target, kPercentHundredth);
  add(Value_Kind::Silicon, 0, "silicium", Value_Sense::Target, kPercentHundredth);
  add(Value_Kind::Basicity, 0, "basicite", Value_Sense::Target, kBasicityHundredth);
  add(Value_Kind::Slag_Min, 0, "laitier", Value_Sense::Lower, kKgPerTonne);
  add(Value_Kind::Scrap_Max, 0, "ferrailles_maxi", Value_Sense::Upper, kPercent);
  add(Value_Kind::Scrap_Min, 0, "ferrailles_mini", Value_Sense::Lower, kPercent);
  add(Value_Kind::Mn_Equivalent, 0, "Mn_equivalent", Value_Sense::Upper, kPercentHundredth);
  add(Value_Kind::Sn_Equivalent, 0, "Sn_equivalent", Value_Sense::Upper, kPercentHundredth);
  add(Value_Kind::Minor_Elements, 0, "oligoelements", Value_Sense::Upper, kPercentHundredth);
  for (int k = 1; k <= run.Model().Constraint_Count(); ++k) {
    add(Value_Kind::Constraint, k, "contrainte_" + std::to_string(k), Value_Sense::Upper,
        kPercentHundredth);
  }
  for (int m = 1; m <= run.materials.Count(); ++m) {
    const std::string name = Material_Name(run, m);
    add(Value_Kind::Material_Min, m, "mini_" + name, Value_Sense::Lower, kKgPerTonne);
    add(Value_Kind::Material_Max, m, "maxi_" + name, Value_Sense::Upper, kKgPerTonne);
  }
  // Values come out in the row order of p. Row_Of cannot give 0 here, since add has dropped the
  // values without a row.
  std::sort(values.begin(), values.end(), [&](const Study_Value& a, const Study_Value& b) {
    return Row_Of(p, a.row) < Row_Of(p, b.row);
  });
  return values;
}

namespace {

// Where the model holds a value: a vector and its element (none for the two targets, which the
// model keeps apart).
struct Slot {
  // Null for the two targets, so callers must deal with those kinds before using the slot.
  const Vect_Reel* vector = nullptr;
  int element = 0;
};

Slot Slot_Of(const Charge_Run& run, const Study_Value& v) {
  const Project_Model& model = run.Model();
  switch (v.kind) {
    case Value_Kind::Carbon:
    case Value_Kind::Silicon:
      return {};
    case Value_Kind::Losses:
      return {&model.Comb_Data(), 3};
    case Value_Kind::Basicity:
      return {&model.Quality_Data(), 1};
    case Value_Kind::Slag_Min:
      return {&model.Quality_Data(), 2};
    case Value_Kind::Scrap_Max:
      return {&model.Gen_Data(), 2};
    case Value_Kind::Scrap_Min:
      return {&model.Gen_Data(), 3};
    case Value_Kind::Mn_Equivalent:
      return {&model.Gen_Data(), 4};
    case Value_Kind::Sn_Equivalent:
      return {&model.Gen_Data(), 5};
    case Value_Kind::Minor_Elements:
      return {&model.Gen_Data(), 6};
    case Value_Kind::Constraint: {
      const Vect_Reel& coefs = model.Constraint_Coefs(v.index);
      // Elements count from 1, so the count is also the place of the last element: with 5
      // elements, 1 to 4 are coefficients and 5 is the bound.
      return {&coefs, coefs.GetCount()};  // the bound follows the coefficients
    }
    case Value_Kind::Material_Min:
      return {&model.Low_Bound(), Study_Place(run.materials, v.index)};
    case Value_Kind::Material_Max:
      return {&model.High_Bound(), Study_Place(run.materials, v.index)};
  }
  return {};
}

}  // namespace

double Get_Value(const Charge_Run& run, const Study_Value& v) {
  if (v.kind == Value_Kind::Carbon) return run.Model().Carbon_Target();
  if (v.kind == Value_Kind::Silicon) return run.Model().Silicon_Target();
  const Slot slot = Slot_Of(run, v);
  return slot.vector->Get(slot.element);
}

void Set_Value(Charge_Run& run, const Study_Value& v, double x) {
  Project_Model& model = run.Model();
  // Set_Targets takes both targets at once, so the other one is read and passed back unchanged.
  if (v.kind == Value_Kind::Carbon) return model.Set_Targets(x, model.Silicon_Target());
  if (v.kind == Value_Kind::Silicon) return model.Set_Targets(model.Carbon_Target(), x);
  const Slot slot = Slot_Of(run, v);
  // The slot is one of the model's own vectors, which run.Model() lets change.
  const_cast<Vect_Reel*>(slot.vector)->Put(slot.element, x);
}

// A quantity counts as fixed when its two bounds lie closer than kMaximumMargin. Only the lower
// bound answers true, so it is the one that carries the pair along.
bool Fixed_Quantity(const Charge_Run& run, const Study_Value& v) {
  if (v.kind != Value_Kind::Material_Min) return false;
  const int s = Study_Place(run.materials, v.index);
  return std::fabs(run.Model().High_Bound().Get(s) - run.Model().Low_Bound().Get(s)) <
         kMaximumMargin;
}

void Move_Value(Charge_Run& run, const Study_Value& v, double x) {
  if (Fixed_Quantity(run, v)) {
    Vect_Reel& high = run.Model().High_Bound();
    const int s = Study_Place(run.materials, v.index);
    // The upper bound shifts by the same amount as the lower, which keeps their gap: with both at
    // 0.100 and x = 0.101, both end at 0.101. This must come before Set_Value, because the shift
    // is measured from the old lower bound.
    high.Put(s, high.Get(s) + x - Get_Value(run, v));
  }
  Set_Value(run, v, x);
}

// Gives the change of b, A and c per user unit of v, in the rows and columns of p. The model must
// still be in the state p was built from, since p stands in for a side that lacks a row. Columns
// are compared by position, so the rebuilds must keep their number and order.
Programme_Derivative Derivative_Of(Charge_Run& run, const Charge_Programme& p, const Study_Value& v,
                                   const Charge_Run::Build_Function& build) {
  const int rows = p.A.GetRows();
  const int cols = p.A.GetCols();
  Programme_Derivative d;
  d.db.assign(static_cast<std::size_t>(rows), 0.0);
  d.dA.assign(static_cast<std::size_t>(rows), std::vector<double>(static_cast<std::size_t>(cols)));
  d.dc.assign(static_cast<std::size_t>(cols), 0.0);
  const double x0 = Get_Value(run, v);
  const double h = kStep * v.unit;
  Move_Value(run, v, x0 + h);
  const auto up = run.Rebuild(build);
  Move_Value(run, v, x0 - h);
  const auto down = run.Rebuild(build);
  // Moved back before the results are tested, so that a failed rebuild also leaves the model at
  // its starting value.
  Move_Value(run, v, x0);
  // When either rebuild gives nothing, the derivative keeps its full size and stays all zero.
  if (!up || !down) return d;
  // Only the rows of p are visited; a row that appears solely in a rebuild has no place in the
  // result.
  for (int i = 1; i <= rows; ++i) {
    const std::string& name = p.names.rows[static_cast<std::size_t>(i - 1)];
    const int iu = Row_Of(*up, name);
    const int id = Row_Of(*down, name);
    // A row that only one side has (a limit at its threshold) differs from the programme
    // itself over one step.
    const Charge_Programme& pu = iu != 0 ? *up : p;
    const Charge_Programme& pd = id != 0 ? *down : p;
    const int ru = iu != 0 ? iu : i;
    const int rd = id != 0 ? id : i;
    const double steps = (iu != 0 ? 1.0 : 0.0) + (id != 0 ? 1.0 : 0.0);
    // A row missing on both sides keeps its zeros, and k below is spared a division by zero.
    if (steps == 0.0) continue;
    // Divides by the distance really covered, in user units. With a unit of 1e-4, bounds of 0.0300
    // above and 0.0298 below give 0.5 × 0.0002 = 0.0001; if the upper side lacks the row, p
    // supplies 0.0299 and k is 1, which again gives 0.0001.
    const double k = v.unit / (steps * h);
    d.db[static_cast<std::size_t>(i - 1)] = k * (pu.b.Get(ru) - pd.b.Get(rd));
    for (int j = 1; j <= cols; ++j) {
      d.dA[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j - 1)] =
          k * (pu.A.Get(ru, j) - pd.A.Get(rd, j));
    }
  }
  for (int j = 1; j <= cols; ++j) {
    // Costs belong to columns, not to named rows, so both sides are used and the distance is
    // always 2h.
    d.dc[static_cast<std::size_t>(j - 1)] = v.unit / (2.0 * h) * (up->c.Get(j) - down->c.Get(j));
  }
  return d;
}

}  // namespace meltora
