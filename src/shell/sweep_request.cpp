/*
 * Reads the three bounds of a sweep from typed text, checks them and words the refusal.
 * Read_Sweep_Range fills the range before it checks it, because Range_Fault_Text quotes the
 * numbers and the point count from that same range.
 */
#include "shell/sweep_request.h"

#include <cmath>
#include <cstdio>

#include "platform/encoding.h"
#include "text/numbers.h"
#include "text/string_edit.h"

namespace meltora {
namespace {

// Indexed by `field`, so the order must be that of the bounds: from, to, step.
const char* const kBoundNames[] = {"De", "A", "Pas"};

}  // namespace

double Sweep_Points(const Sweep_Range& range) {
  // From 1 to 2 by 0.1 gives 10 steps and 11 points; the small addition saves a quotient that
  // rounds to just under 10. The count stays a double, so a tiny step cannot overflow an integer
  // before the limit is checked.
  return std::floor((range.to - range.from) / range.step + 1e-6) + 1.0;
}

Range_Fault Read_Sweep_Range(const std::array<std::string, 3>& bounds, Sweep_Range& range,
                             int& field) {
  double values[3] = {};
  // The caller's `field` is the loop counter itself, so a return from inside leaves it on the
  // bound that failed.
  for (field = 0; field < 3; ++field) {
    std::string text = Trimmed(bounds[static_cast<std::size_t>(field)]);
    Comma_To_Point(text);
    if (!Parse_Real(text, values[field])) return Range_Fault::Not_A_Number;
  }
  field = 0;
  range = {values[0], values[1], values[2]};
  // Comes before the point count, which divides by the step; the negated test also refuses NaN.
  if (!(range.step > 0.0)) return Range_Fault::Step_Not_Positive;
  if (range.to < range.from) return Range_Fault::From_Above_To;
  if (Sweep_Points(range) > static_cast<double>(kMaxSweepPoints)) {
    return Range_Fault::Too_Many_Points;
  }
  return Range_Fault::None;
}

// A number as a user would type it: the shortest form that reads back as the same value, to
// ten digits.
std::string Number_Text(double x) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.10g", x);
  return buffer;
}

std::string Range_Fault_Text(Range_Fault fault, int field, const std::array<std::string, 3>& bounds,
                             const Sweep_Range& range) {
  switch (fault) {
    case Range_Fault::None:
      break;
    case Range_Fault::Not_A_Number:
      return Ansi("La valeur « ") + kBoundNames[field] + Ansi(" » n'est pas un nombre : « ") +
             Trimmed(bounds[static_cast<std::size_t>(field)]) + Ansi(" ».");
    case Range_Fault::Step_Not_Positive:
      return Ansi("Le pas doit être supérieur à 0.");
    case Range_Fault::From_Above_To:
      return Ansi("La valeur « De » (") + Number_Text(range.from) +
             Ansi(") doit être inférieure ou égale à la valeur « A » (") + Number_Text(range.to) +
             ").";
    case Range_Fault::Too_Many_Points: {
      char points[32];
      std::snprintf(points, sizeof points, "%.0f", Sweep_Points(range));
      return Ansi("La plage compte ") + points + Ansi(" points ; un balayage en calcule au plus ") +
             std::to_string(kMaxSweepPoints) + Ansi(". Prenez un pas plus grand.");
    }
  }
  return {};
}

// A price would get "C" as well, so callers test for a price first.
const char* Target_Element(Sweep_Kind kind) {
  return kind == Sweep_Kind::Silicon ? "Si" : "C";
}

}  // namespace meltora
