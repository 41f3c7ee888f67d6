/*
 * Lays out values already computed in Bed_Values as the printed sections of the bed report. Each
 * writer moves the template to a key, then joins a template label, a unit and a number, each
 * fitted to a set width. Labels are taken in template order, so a line left unprinted must still
 * be passed over, or the labels after it would slip by one. Out_Lit empties the list of page
 * breaks that Out_Gaz later adds to, so it has to run first.
 */
#include "report/bed_report.h"

#include <array>
#include <string>

#include "platform/encoding.h"
#include "report/category_labels.h"
#include "report/report_text.h"
#include "text/string_edit.h"

namespace meltora {
namespace {

// The valuation of blast and gas ("$_07" to "$_12") when one of their costs is set; without
// one, those lines leave the template unprinted. h3 is currency/iron unit.
void Out_Valuation(Report_Writer& w, const Bed_Values& v, const std::string& h3) {
  const Bed_Valuation& b = v.valuation;
  // The total cost belongs to this block too: without a valuation it is not printed, and the
  // materials' total above it stands alone.
  if (!v.valued) {
    w.Skip_Through("$_12");
    return;
  }
  w.Copy("$_07");
  std::string line = w.Label(0, 0);
  Insert_Before(line, ")", w.Unit(2));
  w.Line(Fit(line, 68, 0) + Fit(h3, 8, 2));

  w.Copy("$_08");
  w.Line("  " + w.Label(38, 0) + Num(b.prices.blast, 12, 0) + Num(b.blast_volume, 12, 1) +
         Num(b.blast_cost, 12, 1));
  w.Line("  " + w.Label(38, 0) + Num(b.prices.gas, 12, 0) + Num(b.gas_volume, 12, 1) +
         Num(b.gas_cost, 12, 1));
  w.Line("  " + w.Label(38, 0) + Num(b.prices.heat, 12, 0) + Num(b.heat, 12, 1) +
         Num(b.heat_cost, 12, 1));

  w.Copy("$_12");
  line = w.Label(0, 0);
  Insert_After(line, "(", Trimmed(h3));
  w.Line(Fit(line, 64, 0) + Num(v.total_cost, 12, 1));
}

}  // namespace

void Mark_Page_Break(const Report_Writer& w, Vect_Ent& page_breaks) {
  // Entries count from 1, so the new one goes just past the last. It is 16 bits wide and holds
  // line counts up to 32767.
  page_breaks.Insert(page_breaks.GetCount() + 1, static_cast<std::int16_t>(w.Line_Count()));
}

void Out_Lit(Report_Writer& w, Vect_Ent& page_breaks, const Bed_Values& v,
             const Category_Labels& labels, bool bed_only) {
  page_breaks.Reset();
  const std::string& u1 = w.Unit(1);
  const std::string& u2 = w.Unit(2);

  w.Copy("$_04");
  std::string h1 = Fit(Per(u1, w.Unit(3)), 12, 2);
  const std::string head = w.Label(41, 0);
  w.Line(head + h1 + Fit(Per("kg", u2), 12, 2) + Fit(Per(u1, u2), 12, 2));

  w.Copy("$_05");
  const bool returns = v.returns > 0.0;
  if (returns || bed_only) {
    w.Line("  " + w.Label(50, 0) + Num(v.returns, 12, 1));
  } else {
    w.Skip_Line();
  }

  w.Copy("$_ins");
  for (const Bed_Row& row : v.materials) {
    if (!row.used && !bed_only) continue;
    const std::string name = labels.Get(row.category) + row.name;
    w.Line("  " + Fit(name, 38, 0) + Num(row.price, 12, 0) + Num(row.quantity, 12, 1) +
           Num(row.cost, 12, 1));
  }

  w.Copy("$_06");
  std::string line = w.Label(52, 0);
  const std::string h3 = u1 + "/" + u2;
  Insert_After(line, "(", h3);
  // 52 + 12 + 12 = 76 characters, the same as a material row (2 + 38 + 12 + 12 + 12), which puts
  // both totals under their columns.
  w.Line(Fit(line, 52, 0) + Num(v.total_charge, 12, 1) + Num(v.materials_cost, 12, 1));

  Out_Valuation(w, v, h3);

  w.Copy("$_13");
  // Narrowed from 12 to 10 so that 2 + 49 + 10 + 3 + 12 = 76 ends the value in the cost column.
  h1 = Fit(h1, 10, 2);
  w.Line("  " + w.Label(49, 0) + h1 + " : " + Num(v.marginal_returns_value, 12, 1));
  // Here bed_only has no say: the average value needs returns above 0, while the quantity line is
  // also printed for 0.
  if (returns) {
    w.Line("  " + w.Label(49, 0) + h1 + " : " + Num(v.average_returns_value, 12, 1));
  } else {
    w.Skip_Line();
  }
}

void Out_Vent(Report_Writer& w, const Bed_Values& v) {
  w.Copy("$_20");
  // The literal is padded by hand to the 15 characters that Fit gives the units of the other
  // lines.
  w.Line("  " + w.Label(35, 0) + Ansi("           (°C)") + Num(v.blast_temperature, 12, 1));
  const std::string u = Fit(Per("kg", w.Unit(2)), 15, 2);
  w.Line("  " + w.Label(35, 0) + u + Num(v.blast_mass, 12, 1));
  // Indented as a part of the blast mass above; 4 + 33 equals 2 + 35, so the columns still line
  // up.
  w.Line("    " + w.Label(33, 0) + u + Num(v.oxygen, 12, 1));
  w.Line("  " + w.Label(35, 0) + Fit("(kg/m3)", 15, 2) + Num(v.blast_density, 12, 4));
}

void Out_Fonte(Report_Writer& w, const Bed_Values& v) {
  w.Copy("$_25");
  w.Line("  " + w.Label(50, 0) + Num(v.hourly_production, 12, 1));
  w.Copy("$_15");
  w.Line("  " + w.Label(50, 0) + Num(v.iron_temperature, 12, 1));
  w.Line(w.Label(0, 0));

  std::string line = "  " + w.Label(11, 0);
  // An element missing from the database prints as 0, so the columns after it keep their places.
  for (const char* element : kIronListed) line += Num(v.Iron_Pct(element), 8, 3);
  w.Line(line);

  w.Copy("$_27");
  w.Line(w.Label(55, 34) + ": " + Num(v.mn_equivalent, 7, 3) + "  %");
  w.Line(w.Label(55, 34) + ": " + Num(v.sn_equivalent, 7, 3) + "  %");
}

void Out_Laitier(Report_Writer& w, const Bed_Values& v) {
  w.Copy("$_30");
  w.Line("  " + w.Label(35, 0) + Fit(Per("kg", w.Unit(2)), 15, 2) + Num(v.slag_mass, 12, 1));
  w.Line("  " + w.Label(50, 0) + Num(v.basicity, 12, 3));
}

void Out_Gaz(Report_Writer& w, Vect_Ent& page_breaks, const Bed_Values& v) {
  const std::string& u2 = w.Unit(2);
  // The rows follow the order of the template's labels, since the loop below takes one label for
  // each.
  const std::array<std::pair<std::string, std::string>, 6> rows = {{
      {"(kg/m3)", Num(v.gas_density, 12, 4)},
      {Ansi("(°C)"), Num(v.gas_temperature, 12, 1)},
      {Per("kg", u2), Num(v.gas_mass, 12, 1)},
      {Per("MJ", u2), Num(v.gas_pcs, 12, 1)},
      {"(MJ/m3)", Num(v.gas_lhv, 12, 4)},
      {Per("kg", u2), Num(v.dust_mass, 12, 1)},
  }};
  w.Copy("$_34");
  for (const auto& [unit, value] : rows) w.Line("  " + w.Label(35, 0) + Fit(unit, 15, 2) + value);
  Mark_Page_Break(w, page_breaks);
}

}  // namespace meltora
