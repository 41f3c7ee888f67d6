#pragma once
// What the optimal bed says beyond itself, from its optimal basis: the price range over which
// each material of the bed keeps the bed's composition, the price under which each other
// material would enter, and the marginal cost of each target and limit in the user's units
// (dz/dv = y·∂b/∂v − y·(∂A/∂v)·x + x·∂c/∂v, valid while the basis stays optimal). Plain data,
// for the report, the exports and the window.
#include <vector>

#include "engine/study_values.h"

namespace meltora {

// Material m of the run, price in currency per tonne of material.
struct Price_Range {
  int material = 0;
  double price = 0.0;
  double low = 0.0;   // -infinity when no price below breaks the basis
  double high = 0.0;  // +infinity when none above does
};

struct Break_Even {
  int material = 0;
  double price = 0.0;
  double break_even = 0.0;  // the bed changes (the material may enter) below this price
  bool excluded = false;    // its maximum is 0: it cannot enter at any price
};

// Currency per tonne of iron, per user unit of the value.
struct Marginal_Cost {
  Study_Value value;
  double per_unit = 0.0;
};

// What forcing one column of the bed up or down by 1 kg per tonne of iron costs (both are
// costs at an optimum; +infinity when the bed cannot follow).
struct Column_Marginal {
  int column = 0;  // of the programme: a material, or the blast
  double more = 0.0;
  double less = 0.0;
};

struct Bed_Sensitivity {
  bool valid = false;  // false when the optimum's basis was not at hand
  std::vector<Price_Range> used;
  std::vector<Break_Even> unused;
  std::vector<Marginal_Cost> limits;  // the binding ones; the targets and heat losses always
  std::vector<Column_Marginal> coke;  // every coke of the bed
  Column_Marginal blast;
};

// A material counts as used above this quantity per tonne of iron (the bed report's own).
inline constexpr double kUsedQuantity = 1e-5;

// The sensitivity of the last solve of the run, whose solution is X; the run must be prepared
// and at that solve's returns rate, and `build` must make that solve's programme.
Bed_Sensitivity Sensitivity_Of(Charge_Run& run, const Vect_Reel& X,
                               const Charge_Run::Build_Function& build);

}  // namespace meltora
