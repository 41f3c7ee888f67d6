/*
 * Builds the bed and pivot results as JSON documents. Both start from Head, which gives the
 * format, version, kind, study and units, and then add their sections by key before dumping the
 * document with an indent of 2 and a final line end. The small builders each return one section
 * and leave the document itself alone. Families, scalar groups, heat rows and names come from the
 * helpers shared with the CSV writer.
 */
#include <nlohmann/json.hpp>

#include "platform/encoding.h"
#include "report/bed_values.h"
#include "report/pivot_table.h"
#include "report/results_export.h"
#include "report/results_fields.h"

namespace meltora {
namespace {

using Json = nlohmann::ordered_json;

Json Numbers(const std::vector<double>& values) {
  // Started as an array, because an empty list would otherwise stay null instead of [].
  Json a = Json::array();
  for (double x : values) a.push_back(Plain_Zero(x));
  return a;
}

// The study path is already UTF-8 and goes in unchanged, while the unit words must be converted:
// dump throws on text that is not valid UTF-8.
Json Head(const char* kind, const std::string& study, const std::array<std::string, 3>& units) {
  return {{"format", "meltora-results"},
          {"version", kResultsFormatVersion},
          {"kind", kind},
          {"study", study},
          {"units",
           {{"currency", Utf8(units[0])}, {"iron", Utf8(units[1])}, {"material", Utf8(units[2])}}}};
}

Json Materials(const Bed_Values& v) {
  Json rows = Json::array();
  for (const Bed_Row& r : v.materials) {
    rows.push_back({{"name", Export_Name(r.name)},
                    {"family", Family_Key(r.category)},
                    {"price", r.price},
                    {"quantity_kg", r.quantity},
                    {"cost", r.cost},
                    {"used", r.used}});
  }
  return rows;
}

Json Element_Fields(const Element_Row& e) {
  return {{"returns_pct", e.returns_pct}, {"iron_pct", e.iron_pct},  {"slag_pct", e.slag_pct},
          {"dust_pct", e.dust_pct},       {"charged_kg", e.charged}, {"returned_kg", e.returned},
          {"to_iron_kg", e.to_iron},      {"to_slag_kg", e.to_slag}, {"to_dust_kg", e.to_dust},
          {"to_gas_kg", e.to_gas}};
}

Json Elements(const Bed_Values& v) {
  Json rows = Json::array();
  for (const Element_Row& e : v.elements) {
    Json row = {{"element", Export_Name(e.name)}};
    // The element's name is set first and the numbers are merged in after it, so the name leads
    // the row.
    row.update(Element_Fields(e));
    rows.push_back(row);
  }
  // The total is given for percentages only, so Element_Fields, which would add the kg amounts
  // too, is not used.
  const Element_Row& t = v.element_total;
  return {{"elements", rows},
          {"total",
           {{"returns_pct", t.returns_pct},
            {"iron_pct", t.iron_pct},
            {"slag_pct", t.slag_pct},
            {"dust_pct", t.dust_pct}}}};
}

Json Gases(const Bed_Values& v) {
  Json rows = Json::array();
  for (const Gas_Row& g : v.gases) {
    rows.push_back(
        {{"gas", Export_Name(g.name)}, {"blast_pct", g.blast_pct}, {"top_gas_pct", g.top_pct}});
  }
  return {{"gases", rows},
          {"total", {{"blast_pct", v.gas_total.blast_pct}, {"top_gas_pct", v.gas_total.top_pct}}}};
}

Json Heat_Side(const Heat_Balance& h, bool input) {
  Json rows = Json::array();
  for (int k = 0; k < 5; ++k) {
    const auto i = static_cast<std::size_t>(k);
    // Outputs follow the five inputs in mass and temp, so output k = 0 is row 5, while chem and
    // heat have an array for each side.
    const auto row = static_cast<std::size_t>(input ? k : k + 5);
    const double chem = input ? h.chem_in[i] : h.chem_out[i];
    const double heat = input ? h.heat_in[i] : h.heat_out[i];
    rows.push_back({{"row", Heat_Row_Key(input, k)},
                    {"mass", h.mass[row]},
                    {"mass_unit", Heat_Mass_Unit(input, k)},
                    {"temperature_c", h.temp[row]},
                    {"chemical_mj", chem},
                    {"sensible_mj", heat}});
  }
  return rows;
}

// The totals come from the balance's own methods rather than from summing the rows written here.
Json Heat(const Heat_Balance& h) {
  return {{"inputs", Heat_Side(h, true)},
          {"outputs", Heat_Side(h, false)},
          {"total_in_mj", h.Total_In()},
          {"total_out_mj", h.Total_Out()}};
}

}  // namespace

std::string Bed_Json(const Bed_Values& v, const std::string& study) {
  Json j = Head("bed", study, v.units);
  j["materials"] = Materials(v);
  for (const Results_Group& g : Scalar_Groups(v)) {
    Json group = Json::object();
    // A number that is not finite is dumped by the library as null.
    for (const Results_Field& f : g.fields) group[f.key] = f.value;
    j[g.key] = group;
  }
  // The key is present either way, so a reader can tell "not valued" by its null without testing
  // for the key.
  if (!v.valued) j["valuation"] = nullptr;
  Json composition = Json::object();
  for (const Element_Row& e : v.elements) composition[Export_Name(e.name)] = e.iron_pct;
  // Adds to the "iron" object made in the loop above. It must come after that loop, which assigns
  // whole groups and would overwrite the composition.
  j["iron"]["composition_pct"] = composition;
  j["element_balance"] = Elements(v);
  j["gas_composition"] = Gases(v);
  j["heat_balance"] = Heat(v.heat);
  return j.dump(2) + "\n";
}

std::string Pivot_Json(const Pivot_Table& t, const std::string& study) {
  Json j = Head("pivot", study, t.units);
  Json columns = Json::array();
  // Column k is named by row k, as the metallic materials lead the rows; the second test stops at
  // the last row if there are fewer rows than columns.
  for (int k = 0; k < t.columns && k < static_cast<int>(t.rows.size()); ++k) {
    columns.push_back(Export_Name(t.rows[static_cast<std::size_t>(k)].name));
  }
  j["reference"] = t.reference;
  j["columns"] = columns;
  j["reference_cost"] = t.reference_cost;
  Json rows = Json::array();
  for (const Pivot_Row& r : t.rows) {
    // The entries of changes_kg follow the order of "columns", so the two arrays are read side by
    // side.
    rows.push_back({{"name", Export_Name(r.name)},
                    {"family", Family_Key(r.category)},
                    {"price", r.price},
                    {"changes_kg", Numbers(r.changes)}});
  }
  j["materials"] = rows;
  // These four arrays are also ordered by metallic material, so index k belongs to the same
  // material in each.
  j["costs"] = Numbers(t.costs);
  j["cost_differences"] = Numbers(t.cost_differences);
  j["pivot_values"] = Numbers(t.values);
  j["pivot_value_differences"] = Numbers(t.value_differences);
  return j.dump(2) + "\n";
}

}  // namespace meltora
