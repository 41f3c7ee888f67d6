#include "shell/sweep_request.h"

#include <cmath>

#include "text/numbers.h"
#include "text/string_edit.h"

namespace meltora {

double Sweep_Points(const Sweep_Range& range) {
  return std::floor((range.to - range.from) / range.step + 1e-6) + 1.0;
}

Range_Fault Read_Sweep_Range(const std::array<std::string, 3>& bounds, Sweep_Range& range,
                             int& field) {
  double values[3] = {};
  for (field = 0; field < 3; ++field) {
    std::string text = Trimmed(bounds[static_cast<std::size_t>(field)]);
    Comma_To_Point(text);
    if (!Parse_Real(text, values[field])) return Range_Fault::Not_A_Number;
  }
  field = 0;
  range = {values[0], values[1], values[2]};
  if (!(range.step > 0.0)) return Range_Fault::Step_Not_Positive;
  if (range.to < range.from) return Range_Fault::From_Above_To;
  if (Sweep_Points(range) > static_cast<double>(kMaxSweepPoints)) {
    return Range_Fault::Too_Many_Points;
  }
  return Range_Fault::None;
}

const char* Target_Element(Sweep_Kind kind) {
  return kind == Sweep_Kind::Silicon ? "Si" : "C";
}

}  // namespace meltora
