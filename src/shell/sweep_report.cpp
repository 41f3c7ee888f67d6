/*
 * Turns a computed sweep into UTF-8 text: a heading, a table of the points, then the list of
 * changes. The columns are settled first, from the materials used at some point, and the units are
 * taken from the first point with a solution, so a sweep without any solution still gives a table,
 * with fewer columns and units. Materials are found by their position in a bed's rows, which
 * relies on the beds of one sweep listing the same materials in the same order. Names and units
 * held in Windows-1252 are converted as they are put into the text.
 */
#include "shell/sweep_report.h"

#include <algorithm>
#include <cmath>

#include "platform/encoding.h"
#include "report/bed_values.h"
#include "text/string_edit.h"
#include "text/text_table.h"

namespace meltora {
namespace {

constexpr int kWidth = 13;       // "sans solution" whole
constexpr double kMoved = 0.05;  // kg per tonne of iron: a quantity that moves less stays

// Enough decimals for the tolerance of a change to show its first digit, 3 at least.
int Change_Decimals(double tolerance) {
  // A zero or NaN tolerance has no first digit to show, and its logarithm would be of no use.
  if (!(tolerance > 0.0)) return 3;
  // For 0.00049, -log10 is about 3.3, rounded up to 4 decimals; for 0.05 it gives 2, raised to 3.
  return std::clamp(static_cast<int>(std::ceil(-std::log10(tolerance))), 3, 9);
}

// What changes in the bed at a change: the materials that enter or leave, and the quantities
// that move.
std::string Change_Text(const Bed_Change& c, const std::string& unit) {
  std::string text = "  à " + Change_Value(c) + " " + unit + " (à " +
                     Fixed(c.tolerance, Change_Decimals(c.tolerance)) + " près) :";
  // With a solution on one side only there are no quantities to compare, so the text just says on
  // which side it exists.
  if (!c.before.values || !c.after.values) {
    return text + (c.after.values ? " une solution existe au-delà" : " plus de solution au-delà");
  }
  const auto& a = c.before.values->materials;
  const auto& b = c.after.values->materials;
  for (std::size_t j = 0; j < a.size() && j < b.size(); ++j) {
    const bool enters_or_leaves = a[j].used != b[j].used;
    // A material that enters or leaves is listed however small its quantity; one used on both
    // sides, or on neither, must move by more than kMoved.
    if (!enters_or_leaves && std::abs(a[j].quantity - b[j].quantity) <= kMoved) continue;
    text += "\n      " + Utf8(Trimmed(a[j].name)) + " " + Fixed(a[j].quantity, 1) + " -> " +
            Fixed(b[j].quantity, 1) + " kg";
    if (enters_or_leaves) text += a[j].used ? " (sort du lit)" : " (entre dans le lit)";
  }
  return text;
}

std::string Table(const Sweep_Result& r, const std::string& axis_label, const std::string& unit) {
  const std::vector<std::size_t> used = Swept_Materials(r);
  const Bed_Values* any = First_Values(r);
  // A material's column is as wide as its name.
  std::vector<int> widths(3, kWidth);
  std::vector<std::string> head = {axis_label, "Coût total", "Matières"};
  // `any` cannot be null inside this loop: a position gets into `used` only from a point that has
  // values.
  for (std::size_t j : used) {
    head.push_back(Utf8(Trimmed(any->materials[j].name)));
    widths.push_back(std::max(kWidth, Utf8_Length(head.back())));
  }
  Text_Table table(widths);
  table.Row(head);
  std::vector<std::string> units = {unit, "", ""};
  if (any) {
    const std::string per_iron = "(" + Utf8(any->units[0]) + "/" + Utf8(any->units[1]) + ")";
    units = {unit, per_iron, per_iron};
    // One unit per material column, to keep this row in step with the heading.
    units.insert(units.end(), used.size(), "(kg/" + Utf8(any->units[1]) + ")");
  }
  table.Row(units);
  table.Rule();
  for (const Sweep_Point& p : r.points) {
    std::vector<std::string> cells = {Fixed(p.value, 3)};
    if (!p.bed.values) {
      // The row of an unsolved point ends after this cell, in the total cost column.
      cells.push_back("sans solution");
    } else {
      cells.push_back(Fixed(p.bed.values->total_cost, 2));
      cells.push_back(Fixed(p.bed.values->materials_cost, 2));
      for (std::size_t j : used) cells.push_back(Fixed(p.bed.values->materials[j].quantity, 1));
    }
    table.Row(cells);
  }
  std::string text = table.Text() + "\nChangements du lit :\n";
  if (r.changes.empty()) text += "  aucun sur cette plage\n";
  for (const Bed_Change& c : r.changes) text += Change_Text(c, unit) + "\n";
  return text;
}

}  // namespace

// The pointer belongs to the result's bed: use it only while the result is alive and its points
// are unchanged.
const Bed_Values* First_Values(const Sweep_Result& result) {
  for (const Sweep_Point& p : result.points) {
    if (p.bed.values) return p.bed.values.get();
  }
  return nullptr;
}

std::vector<std::size_t> Swept_Materials(const Sweep_Result& result) {
  std::vector<std::size_t> used;
  for (const Sweep_Point& p : result.points) {
    if (!p.bed.values) continue;
    const auto& rows = p.bed.values->materials;
    for (std::size_t j = 0; j < rows.size(); ++j) {
      if (rows[j].used && std::find(used.begin(), used.end(), j) == used.end()) used.push_back(j);
    }
  }
  // Materials first met at a later point were added at the end: if the first point uses rows 0 and
  // 4 and the next one row 2, the list is 0, 4, 2 until sorted to 0, 2, 4.
  std::sort(used.begin(), used.end());
  return used;
}

std::string Sweep_Unit(Sweep_Kind kind, const Sweep_Result& result) {
  if (kind != Sweep_Kind::Price) return "%";
  const Bed_Values* any = First_Values(result);
  // A price is per units[2], while the table's costs and quantities are per units[1]; the two must
  // not be swapped.
  return any ? Utf8(any->units[0]) + "/" + Utf8(any->units[2]) : "";
}

std::string Change_Value(const Bed_Change& change) {
  return Fixed(change.at, Change_Decimals(change.tolerance));
}

std::string Swept_Value_Name(const Sweep_Request& request) {
  if (request.kind == Sweep_Kind::Price) return "Prix de " + Utf8(Trimmed(request.material));
  return std::string("Teneur visée en ") + Target_Element(request.kind);
}

std::string Sweep_Report(const Sweep_Request& request, const Sweep_Result& result,
                         const std::string& study) {
  const Sweep_Range& range = request.range;
  const bool price = request.kind == Sweep_Kind::Price;
  const std::string unit = Sweep_Unit(request.kind, result);
  const std::string axis = price ? "Prix" : std::string(Target_Element(request.kind)) + " visé";
  // The price unit goes in brackets under its heading, "%" stays bare, and an empty unit stays
  // empty rather than becoming "()".
  return Swept_Value_Name(request) + " de " + Fixed(range.from, 3) + " à " + Fixed(range.to, 3) +
         " par pas de " + Fixed(range.step, 3) + " : " + study + "\n\n" +
         Table(result, axis, price && !unit.empty() ? "(" + unit + ")" : unit);
}

}  // namespace meltora
