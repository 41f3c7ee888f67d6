#pragma once
// A study's optimal bed recomputed along a range of one of its values (a material's price, or
// the carbon or silicon target of the iron), and the values at which the bed changes, each
// located between two points of the range.
#include <string>
#include <vector>

#include "shell/study_runs.h"

namespace meltora {

class Line_List;
struct Base_Names;

enum class Sweep_Kind { Price, Carbon, Silicon };

struct Sweep_Range {
  double from = 0.0;
  double to = 0.0;
  double step = 0.0;
  // from, from + step, ... up to to (to included when the range falls on it).
  std::vector<double> Values() const;
};

struct Sweep_Point {
  double value = 0.0;  // price per tonne of the material, or the target in %
  Study_Bed bed;
};

// The bed changes between before and after, at `at` to within `tolerance`.
struct Bed_Change {
  double at = 0.0;
  double tolerance = 0.0;
  Study_Bed before;
  Study_Bed after;
};

struct Sweep_Result {
  std::vector<Sweep_Point> points;
  std::vector<Bed_Change> changes;
};

// Most points a sweep computes: each keeps its whole bed (some 10 kB), so that 10,000 points
// hold some 100 MB and take about a second in the window.
inline constexpr std::size_t kMaxSweepPoints = 10000;

// Study text as read, swept along range. For a price, material is the name of a preselected
// material (any case). A change is located to a thousandth of the step. False, with the
// reason in `error` (Windows-1252), when the material is not preselected or the study has no
// model.
bool Sweep_Study(Study_Runs& runs, Obj_Factory& factory, const Line_List& text,
                 const Base_Names& names, Sweep_Kind kind, const std::string& material,
                 const Sweep_Range& range, Sweep_Result& result, std::string& error);

// Whether two beds are the same bed: both without solution, or with the same materials used
// and, for a price sweep, the same quantities (to 0.05 kg per tonne of iron), as a price moves
// the optimum from one bed to another while a target moves the quantities themselves.
bool Same_Bed(const Study_Bed& a, const Study_Bed& b, Sweep_Kind kind);

}  // namespace meltora
