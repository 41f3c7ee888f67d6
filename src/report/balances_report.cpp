/*
 * Prints two parts of a report from ready-made bed values: the element and gas balances, then the
 * heat balance. Little is computed here beyond percentages and the sum of chemical and sensible
 * heat. Template sections copied between the rows give the layout, so the order of the calls is
 * the order on the page. Heat_Table holds what the heat rows share: the writer, the balance, the
 * units and the total input that the percentages refer to.
 */
#include "report/balances_report.h"

#include <string>

#include "report/bed_report.h"
#include "report/heat_balance.h"
#include "report/report_text.h"

namespace meltora {
namespace {

class Heat_Table {
 public:
  Heat_Table(Report_Writer& w, const Heat_Balance& b) : w_(w), b_(b), total_(b.Total_In()) {
    const std::string per_iron = "kg/" + w.Unit(2);
    for (int r = 0; r < 7; ++r) units_[r] = per_iron;
    // Rows 4 and 7 are volumes, the others up to row 6 masses; rows 8 and 9 keep an empty unit.
    units_[4] = "nM3/" + w.Unit(2);
    units_[7] = units_[4];
  }

  // Chemical, sensible and total heat, each with its share of the total input.
  std::string Tail(double chem, double heat) const {
    return Num(chem, 12, 0) + Num(Percent(chem), 5, 0) + Num(heat, 9, 0) +
           Num(Percent(heat), 5, 0) + Num(chem + heat, 9, 0) + Num(Percent(chem + heat), 5, 0);
  }

  // Row r (0-based, 0 to 9) of the table, then an empty line.
  void Row(int r, double chem, double heat) {
    const auto i = static_cast<std::size_t>(r);
    w_.Line("  " + w_.Label(19, 0) + Num(b_.mass[i], 8, 0) + Fit(units_[i], 9, 2) +
            Num(b_.temp[i], 8, 0) + Tail(chem, heat));
    w_.Line();
  }

 private:
  // Outputs too are divided by the total input, so 950 going out for 1000 coming in shows as 95.
  double Percent(double x) const { return Quotient(100.0 * x, total_); }

  Report_Writer& w_;
  const Heat_Balance& b_;
  double total_;
  std::string units_[10];
};

}  // namespace

void Out_Bilans(Report_Writer& w, Vect_Ent& page_breaks, const Bed_Values& v) {
  w.Copy("$_40");
  for (const Element_Row& e : v.elements) {
    w.Line(Fit(e.name, 15, 7) + Num(e.returns_pct, 12, 5) + Num(e.iron_pct, 12, 5) +
           Num(e.slag_pct, 12, 5) + Num(e.dust_pct, 12, 5));
  }
  const Element_Row& total = v.element_total;
  w.Copy("$_41");
  w.Line(w.Label(15, 3) + Num(total.returns_pct, 12, 5) + Num(total.iron_pct, 12, 5) +
         Num(total.slag_pct, 12, 5) + Num(total.dust_pct, 12, 5));

  w.Copy("$_45");
  for (const Gas_Row& g : v.gases) {
    w.Line(Fit(g.name, 18, 7) + Num(g.blast_pct, 12, 5) + Num(g.top_pct, 12, 5));
  }
  w.Copy("$_46");
  w.Line(w.Label(18, 3) + Num(v.gas_total.blast_pct, 12, 5) + Num(v.gas_total.top_pct, 12, 5));
  Mark_Page_Break(w, page_breaks);
}

void Out_Therm(Report_Writer& w, const Bed_Values& v) {
  const Heat_Balance& b = v.heat;
  Heat_Table table(w, b);

  w.Copy("$_50");
  w.Skip_Line();
  w.Line("     " + Fit("( MJ / " + w.Unit(2) + " )", 90, 1));

  w.Copy("$_51");
  const std::string u = Fit(Per("MJ", w.Unit(2)), 11, 2) + "  %";
  w.Line(w.Label(0, 0) + "   " + u + u + u);

  w.Copy("$_52");
  for (int k = 0; k < 5; ++k) table.Row(k, b.chem_in[k], b.heat_in[k]);
  w.Copy("$_57");
  w.Line(w.Label(46, 0) + table.Tail(b.Chem_In(), b.Heat_In()));

  w.Copy("$_58");
  // The outputs follow the five inputs in mass, temp and units_, so k = 0 prints row 5.
  for (int k = 0; k < 5; ++k) table.Row(k + 5, b.chem_out[k], b.heat_out[k]);
  w.Copy("$_63");
  w.Line(w.Label(46, 0) + table.Tail(b.Chem_Out(), b.Heat_Out()));
}

}  // namespace meltora
