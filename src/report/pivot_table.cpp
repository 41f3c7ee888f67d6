/*
 * Turns the raw matrix and vectors of a pivot run into the table that the text, CSV and JSON
 * writers share. Each material of the run gets a row, while costs and values are laid out by
 * column beside their differences to the reference material. Units are left empty here for the
 * caller to fill.
 */
#include "report/pivot_table.h"

#include "foundation/matrices.h"
#include "foundation/vectors.h"
#include "report/category_labels.h"
#include "report/report_text.h"

namespace meltora {
namespace {

// Elements first .. Count of v, and each one less the reference's.
void Values_From(const Vect_Reel& v, int first, double reference, std::vector<double>& values,
                 std::vector<double>& differences) {
  // With v = {300, 10, 12, 9}, first = 2 and reference = 12, the values are 10, 12, 9 and the
  // differences -2, 0, -3.
  for (int k = first; k <= v.GetCount(); ++k) {
    values.push_back(v.Get(k));
    differences.push_back(v.Get(k) - reference);
  }
}

}  // namespace

Pivot_Table Pivot_Table_Of(const Pivot_Report_Input& in) {
  Pivot_Table t;
  const Mat_Reel& pm = in.piv_lits;
  const Run_Materials& m = in.materials;
  // Column 1 of the matrix is the reference bed itself, so it is not counted.
  const int columns = pm.GetCols() - 1;
  t.reference = in.ref;
  t.columns = columns;
  for (int j = 1; j <= m.Count(); ++j) {
    Pivot_Row row;
    row.category = Material_Category(j, m.n_scrap, m.n_pig);
    row.name = Material_Name(in.project, m, j);
    row.price = Material_Price(in.project, m, j);
    for (int k = 1; k <= columns; ++k) row.changes.push_back(1000.0 * Entry(pm, j, 1 + k));
    t.rows.push_back(std::move(row));
  }
  const Vect_Reel& costs = in.piv_cout;
  t.reference_cost = Entry(costs, 1);
  // Element 1 is the reference bed's cost, so the columns start at 2 and the reference's own
  // column sits at 1 + ref.
  Values_From(costs, 2, Entry(costs, 1 + in.ref), t.costs, t.cost_differences);
  const Vect_Reel& values = in.piv_valeur;
  Values_From(values, 1, Entry(values, in.ref), t.values, t.value_differences);
  return t;
}

}  // namespace meltora
