#pragma once
// The charge bed report: the bed table with its totals, the valuation of blast and gas, the
// value of the returns, and the summaries of blast, iron, slag and top gas. Each writer copies
// the template lines before its key and takes its labels from the lines that follow.
#include "report/bed_values.h"
#include "report/output_template.h"

namespace meltora {

class Category_Labels;
class Vect_Ent;

// The elements whose contents the iron summary prints, in order.
inline constexpr const char* kIronListed[] = {"Fe", "C", "Si", "S", "Mn", "Cr", "Cu", "Sn", "P"};

// Keys "$_04" to "$_13". Empties page_breaks. bed_only lists every material and always the
// returns; otherwise only materials above 0.00001 per unit of iron, and the returns when
// there are some.
void Out_Lit(Report_Writer& w, Vect_Ent& page_breaks, const Bed_Values& v,
             const Category_Labels& labels, bool bed_only);
// Key "$_20": blast temperature, mass, injected oxygen and density.
void Out_Vent(Report_Writer& w, const Bed_Values& v);
// Keys "$_25", "$_15", "$_27": production, iron temperature, composition, the two indices.
void Out_Fonte(Report_Writer& w, const Bed_Values& v);
// Key "$_30": slag quantity and basicity.
void Out_Laitier(Report_Writer& w, const Bed_Values& v);
// Key "$_34": the top gas. Appends the report's line count to page_breaks.
void Out_Gaz(Report_Writer& w, Vect_Ent& page_breaks, const Bed_Values& v);

// Appends the report's line count to page_breaks.
void Mark_Page_Break(const Report_Writer& w, Vect_Ent& page_breaks);

}  // namespace meltora
