#pragma once
// The pivot values report: per material its price and the derivatives of the practical
// reference bed, then the cost derivatives and the pivot values with their differences from
// the reference material, one 7-character column per metallic material.
#include "report/output_template.h"
#include "report/pivot_table.h"

namespace meltora {

// Keys "$_70", "$_71", "$_72", "$_Ins", "$_73", "$_75" (and "$_76", "$_77" when the input has
// their insight): the table t, the labels and the insight of in.
void Out_Pivot(Report_Writer& w, const Pivot_Table& t, const Pivot_Report_Input& in);

}  // namespace meltora
