#pragma once
// The sections of the results that tell more than the bed: the sensitivity of an optimal bed
// ("$_91" to "$_95") and, in place of the bed, why a study has none ("$_90"). A template
// without their keys leaves the sensitivity out and gives the explanation under its own
// heading.
#include "engine/no_bed.h"
#include "report/insight_text.h"
#include "report/output_template.h"
#include "report/report_inputs.h"

namespace meltora {

// Width of the explanation's lines.
inline constexpr int kInsightWidth = 90;

// The sensitivity section after the bed's other sections; the template lines of the sections
// not written (below the full detail level) are dropped unprinted.
void Out_Sensitivity(Report_Writer& w, const Bed_Report_Input& in);

// The report of a study without bed: the title of the bed part, then the explanation.
void Out_No_Bed(Report_Writer& w, const Insight_Context& ctx, const No_Bed_Explanation& e);

}  // namespace meltora
