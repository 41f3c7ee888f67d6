/*
 * Runs each kind of report from start to end: compute the values, load the template, let the
 * section writers fill the line list through a Report_Writer, then write the list to its
 * destination. The template must be loaded before its units are read or a writer is built on it.
 * The bed and pivot runs return the computed values with the units filled in, so that exports can
 * use the same numbers.
 */
#include "report/report_runs.h"

#include "report/balances_report.h"
#include "report/bed_report.h"
#include "report/insight_report.h"
#include "report/insight_text.h"
#include "report/output_template.h"
#include "report/pivot_report.h"

namespace meltora {
namespace {

std::array<std::string, 3> Units_Of(const Output_Template& tpl) {
  return {tpl.Unit(1), tpl.Unit(2), tpl.Unit(3)};
}

}  // namespace

Bed_Values Write_Bed_Report(Obj_Factory& factory, const std::string& template_path, int level,
                            const Bed_Report_Input& in, Line_List& report, Vect_Ent& page_breaks,
                            const std::string& destination) {
  Bed_Values v = Bed_Values_Of(in);
  Output_Template tpl;
  tpl.Out_Init(factory, template_path, true, in.labels);
  // The values are computed without units; they can be added only now that the template is loaded.
  v.units = Units_Of(tpl);
  Report_Writer w(tpl, report);
  // The bed table is written at every level; the last argument tells it that no summaries or
  // balances follow.
  Out_Lit(w, page_breaks, v, in.labels, level == kDetailBedOnly);
  if (level == kDetailFull || level == kDetailSummary) {
    Out_Vent(w, v);
    Out_Fonte(w, v);
    Out_Laitier(w, v);
    Out_Gaz(w, page_breaks, v);
  }
  if (level == kDetailFull) {
    Out_Bilans(w, page_breaks, v);
    Out_Therm(w, v);
  }
  // Stands outside the level tests, so even a report of the bed table alone reaches the
  // sensitivity section.
  Out_Sensitivity(w, in);
  tpl.Out_Write(report, destination);
  return v;
}

void Write_No_Bed_Report(Obj_Factory& factory, const std::string& template_path,
                         const Project_Model& project, const Run_Materials& materials,
                         Category_Labels& labels, const No_Bed_Explanation& e, Line_List& report,
                         const std::string& destination) {
  Output_Template tpl;
  tpl.Out_Init(factory, template_path, true, labels);
  Report_Writer w(tpl, report);
  // The context takes its unit words from the template, so it is built after loading.
  const Insight_Context ctx{project, materials, tpl.Unit(1), tpl.Unit(2), tpl.Unit(3)};
  Out_No_Bed(w, ctx, e);
  tpl.Out_Write(report, destination);
}

Pivot_Table Write_Pivot_Report(Obj_Factory& factory, const std::string& template_path,
                               const Pivot_Report_Input& in, Line_List& report,
                               const std::string& destination) {
  Pivot_Table t = Pivot_Table_Of(in);
  Output_Template tpl;
  tpl.Out_Init(factory, template_path, false, in.labels);
  t.units = Units_Of(tpl);
  Report_Writer w(tpl, report);
  // Comes after the units are set, because the table is handed over with them.
  Out_Pivot(w, t, in);
  tpl.Out_Write(report, destination);
  return t;
}

}  // namespace meltora
