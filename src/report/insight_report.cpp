/*
 * Prints what the run tells beyond the bed itself: how far prices and limits can move, or why no
 * bed exists. Both writers pick their template sections by key and leave the wording to the
 * insight text functions. Out_Sensitivity prints nothing without a valid analysis, while
 * Out_No_Bed still gives its explanation when the template lacks the key.
 */
#include "report/insight_report.h"

#include "report/category_labels.h"
#include "report/insight_text.h"
#include "report/report_text.h"
#include "text/string_edit.h"

namespace meltora {
namespace {

constexpr int kNameWidth = 38;

std::string Named(const Bed_Report_Input& in, int m) {
  const Run_Materials& r = in.materials;
  // The fixed width makes the texts that follow start in the same column.
  return "    " + Fit(in.labels.Get(Material_Category(m, r.n_scrap, r.n_pig)) +
                          Material_Name(in.project, r, m),
                      kNameWidth, 0);
}

Insight_Context Context_Of(const Report_Writer& w, const Bed_Report_Input& in) {
  return {in.project, in.materials, w.Unit(1), w.Unit(2), w.Unit(3)};
}

}  // namespace

void Out_Sensitivity(Report_Writer& w, const Bed_Report_Input& in) {
  if (in.sensitivity == nullptr || !in.sensitivity->valid || !w.Has_Key("$_91")) return;
  const Bed_Sensitivity& s = *in.sensitivity;
  const Insight_Context ctx = Context_Of(w, in);
  w.Skip_To("$_91");
  w.Line();
  w.Line(w.Label(0, 0));

  w.Copy("$_92");
  w.Line(w.Label(0, 0));
  for (const Price_Range& r : s.used) w.Line(Named(in, r.material) + Range_Text(ctx, r));

  w.Copy("$_93");
  w.Line(w.Label(0, 0));
  for (const Break_Even& b : s.unused) w.Line(Named(in, b.material) + Break_Even_Text(ctx, b));

  w.Copy("$_94");
  w.Line(w.Label(0, 0));
  for (const Marginal_Cost& m : s.limits) {
    // Heat loss limits are held back for the last section, where the second pass over the same
    // list prints them.
    if (m.value.kind != Value_Kind::Losses) w.Line("  " + Marginal_Text(ctx, m));
  }

  w.Copy("$_95");
  w.Line(w.Label(0, 0));
  for (const Column_Marginal& c : s.coke) {
    w.Line("  " + Column_Text(ctx, Trimmed(Material_Name(in.project, in.materials, c.column)), c));
  }
  w.Line("  " + Column_Text(ctx, "Vent", s.blast));
  for (const Marginal_Cost& m : s.limits) {
    if (m.value.kind == Value_Kind::Losses) w.Line("  " + Marginal_Text(ctx, m));
  }
}

void Out_No_Bed(Report_Writer& w, const Insight_Context& ctx, const No_Bed_Explanation& e) {
  // Must come before Skip_To, which would pass over this title.
  w.Line(w.Label(0, 0));  // the title of the bed part
  if (w.Has_Key("$_90")) {
    w.Skip_To("$_90");
    w.Line(w.Label(0, 0));
  } else {
    w.Line(No_Bed_Heading());
  }
  for (const std::string& line : No_Bed_Lines(ctx, e, kInsightWidth)) w.Line(line);
}

}  // namespace meltora
