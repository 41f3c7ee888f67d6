/*
 * Rewrites the computed sensitivity with names, labels and units in place of material numbers and
 * value codes, leaving the numbers as they are.
 */
#include "report/sensitivity_values.h"

#include "report/insight_text.h"
#include "report/report_text.h"

namespace meltora {

bool Sensitivity_Values_Of(const Bed_Report_Input& in, const std::array<std::string, 3>& units,
                           Sensitivity_Values& out) {
  // Returns before out is touched, so the caller's earlier content remains when the result is
  // false.
  if (in.sensitivity == nullptr || !in.sensitivity->valid) return false;
  const Bed_Sensitivity& s = *in.sensitivity;
  const Insight_Context ctx{in.project, in.materials, units[0], units[1], units[2]};
  const auto name = [&in](int m) { return Material_Name(in.project, in.materials, m); };
  // Clears lists from an earlier call, since everything below appends.
  out = {};
  for (const Price_Range& r : s.used)
    out.used.push_back({name(r.material), r.price, r.low, r.high});
  for (const Break_Even& b : s.unused) {
    out.unused.push_back({name(b.material), b.price, b.break_even, b.excluded});
  }
  for (const Marginal_Cost& m : s.limits) {
    out.marginal.push_back({Value_Label(ctx, m.value), Value_Unit(ctx, m.value), m.per_unit});
  }
  for (const Column_Marginal& c : s.coke) out.columns.push_back({name(c.column), c.more, c.less});
  // The blast has no material number, so its name is fixed; it follows the cokes as the last
  // column.
  out.columns.push_back({"Vent", s.blast.more, s.blast.less});
  return true;
}

}  // namespace meltora
