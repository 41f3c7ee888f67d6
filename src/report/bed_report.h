#pragma once
// The charge bed report: the bed table with its totals, the valuation of blast and gas, the
// value of the returns, and the summaries of blast, iron, slag and top gas. Each writer copies
// the template lines before its key and takes its labels from the lines that follow.
#include "report/output_template.h"
#include "report/report_inputs.h"

namespace meltora {

class Vect_Ent;

// Keys "$_04" to "$_13". Empties page_breaks. bed_only lists every material and always the
// returns; otherwise only materials above 0.00001 per unit of iron, and the returns when
// there are some.
void Out_Lit(Report_Writer& w, Vect_Ent& page_breaks, const Bed_Report_Input& in, bool bed_only);
// Key "$_20": blast temperature, mass, injected oxygen and density.
void Out_Vent(Report_Writer& w, const Bed_Report_Input& in);
// Keys "$_25", "$_15", "$_27": production, iron temperature, composition, the two indices.
void Out_Fonte(Report_Writer& w, const Bed_Report_Input& in);
// Key "$_30": slag quantity and basicity.
void Out_Laitier(Report_Writer& w, const Bed_Report_Input& in);
// Key "$_34": the top gas. Appends the report's line count to page_breaks.
void Out_Gaz(Report_Writer& w, Vect_Ent& page_breaks, const Bed_Report_Input& in);

// Appends the report's line count to page_breaks.
void Mark_Page_Break(const Report_Writer& w, Vect_Ent& page_breaks);

}  // namespace meltora
