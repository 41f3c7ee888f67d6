#pragma once
// The detailed balances: the distribution of every element between returns, iron, slag and
// dust, the molar composition of blast and top gas, and the heat balance of the cupola.
#include "report/bed_values.h"
#include "report/output_template.h"

namespace meltora {

class Vect_Ent;

// Keys "$_40", "$_41", "$_45", "$_46". Appends the report's line count to page_breaks. A
// column whose total is 0 prints shares of 0.
void Out_Bilans(Report_Writer& w, Vect_Ent& page_breaks, const Bed_Values& v);
// Keys "$_50" to "$_63". Percentages are of the total input (0 when that is 0).
void Out_Therm(Report_Writer& w, const Bed_Values& v);

}  // namespace meltora
