/*
 * Gathers the figures of the bed report from a solved run, so that the writers only have to print
 * them. Bed_Values_Of fills one record in three passes: the materials with their costs, the
 * summaries of blast, iron, slag and gas, then the balances by element and by gas. The passes
 * write separate fields and read none of each other's. Run masses are fractions of the iron's
 * mass, hence the factor 1000 to reach kg per tonne. Run numbers count from 1, while the vectors
 * filled here count from 0.
 */
#include "report/bed_values.h"

#include <cmath>

#include "foundation/matrices.h"
#include "foundation/vectors.h"
#include "materials/element_groups.h"
#include "project/project_model.h"
#include "report/category_labels.h"
#include "report/report_text.h"
#include "text/name_list.h"
#include "text/string_edit.h"
#include "thermo/gas_measures.h"
#include "thermo/thermo_base.h"

namespace meltora {
namespace {

constexpr double kListedQuantity = 0.00001;

void Fill_Bed(const Bed_Report_Input& in, Bed_Values& v) {
  const Run_Materials& m = in.materials;
  const double r1 = in.project.Return_Data().Get(1);
  v.returns = 1000.0 * r1;
  // The returns count in the charged mass but not in materials_cost, which adds up the material
  // rows alone.
  double total = r1;
  for (int j = 1; j <= m.Count(); ++j) {
    Bed_Row row;
    const double x = Entry(in.X, j);
    row.category = Material_Category(j, m.n_scrap, m.n_pig);
    row.name = Material_Name(in.project, m, j);
    row.price = Material_Price(in.project, m, j);
    row.quantity = 1000.0 * x;
    row.cost = x * row.price;
    // Compared before the conversion to kg: the limit is 0.01 kg per tonne of iron. A row at or
    // below it stays in the list and in the totals; only this flag tells it apart.
    row.used = x > kListedQuantity;
    v.materials_cost += row.cost;
    total += x;
    v.materials.push_back(std::move(row));
  }
  v.total_charge = 1000.0 * total;
  v.valued = Valued(in.project);
  if (v.valued) v.valuation = Bed_Valuation_Of(in);
  v.total_cost = v.materials_cost + (v.valued ? v.valuation.Total() : 0.0);
  v.marginal_returns_value = in.marg_ret;
  v.average_returns_value = in.avg_ret;
  v.annual_production = in.project.Gen_Data().Get(1);
}

void Fill_Summaries(const Bed_Report_Input& in, Bed_Values& v) {
  const Bed_Results& r = in.results;
  const Thermo_Base& t = in.thermo;
  const Vect_Reel& temp = in.project.Temp_Data();
  const Vect_Reel& gen = in.project.Gen_Data();
  v.blast_temperature = temp.Get(1);
  v.blast_mass = 1000.0 * r.Mb;
  v.oxygen = 1000.0 * in.project.Comb_Data().Get(2);
  v.blast_density = r.Rho_b;

  // Annual kilotonnes become tonnes, then are divided by the hours: 50 kt over 4000 h give 12.5
  // t/h.
  v.hourly_production = Quotient(1000.0 * gen.Get(1), gen.Get(7));
  v.iron_temperature = temp.Get(3);
  const Name_List& elements = t.Elt_Names();
  v.mn_equivalent = 100.0 * Equivalent_Index(Mn_Equivalent(), Mn_Equivalent_Coefs(), elements, r.P);
  v.sn_equivalent = 100.0 * Equivalent_Index(Sn_Equivalent(), Sn_Equivalent_Coefs(), elements, r.P);

  v.slag_mass = 1000.0 * r.S.Sum();
  v.basicity = r.Basicity;

  const Name_List& gases = t.Gas_Names();
  v.gas_density = r.Rho_t;
  v.gas_temperature = temp.Get(5);
  v.gas_mass = 1000.0 * r.Gt.Sum();
  // The same product as valuation.heat with the opposite sign: here the heating value is positive.
  v.gas_pcs = 1000.0 * Dot(r.Gt.GetCount(), r.Gt, t.Gas_PCS());
  v.gas_lhv = LHV(r.Gt, t.Gas_Molar_Mass(), t.Gas_PCS(), gases.Find_Name("H2", true),
                  gases.Find_Name("H2O", true), gases.Find_Name("CH4", true));
  v.dust_mass = 1000.0 * r.Go.Sum();
}

// Where element i goes, kg per tonne of iron: the yields to the gas of the materials and the
// returns for an element that leaves as gas; carbon through the CO and CO2 of the top gas.
void Fill_Flows(const Bed_Report_Input& in, int i, Element_Row& row) {
  const Run_Materials& m = in.materials;
  const Bed_Results& r = in.results;
  const Thermo_Base& t = in.thermo;
  const double r1 = in.project.Return_Data().Get(1);
  // Mass of element per mass of its oxide. Slag and dust are held as oxides, so an entry of 0.04
  // with a ratio of 0.5 gives 1000 * 0.04 * 0.5 = 20 kg of the element.
  const double oxide = Entry(t.Elt_Oxide_Ratio(), i);
  double charged = 0.0;
  double to_gas = 0.0;
  for (int j = 1; j <= m.Count(); ++j) {
    const double mass = Entry(in.X, j) * Content(m, j, i);
    charged += mass;
    // Yg is looked up by element, then material: the part of this element that leaves material j
    // as gas.
    to_gas += mass * Entry(m.Yg, i, j);
  }
  to_gas += r1 * Entry(r.Q, i) * Entry(m.RYg, i);
  // The flag list may be shorter than the element register; an element beyond its end counts as
  // not gaseous.
  const bool gaseous = i <= t.Elt_Gas_Flag().GetCount() && t.Elt_Gas_Flag().Get(i);
  // Carbon is tested first, so its flag does not matter. The sum from the yields is dropped and
  // the carbon is read back from the gas: 0.1 of CO carries 0.1 * 12.011 / 28.010 = 0.043 of
  // carbon.
  if (i == t.Positions().C) {
    to_gas = 0.0;
    const Name_List& gases = t.Gas_Names();
    for (const char* g : {"CO", "CO2"}) {
      const int k = gases.Find_Name(g, true);
      to_gas +=
          Entry(r.Gt, k) * Quotient(Entry(t.Elt_Molar_Mass(), i), Entry(t.Gas_Molar_Mass(), k));
    }
  } else if (!gaseous) {
    // The yields of an element not flagged as gaseous are ignored, whatever the materials give.
    to_gas = 0.0;
  }
  row.charged = 1000.0 * charged;
  row.returned = 1000.0 * r1 * Entry(r.Q, i);
  row.to_iron = 1000.0 * Entry(r.P, i);
  row.to_slag = 1000.0 * Entry(r.S, i) * oxide;
  row.to_dust = 1000.0 * Entry(r.Go, i) * oxide;
  row.to_gas = 1000.0 * to_gas;
}

void Fill_Balances(const Bed_Report_Input& in, Bed_Values& v) {
  const Bed_Results& r = in.results;
  // Slag, dust and gases are scaled by their own sums, so their shares add up to 100. Returns and
  // iron are plain mass contents, and their totals show how far the composition is from 100 %.
  const double k_slag = Quotient(100.0, r.S.Sum());
  const double k_dust = Quotient(100.0, r.Go.Sum());
  const double k_blast = Quotient(100.0, r.GbFrac.Sum());
  const double k_top = Quotient(100.0, r.GtFrac.Sum());
  const Name_List& elements = in.thermo.Elt_Names();
  for (int i = 1; i <= elements.GetCount(); ++i) {
    Element_Row row;
    row.name = elements.Get(i);
    row.returns_pct = 100.0 * Entry(r.Q, i);
    row.iron_pct = 100.0 * Entry(r.P, i);
    row.slag_pct = k_slag * Entry(r.S, i);
    row.dust_pct = k_dust * Entry(r.Go, i);
    Fill_Flows(in, i, row);
    v.elements.push_back(std::move(row));
  }
  v.element_total.returns_pct = 100.0 * r.Q.Sum();
  v.element_total.iron_pct = 100.0 * r.P.Sum();
  v.element_total.slag_pct = k_slag * r.S.Sum();
  v.element_total.dust_pct = k_dust * r.Go.Sum();

  const Name_List& gases = in.thermo.Gas_Names();
  for (int k = 1; k <= gases.GetCount(); ++k) {
    // Both columns come from the fraction vectors, not from the masses in Gt that the summaries
    // use.
    v.gases.push_back({gases.Get(k), k_blast * Entry(r.GbFrac, k), k_top * Entry(r.GtFrac, k)});
  }
  v.gas_total = {"", k_blast * r.GbFrac.Sum(), k_top * r.GtFrac.Sum()};
  v.heat = Compute_Heat_Balance(in);
}

bool Same_Name(const std::string& a, const std::string& b) {
  return Same_Text(Trimmed(a), Trimmed(b), true);
}

}  // namespace

double Bed_Values::Iron_Pct(const std::string& element) const {
  // Depends on the element rows, so it finds nothing before the balances are filled.
  for (const Element_Row& e : elements) {
    if (Same_Name(e.name, element)) return e.iron_pct;
  }
  return 0.0;
}

const Bed_Row* Bed_Values::Material(const std::string& name) const {
  for (const Bed_Row& row : materials) {
    // With duplicate names the first row in run order wins. The pointer leads into the materials
    // vector and lasts only while that vector is neither changed nor destroyed.
    if (Same_Name(row.name, name)) return &row;
  }
  return nullptr;
}

Bed_Values Bed_Values_Of(const Bed_Report_Input& in) {
  Bed_Values v;
  Fill_Bed(in, v);
  Fill_Summaries(in, v);
  Fill_Balances(in, v);
  return v;
}

}  // namespace meltora
