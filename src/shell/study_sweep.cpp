/*
 * Computes a study's bed at each value of a range, then narrows down where the bed changes.
 * Sweep_Study reads the text once to check it and to find the swept material's place; Sweep_Models
 * then reads it again for each value, so that runs side by side never share a model. Beds come
 * back in the order of the values, and points, intervals and beds are matched by index throughout.
 * Locate_Changes takes the neighbouring points whose beds differ and halves those intervals
 * together, one batch of runs per halving.
 */
#include "shell/study_sweep.h"

#include <cmath>
#include <memory>

#include "platform/encoding.h"
#include "project/project_model.h"
#include "project/project_reader.h"
#include "text/line_list.h"
#include "text/name_list.h"
#include "text/string_edit.h"

namespace meltora {
namespace {

constexpr double kSameQuantity = 0.05;  // kg per tonne of iron
constexpr int kLocatingSteps = 10;      // halvings of a step: a thousandth of it

// Keeps references to the factory, text and names, which must outlive it. The place is the
// material's 1-based position among the preselected names, and is read for a price sweep only.
class Sweep_Models {
 public:
  Sweep_Models(Obj_Factory& factory, const Line_List& text, const Base_Names& names,
               Sweep_Kind kind, int place)
      : factory_(factory), text_(text), names_(names), kind_(kind), place_(place) {}

  // The beds of the study with the swept value at each of values.
  std::vector<Study_Bed> Beds(Study_Runs& runs, const std::vector<double>& values) {
    // Owns the models until Run returns; the raw pointers stay good while the vector grows, as
    // each model has its own allocation.
    std::vector<std::unique_ptr<Project_Model>> models;
    std::vector<Project_Model*> pointers;
    for (double v : values) {
      bool ok = false;
      models.push_back(MD(&factory_, text_, names_, ok));
      // The null pointer still takes its slot, so that beds[i] goes on answering values[i].
      if (!ok) models.back().reset();  // the same text read well once: not expected
      if (models.back()) Set(*models.back(), v);
      pointers.push_back(models.back().get());
    }
    return runs.Run(pointers);
  }

 private:
  void Set(Project_Model& model, double v) const {
    switch (kind_) {
      case Sweep_Kind::Price:
        model.Price_Data().Put(place_, v);
        break;
      case Sweep_Kind::Carbon:
        // Targets are swept in % but set as fractions: 3.5 is put as 0.035. The other target is
        // passed back unchanged, as both are set in one call.
        model.Set_Targets(v / 100.0, model.Silicon_Target());
        break;
      case Sweep_Kind::Silicon:
        model.Set_Targets(model.Carbon_Target(), v / 100.0);
        break;
    }
  }

  Obj_Factory& factory_;
  const Line_List& text_;
  const Base_Names& names_;
  Sweep_Kind kind_;
  int place_;
};

// Halves every interval whose ends differ, all of them at once, until each is a thousandth
// of the step; the left end keeps the bed before the change.
std::vector<Bed_Change> Locate_Changes(Study_Runs& runs, Sweep_Models& models, Sweep_Kind kind,
                                       const std::vector<Sweep_Point>& points) {
  struct Interval {
    double a, b;
    Study_Bed left, right;
  };
  std::vector<Interval> open;
  for (std::size_t i = 1; i < points.size(); ++i) {
    if (!Same_Bed(points[i - 1].bed, points[i].bed, kind)) {
      open.push_back({points[i - 1].value, points[i].value, points[i - 1].bed, points[i].bed});
    }
  }
  // With a step of 1, ten halvings leave an interval of 1/1024, about 0.00098.
  for (int k = 0; k < kLocatingSteps && !open.empty(); ++k) {
    std::vector<double> middles;
    for (const Interval& in : open) middles.push_back((in.a + in.b) / 2.0);
    const std::vector<Study_Bed> beds = models.Beds(runs, middles);
    for (std::size_t i = 0; i < open.size(); ++i) {
      Interval& in = open[i];
      // A middle bed like the left one puts the change in the right half. Any other bed, even one
      // unlike both ends, becomes the right end, so an interval with several changes inside yields
      // a single one.
      if (Same_Bed(in.left, beds[i], kind)) {
        in.a = middles[i];
        in.left = beds[i];
      } else {
        in.b = middles[i];
        in.right = beds[i];
      }
    }
  }
  std::vector<Bed_Change> changes;
  for (const Interval& in : open) {
    // Reports the middle of what is left and half its width, so that the change lies within `at`
    // plus or minus `tolerance`: for a step of 1, about 0.0005.
    changes.push_back({(in.a + in.b) / 2.0, (in.b - in.a) / 2.0, in.left, in.right});
  }
  return changes;
}

}  // namespace

std::vector<double> Sweep_Range::Values() const {
  std::vector<double> values;
  // Written as a negation so that a NaN step is refused too; the caller gets no values.
  if (!(step > 0.0) || !std::isfinite(from) || !std::isfinite(to) || to < from) return values;
  // A point within a millionth of a step past `to` is `to` itself, not a rounding away.
  const double last = (to - from) / step + 1e-6;
  // From 1 to 2 by 0.25, last is 4.000001 and k runs from 0 to 4: five points. By 0.3 it is about
  // 3.33, and the points stop at 1.9.
  for (std::size_t k = 0; static_cast<double>(k) <= last && k < kMaxSweepPoints; ++k) {
    // Multiplying k by the step, rather than adding the step again and again, keeps rounding from
    // piling up; min holds the last point at `to`.
    values.push_back(k == 0 ? from : std::min(from + static_cast<double>(k) * step, to));
  }
  return values;
}

bool Same_Bed(const Study_Bed& a, const Study_Bed& b, Sweep_Kind kind) {
  if (!a.values || !b.values) return !a.values && !b.values;
  const auto& x = a.values->materials;
  const auto& y = b.values->materials;
  if (x.size() != y.size()) return false;
  for (std::size_t j = 0; j < x.size(); ++j) {
    if (x[j].used != y[j].used) return false;
    if (kind == Sweep_Kind::Price && std::abs(x[j].quantity - y[j].quantity) > kSameQuantity) {
      return false;
    }
  }
  return true;
}

bool Sweep_Study(Study_Runs& runs, Obj_Factory& factory, const Line_List& text,
                 const Base_Names& names, Sweep_Kind kind, const std::string& material,
                 const Sweep_Range& range, Sweep_Result& result, std::string& error) {
  bool ok = false;
  const std::unique_ptr<Project_Model> model = MD(&factory, text, names, ok);
  if (!ok) {
    error = Ansi("Lecture données PROJET impossible");
    return false;
  }
  int place = 0;
  if (kind == Sweep_Kind::Price) {
    const Name_List& selected = model->Sel_Names();
    // Names count from 1, which leaves 0 to mean not found; the first match ends the loop.
    for (int i = 1; i <= selected.GetCount() && place == 0; ++i) {
      if (Same_Text(Trimmed(selected.Get(i)), Trimmed(material), true)) place = i;
    }
    if (place == 0) {
      error = Ansi("la matière \"") + material + Ansi("\" n'est pas présélectionnée dans l'étude");
      return false;
    }
  }
  Sweep_Models models(factory, text, names, kind, place);
  const std::vector<double> values = range.Values();
  const std::vector<Study_Bed> beds = models.Beds(runs, values);
  // Clears what an earlier sweep left. A range without values ends here with no points, no changes
  // and true.
  result.points.clear();
  for (std::size_t i = 0; i < values.size(); ++i) result.points.push_back({values[i], beds[i]});
  result.changes = Locate_Changes(runs, models, kind, result.points);
  return true;
}

}  // namespace meltora
