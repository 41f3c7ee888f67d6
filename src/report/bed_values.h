#pragma once
// Every quantity of the optimal-bed report at full precision, computed once from a run. The
// report writers print these values; the machine-readable results and the charts read them.
// Quantities are per tonne of liquid iron unless said otherwise; names are Windows-1252.
#include <array>
#include <string>
#include <vector>

#include "report/bed_valuation.h"
#include "report/heat_balance.h"
#include "report/report_inputs.h"

namespace meltora {

struct Bed_Row {
  int category = 3;       // 1 scrap, 2 pig iron, 3 other material
  std::string name;       // as the study names it
  double price = 0.0;     // per tonne of material
  double quantity = 0.0;  // kg
  double cost = 0.0;
  bool used = false;  // above 0.00001 t: listed by the bed report at levels 1 and 2
};

// One element of the element balance: percentages of each flow (returns and iron by mass,
// slag and dust as shares of their oxides), and where the element goes, in kg per tonne.
struct Element_Row {
  std::string name;
  double returns_pct = 0.0, iron_pct = 0.0, slag_pct = 0.0, dust_pct = 0.0;
  double charged = 0.0;   // brought by the charge materials
  double returned = 0.0;  // brought by the returns
  double to_iron = 0.0, to_slag = 0.0, to_dust = 0.0, to_gas = 0.0;
};

struct Gas_Row {
  std::string name;
  double blast_pct = 0.0;  // molar
  double top_pct = 0.0;
};

struct Bed_Values {
  // The template's unit words: currency, unit of iron, unit of material (set by the results run).
  std::array<std::string, 3> units;
  std::vector<Bed_Row> materials;  // every material of the run, in run order
  double returns = 0.0;            // kg
  double total_charge = 0.0;       // kg, returns included
  double materials_cost = 0.0;
  bool valued = false;      // one of the blast and gas costs is set: the report prints them
  Bed_Valuation valuation;  // blast volume in Nm³, heat in MJ (minus the PCS of the top gas)
  double total_cost = 0.0;  // materials, and blast and gas when valued
  double marginal_returns_value = 0.0;  // per tonne of returns
  double average_returns_value = 0.0;
  double annual_production = 0.0;  // kt per year

  // Blast.
  double blast_temperature = 0.0;  // °C
  double blast_mass = 0.0;         // kg, oxygen included
  double oxygen = 0.0;             // kg of pure oxygen injected
  double blast_density = 0.0;      // kg/m³

  // Iron.
  double hourly_production = 0.0;  // t/h
  double iron_temperature = 0.0;
  double mn_equivalent = 0.0;  // %
  double sn_equivalent = 0.0;  // %

  // Slag.
  double slag_mass = 0.0;  // kg
  double basicity = 0.0;

  // Top gas.
  double gas_density = 0.0;      // kg/m³
  double gas_temperature = 0.0;  // °C
  double gas_mass = 0.0;         // kg
  double gas_pcs = 0.0;          // MJ
  double gas_lhv = 0.0;          // MJ/m³
  double dust_mass = 0.0;        // kg

  // Balances: every element and gas of the database, in register order.
  std::vector<Element_Row> elements;
  Element_Row element_total;  // the percentage totals
  std::vector<Gas_Row> gases;
  Gas_Row gas_total;
  Heat_Balance heat;

  // Content of the named element in the iron, %; 0 when the database lacks it.
  double Iron_Pct(const std::string& element) const;
  // The row of a material by name (any case, blanks trimmed); null when none.
  const Bed_Row* Material(const std::string& name) const;
};

Bed_Values Bed_Values_Of(const Bed_Report_Input& in);

}  // namespace meltora
