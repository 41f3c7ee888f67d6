#include "report/report_runs.h"

#include "report/balances_report.h"
#include "report/bed_report.h"
#include "report/insight_report.h"
#include "report/insight_text.h"
#include "report/output_template.h"
#include "report/pivot_report.h"

namespace meltora {

void Write_Bed_Report(Obj_Factory& factory, const std::string& template_path, int level,
                      const Bed_Report_Input& in, Line_List& report, Vect_Ent& page_breaks,
                      const std::string& destination) {
  Output_Template tpl;
  tpl.Out_Init(factory, template_path, true, in.labels);
  Report_Writer w(tpl, report);
  Out_Lit(w, page_breaks, in, level == kDetailBedOnly);
  if (level == kDetailFull || level == kDetailSummary) {
    Out_Vent(w, in);
    Out_Fonte(w, in);
    Out_Laitier(w, in);
    Out_Gaz(w, page_breaks, in);
  }
  if (level == kDetailFull) {
    Out_Bilans(w, page_breaks, in);
    Out_Therm(w, in);
  }
  Out_Sensitivity(w, in);
  tpl.Out_Write(report, destination);
}

void Write_No_Bed_Report(Obj_Factory& factory, const std::string& template_path,
                         const Project_Model& project, const Run_Materials& materials,
                         Category_Labels& labels, const No_Bed_Explanation& e, Line_List& report,
                         const std::string& destination) {
  Output_Template tpl;
  tpl.Out_Init(factory, template_path, true, labels);
  Report_Writer w(tpl, report);
  const Insight_Context ctx{project, materials, tpl.Unit(1), tpl.Unit(2), tpl.Unit(3)};
  Out_No_Bed(w, ctx, e);
  tpl.Out_Write(report, destination);
}

void Write_Pivot_Report(Obj_Factory& factory, const std::string& template_path,
                        const Pivot_Report_Input& in, Line_List& report,
                        const std::string& destination) {
  Output_Template tpl;
  tpl.Out_Init(factory, template_path, false, in.labels);
  Report_Writer w(tpl, report);
  Out_Pivot(w, in);
  tpl.Out_Write(report, destination);
}

}  // namespace meltora
