#include "report/pivot_report.h"

#include <cmath>
#include <string>

#include "foundation/matrices.h"
#include "foundation/vectors.h"
#include "project/project_model.h"
#include "report/category_labels.h"
#include "report/insight_text.h"
#include "report/report_text.h"
#include "text/name_list.h"
#include "text/string_edit.h"

namespace meltora {
namespace {

constexpr int kCell = 7;
constexpr int kLimitCell = 10;
// Row head of the table: two blanks, the name and the price.
constexpr int kHeadWidth = 43;
// A quantity up to this, in kg per unit of iron, prints as "_".
constexpr double kNoQuantity = 0.01;

std::string Cell(const std::string& text) {
  return Fit(text, kCell, 2);
}
std::string Value_Cell(double x) {
  return Cell(Num(x, 6, 0));
}

// The cells of elements 1 + first .. Count of v, each less `base`.
std::string Cells(const Vect_Reel& v, int first, double base) {
  std::string cells;
  for (int k = first; k <= v.GetCount(); ++k) cells += Value_Cell(v.Get(k) - base);
  return cells;
}

// Two lines under the key: the values of v from element `first`, then their differences from
// the reference's value.
void Value_Lines(Report_Writer& w, const std::string& key, const std::string& unit,
                 const Vect_Reel& v, int first, double reference) {
  w.Copy(key);
  const std::string u = Fit(unit, 12, 2);
  w.Line(w.Label(31, 0) + u + Cells(v, first, 0.0));
  w.Line(w.Label(31, 0) + u + Cells(v, first, reference));
}

}  // namespace

void Out_Pivot(Report_Writer& w, const Pivot_Report_Input& in) {
  const Mat_Reel& pm = in.piv_lits;
  const int columns = pm.GetCols() - 1;
  const Run_Materials& m = in.materials;
  const int n_scrap = m.n_scrap;
  const int n_pig = m.n_pig;
  const int n_mat = m.Count();
  const std::string& u1 = w.Unit(1);
  const std::string& u2 = w.Unit(2);

  w.Copy("$_70");
  const std::string title = w.Label(0, 0);
  const std::string subtitle = w.Label(0, 0);
  w.Line(title + Fit(subtitle, kCell * columns, 1));

  w.Copy("$_71");
  const std::string u1_u3 = Per(u1, w.Unit(3));
  w.Line(w.Label(31, 0) + Fit(u1_u3, 12, 2) + Fit(Per("kg", u2), kCell * columns, 1));

  // The reference mark, centred under the reference material's column; at the start of the
  // line when it is too long for that.
  w.Copy("$_72");
  const std::string mark = Trimmed(w.Label(0, 0));
  const int indent = kCell * in.ref + kHeadWidth - 1 - static_cast<int>(mark.size()) / 2;
  w.Line(Fill_Spaces(indent) + mark);

  // The full programme's price limit of each material, in a last column, when the template
  // explains it.
  const bool limits = in.reference != nullptr && in.reference->valid && w.Has_Key("$_77");
  w.Copy("$_Ins");
  for (int j = 1; j <= n_mat; ++j) {
    const std::string name =
        in.labels.Get(Material_Category(j, n_scrap, n_pig)) + Material_Name(in.project, m, j);
    std::string line =
        "  " + Fit(name, 29, 0) + Fit(Num(Material_Price(in.project, m, j), 6, 0), 12, 2);
    for (int k = 1; k <= columns; ++k) {
      const double v = 1000.0 * Entry(pm, j, 1 + k);
      line += std::abs(v) <= kNoQuantity ? Cell("_") : Value_Cell(v);
    }
    if (limits) {
      bool open = false;
      const double limit = Price_Limit(*in.reference, j, open);
      line += Fit(open ? "-" : Num(limit, 6, 0), kLimitCell, 2);
    }
    w.Line(line);
  }
  w.Line();

  const Vect_Reel& costs = in.piv_cout;
  Value_Lines(w, "$_73", Per(u1, u2), costs, 2, Entry(costs, 1 + in.ref));
  const Vect_Reel& values = in.piv_valeur;
  Value_Lines(w, "$_75", u1_u3, values, 1, Entry(values, in.ref));

  if (in.left_out != nullptr && w.Has_Key("$_76")) {
    w.Copy("$_76");
    const Insight_Context ctx{in.project, m, u1, u2, w.Unit(3)};
    w.Line(w.Label(0, 0) + " " + Left_Out_Line(ctx, *in.left_out));
  }
  if (limits) {
    w.Copy("$_77");
    w.Line(w.Label(0, 0));
  }
}

}  // namespace meltora
