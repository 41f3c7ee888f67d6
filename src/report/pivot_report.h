#pragma once
// The pivot values report: per material its price and the derivatives of the practical
// reference bed, then the cost derivatives and the pivot values with their differences from
// the reference material, one 7-character column per metallic material.
#include "report/output_template.h"
#include "report/report_inputs.h"

namespace meltora {

// Keys "$_70", "$_71", "$_72", "$_Ins", "$_73", "$_75".
void Out_Pivot(Report_Writer& w, const Pivot_Report_Input& in);

}  // namespace meltora
