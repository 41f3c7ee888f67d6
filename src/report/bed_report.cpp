#include "report/bed_report.h"

#include <array>
#include <cmath>
#include <string>

#include "foundation/vectors.h"
#include "materials/element_groups.h"
#include "platform/encoding.h"
#include "project/project_model.h"
#include "report/bed_valuation.h"
#include "report/category_labels.h"
#include "report/report_text.h"
#include "text/name_list.h"
#include "text/string_edit.h"
#include "thermo/gas_measures.h"
#include "thermo/thermo_base.h"

namespace meltora {
namespace {

constexpr double kListedQuantity = 0.00001;

double Returns_Rate(const Bed_Report_Input& in) {
  return in.project.Return_Data().Get(1);
}

// The valuation of blast and gas ("$_07" to "$_12") when one of their costs is set; without
// one, those lines leave the template unprinted. h3 is currency/iron unit, tc the material
// cost of the bed.
void Out_Valuation(Report_Writer& w, const Bed_Report_Input& in, const std::string& h3, double tc) {
  if (!Valued(in.project)) {
    w.Skip_Through("$_12");
    return;
  }
  const Bed_Valuation v = Bed_Valuation_Of(in);

  w.Copy("$_07");
  std::string line = w.Label(0, 0);
  Insert_Before(line, ")", w.Unit(2));
  w.Line(Fit(line, 68, 0) + Fit(h3, 8, 2));

  w.Copy("$_08");
  w.Line("  " + w.Label(38, 0) + Num(v.prices.blast, 12, 0) + Num(v.blast_volume, 12, 1) +
         Num(v.blast_cost, 12, 1));
  w.Line("  " + w.Label(38, 0) + Num(v.prices.gas, 12, 0) + Num(v.gas_volume, 12, 1) +
         Num(v.gas_cost, 12, 1));
  w.Line("  " + w.Label(38, 0) + Num(v.prices.heat, 12, 0) + Num(v.heat, 12, 1) +
         Num(v.heat_cost, 12, 1));

  w.Copy("$_12");
  line = w.Label(0, 0);
  Insert_After(line, "(", Trimmed(h3));
  w.Line(Fit(line, 64, 0) + Num(tc + v.Total(), 12, 1));
}

// Content of the named element in the iron; 0 when the database lacks it.
double Iron_Content(const Bed_Report_Input& in, const char* element) {
  return Entry(in.results.P, in.thermo.Elt_Names().Find_Name(element, true));
}

}  // namespace

void Mark_Page_Break(const Report_Writer& w, Vect_Ent& page_breaks) {
  page_breaks.Insert(page_breaks.GetCount() + 1, static_cast<std::int16_t>(w.Line_Count()));
}

void Out_Lit(Report_Writer& w, Vect_Ent& page_breaks, const Bed_Report_Input& in, bool bed_only) {
  page_breaks.Reset();
  const Run_Materials& m = in.materials;
  const double r1 = Returns_Rate(in);
  const std::string& u1 = w.Unit(1);
  const std::string& u2 = w.Unit(2);

  w.Copy("$_04");
  std::string h1 = Fit(Per(u1, w.Unit(3)), 12, 2);
  const std::string head = w.Label(41, 0);
  w.Line(head + h1 + Fit(Per("kg", u2), 12, 2) + Fit(Per(u1, u2), 12, 2));

  w.Copy("$_05");
  if (r1 > 0.0 || bed_only) {
    w.Line("  " + w.Label(50, 0) + Num(1000.0 * r1, 12, 1));
  } else {
    w.Skip_Line();
  }

  w.Copy("$_ins");
  double tc = 0.0;
  double total = r1;
  for (int j = 1; j <= m.Count(); ++j) {
    const double x = Entry(in.X, j);
    const double p = Material_Price(in.project, m, j);
    tc += x * p;
    total += x;
    if (x <= kListedQuantity && !bed_only) continue;
    const std::string name = in.labels.Get(Material_Category(j, m.n_scrap, m.n_pig)) +
                             Material_Name(in.project, m, j);
    w.Line("  " + Fit(name, 38, 0) + Num(p, 12, 0) + Num(1000.0 * x, 12, 1) + Num(x * p, 12, 1));
  }

  w.Copy("$_06");
  std::string line = w.Label(52, 0);
  const std::string h3 = u1 + "/" + u2;
  Insert_After(line, "(", h3);
  w.Line(Fit(line, 52, 0) + Num(1000.0 * total, 12, 1) + Num(tc, 12, 1));

  Out_Valuation(w, in, h3, tc);

  w.Copy("$_13");
  h1 = Fit(h1, 10, 2);
  w.Line("  " + w.Label(49, 0) + h1 + " : " + Num(in.marg_ret, 12, 1));
  if (r1 > 0.0) {
    w.Line("  " + w.Label(49, 0) + h1 + " : " + Num(in.avg_ret, 12, 1));
  } else {
    w.Skip_Line();
  }
}

void Out_Vent(Report_Writer& w, const Bed_Report_Input& in) {
  const Bed_Results& r = in.results;
  w.Copy("$_20");
  w.Line("  " + w.Label(35, 0) + Ansi("           (°C)") +
         Num(in.project.Temp_Data().Get(1), 12, 1));
  const std::string u = Fit(Per("kg", w.Unit(2)), 15, 2);
  w.Line("  " + w.Label(35, 0) + u + Num(1000.0 * r.Mb, 12, 1));
  w.Line("    " + w.Label(33, 0) + u + Num(1000.0 * in.project.Comb_Data().Get(2), 12, 1));
  w.Line("  " + w.Label(35, 0) + Fit("(kg/m3)", 15, 2) + Num(r.Rho_b, 12, 4));
}

void Out_Fonte(Report_Writer& w, const Bed_Report_Input& in) {
  const Vect_Reel& gen = in.project.Gen_Data();
  w.Copy("$_25");
  w.Line("  " + w.Label(50, 0) + Num(Quotient(1000.0 * gen.Get(1), gen.Get(7)), 12, 1));
  w.Copy("$_15");
  w.Line("  " + w.Label(50, 0) + Num(in.project.Temp_Data().Get(3), 12, 1));
  w.Line(w.Label(0, 0));

  static constexpr std::array<const char*, 9> kListed = {"Fe", "C",  "Si", "S", "Mn",
                                                         "Cr", "Cu", "Sn", "P"};
  std::string line = "  " + w.Label(11, 0);
  for (const char* element : kListed) line += Num(100.0 * Iron_Content(in, element), 8, 3);
  w.Line(line);

  const Name_List& elements = in.thermo.Elt_Names();
  const double mn_equivalent =
      Equivalent_Index(Mn_Equivalent(), Mn_Equivalent_Coefs(), elements, in.results.P);
  const double sn_equivalent =
      Equivalent_Index(Sn_Equivalent(), Sn_Equivalent_Coefs(), elements, in.results.P);
  w.Copy("$_27");
  w.Line(w.Label(55, 34) + ": " + Num(100.0 * mn_equivalent, 7, 3) + "  %");
  w.Line(w.Label(55, 34) + ": " + Num(100.0 * sn_equivalent, 7, 3) + "  %");
}

void Out_Laitier(Report_Writer& w, const Bed_Report_Input& in) {
  w.Copy("$_30");
  w.Line("  " + w.Label(35, 0) + Fit(Per("kg", w.Unit(2)), 15, 2) +
         Num(1000.0 * in.results.S.Sum(), 12, 1));
  w.Line("  " + w.Label(50, 0) + Num(in.results.Basicity, 12, 3));
}

void Out_Gaz(Report_Writer& w, Vect_Ent& page_breaks, const Bed_Report_Input& in) {
  const Bed_Results& r = in.results;
  const Thermo_Base& t = in.thermo;
  const Name_List& gases = t.Gas_Names();
  const std::string& u2 = w.Unit(2);
  const double lower_heat = LHV(r.Gt, t.Gas_Molar_Mass(), t.Gas_PCS(), gases.Find_Name("H2", true),
                                gases.Find_Name("H2O", true), gases.Find_Name("CH4", true));
  const std::array<std::pair<std::string, std::string>, 6> rows = {{
      {"(kg/m3)", Num(r.Rho_t, 12, 4)},
      {Ansi("(°C)"), Num(in.project.Temp_Data().Get(5), 12, 1)},
      {Per("kg", u2), Num(1000.0 * r.Gt.Sum(), 12, 1)},
      {Per("MJ", u2), Num(1000.0 * Dot(r.Gt.GetCount(), r.Gt, t.Gas_PCS()), 12, 1)},
      {"(MJ/m3)", Num(lower_heat, 12, 4)},
      {Per("kg", u2), Num(1000.0 * r.Go.Sum(), 12, 1)},
  }};
  w.Copy("$_34");
  for (const auto& [unit, value] : rows) w.Line("  " + w.Label(35, 0) + Fit(unit, 15, 2) + value);
  Mark_Page_Break(w, page_breaks);
}

}  // namespace meltora
