#include "report/report_runs.h"

#include "report/balances_report.h"
#include "report/bed_report.h"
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
