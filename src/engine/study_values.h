#pragma once
// The values of a study that a user sets as targets and limits, each tied to the programme
// row it makes, with the unit the user thinks in: 0.01 % of an element, 1 kg/tfl of a
// material, 1 % of scrap share, 1 kg/tfl of slag, 1 MJ/tfl of heat losses, 0.01 of basicity.
#include <string>
#include <vector>

#include "engine/charge_run.h"

namespace meltora {

enum class Value_Kind {
  Carbon,
  Silicon,
  Losses,
  Basicity,
  Slag_Min,
  Scrap_Max,
  Scrap_Min,
  Mn_Equivalent,
  Sn_Equivalent,
  Minor_Elements,
  Constraint,
  Material_Min,
  Material_Max,
};

// Which way the value may give: a target both ways, an upper limit upwards, a lower limit
// downwards.
enum class Value_Sense { Target, Upper, Lower };

struct Study_Value {
  Value_Kind kind = Value_Kind::Carbon;
  int index = 0;    // the constraint (1-based) or the material of the run
  std::string row;  // the programme row it makes
  Value_Sense sense = Value_Sense::Target;
  double unit = 1.0;   // one user unit, in the model's units
  double value = 0.0;  // as the study sets it, in the model's units
};

// The values whose rows the programme has, in the programme's row order.
std::vector<Study_Value> Study_Values(const Charge_Run& run, const Charge_Programme& p);

// The value in the study, and a change of it (in the model's units).
double Get_Value(const Charge_Run& run, const Study_Value& v);
void Set_Value(Charge_Run& run, const Study_Value& v, double x);

// A material whose minimum and maximum are the same: its quantity is fixed.
bool Fixed_Quantity(const Charge_Run& run, const Study_Value& v);
// Set_Value, with the maximum of a fixed quantity moving with its minimum.
void Move_Value(Charge_Run& run, const Study_Value& v, double x);

// The row of p named `name`, from 1; 0 when p has none.
int Row_Of(const Charge_Programme& p, const std::string& name);

// d(A, b, c)/dv per user unit, on the rows of the programme p that `build` makes at the
// study's values: central differences of two rebuilt programmes, rows matched by name.
struct Programme_Derivative {
  std::vector<double> db;               // per row of p
  std::vector<std::vector<double>> dA;  // per row of p, per column
  std::vector<double> dc;               // per column
};
Programme_Derivative Derivative_Of(Charge_Run& run, const Charge_Programme& p, const Study_Value& v,
                                   const Charge_Run::Build_Function& build);

}  // namespace meltora
