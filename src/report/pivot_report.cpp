#include "report/pivot_report.h"

#include <cmath>
#include <string>
#include <vector>

#include "report/category_labels.h"
#include "report/insight_text.h"
#include "report/report_text.h"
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

std::string Cells(const std::vector<double>& values) {
  std::string cells;
  for (double x : values) cells += Value_Cell(x);
  return cells;
}

// Two lines under the key: the values, then their differences from the reference's value.
void Value_Lines(Report_Writer& w, const std::string& key, const std::string& unit,
                 const std::vector<double>& values, const std::vector<double>& differences) {
  w.Copy(key);
  const std::string u = Fit(unit, 12, 2);
  w.Line(w.Label(31, 0) + u + Cells(values));
  w.Line(w.Label(31, 0) + u + Cells(differences));
}

}  // namespace

void Out_Pivot(Report_Writer& w, const Pivot_Table& t, const Pivot_Report_Input& in) {
  const Category_Labels& labels = in.labels;
  const int columns = t.columns;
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
  const int indent = kCell * t.reference + kHeadWidth - 1 - static_cast<int>(mark.size()) / 2;
  w.Line(Fill_Spaces(indent) + mark);

  // The full programme's price limit of each material, in a last column, when the template
  // explains it.
  const bool limits = in.reference != nullptr && in.reference->valid && w.Has_Key("$_77");
  w.Copy("$_Ins");
  const std::string no_change = Cell("_");
  int j = 0;
  for (const Pivot_Row& row : t.rows) {
    ++j;
    std::string line =
        "  " + Fit(labels.Get(row.category) + row.name, 29, 0) + Fit(Num(row.price, 6, 0), 12, 2);
    for (double v : row.changes) line += std::abs(v) <= kNoQuantity ? no_change : Value_Cell(v);
    if (limits) {
      bool open = false;
      const double limit = Price_Limit(*in.reference, j, open);
      line += Fit(open ? "-" : Num(limit, 6, 0), kLimitCell, 2);
    }
    w.Line(line);
  }
  w.Line();

  Value_Lines(w, "$_73", Per(u1, u2), t.costs, t.cost_differences);
  Value_Lines(w, "$_75", u1_u3, t.values, t.value_differences);

  if (in.left_out != nullptr && w.Has_Key("$_76")) {
    w.Copy("$_76");
    const Insight_Context ctx{in.project, in.materials, u1, u2, w.Unit(3)};
    w.Line(w.Label(0, 0) + " " + Left_Out_Line(ctx, *in.left_out));
  }
  if (limits) {
    w.Copy("$_77");
    w.Line(w.Label(0, 0));
  }
}

}  // namespace meltora
