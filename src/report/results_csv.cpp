/*
 * Writes the bed and pivot results as CSV text. Both exports start with a "results" table that
 * names the kind, study, format version and units, then add their own tables to one Csv buffer and
 * take the finished string from it. Names go through Export_Name and then Text, numbers through
 * Number, so cells reach the buffer already encoded and quoted. Scalar groups and row keys come
 * from the helpers the JSON writer also uses, which keeps the keys of both formats the same.
 */
#include <charconv>
#include <cmath>
#include <vector>

#include "report/bed_values.h"
#include "report/pivot_table.h"
#include "report/results_export.h"
#include "report/results_fields.h"

namespace meltora {
namespace {

// A number in the shortest form that reads back to the same double, with a decimal point.
std::string Number(double x) {
  // An infinity or a NaN becomes an empty cell.
  if (!std::isfinite(x)) return "";
  char buffer[32];
  // to_chars ignores the locale, so the decimal mark stays a point; 32 characters are enough for
  // the shortest form of a double. Without Plain_Zero a negative zero would come out as "-0".
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, Plain_Zero(x));
  return ec == std::errc() ? std::string(buffer, end) : std::string();
}

// A text field, quoted when it holds the separator, a quote or a line end.
std::string Text(const std::string& s) {
  // The semicolon is the separator here, so a comma needs no quotes.
  if (s.find_first_of(";\"\r\n") == std::string::npos) return s;
  std::string quoted = "\"";
  for (char c : s) {
    // A quote inside the field is doubled: a;b"c becomes "a;b""c".
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

// Collects the whole output in one string. Cells are joined as they are given, so callers must
// pass free text through Text first.
class Csv {
 public:
  // A table: its name alone on a line, then its header line.
  void Table(const char* name, const std::vector<std::string>& header) {
    // The previous row already ended its line, so this second line end makes the empty line
    // between tables; the first table gets none.
    if (!out_.empty()) out_ += "\r\n";
    out_ += name;
    out_ += "\r\n";
    Row(header);
  }
  void Row(const std::vector<std::string>& cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
      if (i > 0) out_ += ';';
      out_ += cells[i];
    }
    out_ += "\r\n";
  }
  // Moves the buffer out, so this must be the last call on the object.
  std::string Done() { return std::move(out_); }

 private:
  std::string out_;
};

// Must be called first, so that the format version and the units precede the data. The kind is a
// plain literal and needs no quoting.
void Head(Csv& csv, const char* kind, const std::string& study,
          const std::array<std::string, 3>& units) {
  csv.Table("results", {"kind", "study", "version", "currency", "iron_unit", "material_unit"});
  csv.Row({kind, Text(study), std::to_string(kResultsFormatVersion), Text(Export_Name(units[0])),
           Text(Export_Name(units[1])), Text(Export_Name(units[2]))});
}

}  // namespace

std::string Bed_Csv(const Bed_Values& v, const std::string& study) {
  Csv csv;
  Head(csv, "bed", study, v.units);
  csv.Table("materials", {"name", "family", "price", "quantity_kg", "cost", "used"});
  for (const Bed_Row& r : v.materials) {
    csv.Row({Text(Export_Name(r.name)), Family_Key(r.category), Number(r.price), Number(r.quantity),
             Number(r.cost), r.used ? "1" : "0"});
  }
  // The scalar groups are flattened to one line per value, such as blast;temperature_c;500. The
  // valuation lines are simply absent when the blast and gas are not valued.
  csv.Table("values", {"group", "key", "value"});
  for (const Results_Group& g : Scalar_Groups(v)) {
    for (const Results_Field& f : g.fields) csv.Row({g.key, f.key, Number(f.value)});
  }
  csv.Table("element_balance",
            {"element", "returns_pct", "iron_pct", "slag_pct", "dust_pct", "charged_kg",
             "returned_kg", "to_iron_kg", "to_slag_kg", "to_dust_kg", "to_gas_kg"});
  for (const Element_Row& e : v.elements) {
    csv.Row({Text(Export_Name(e.name)), Number(e.returns_pct), Number(e.iron_pct),
             Number(e.slag_pct), Number(e.dust_pct), Number(e.charged), Number(e.returned),
             Number(e.to_iron), Number(e.to_slag), Number(e.to_dust), Number(e.to_gas)});
  }
  const Element_Row& t = v.element_total;
  // Only the percentages have totals; the six empty cells keep the row at the header's eleven
  // columns.
  csv.Row({"total", Number(t.returns_pct), Number(t.iron_pct), Number(t.slag_pct),
           Number(t.dust_pct), "", "", "", "", "", ""});
  csv.Table("gas_composition", {"gas", "blast_pct", "top_gas_pct"});
  for (const Gas_Row& g : v.gases) {
    csv.Row({Text(Export_Name(g.name)), Number(g.blast_pct), Number(g.top_pct)});
  }
  csv.Row({"total", Number(v.gas_total.blast_pct), Number(v.gas_total.top_pct)});
  csv.Table("heat_balance",
            {"side", "row", "mass", "mass_unit", "temperature_c", "chemical_mj", "sensible_mj"});
  const Heat_Balance& h = v.heat;
  for (bool input : {true, false}) {
    for (int k = 0; k < 5; ++k) {
      const auto i = static_cast<std::size_t>(k);
      // mass and temp hold the inputs at 0 to 4 and the outputs at 5 to 9, while the chemical and
      // sensible arrays are separate for each side. Output k = 2 therefore reads mass[7] but
      // chem_out[2].
      const auto row = static_cast<std::size_t>(input ? k : k + 5);
      csv.Row({input ? "input" : "output", Heat_Row_Key(input, k), Number(h.mass[row]),
               Heat_Mass_Unit(input, k), Number(h.temp[row]),
               Number(input ? h.chem_in[i] : h.chem_out[i]),
               Number(input ? h.heat_in[i] : h.heat_out[i])});
    }
  }
  return csv.Done();
}

std::string Pivot_Csv(const Pivot_Table& t, const std::string& study) {
  Csv csv;
  Head(csv, "pivot", study, t.units);
  csv.Table("reference", {"column", "name", "reference_cost"});
  // The reference is 1-based and serves as a row index below, so a value outside the rows leaves
  // the name empty.
  const bool named = t.reference >= 1 && t.reference <= static_cast<int>(t.rows.size());
  csv.Row({std::to_string(t.reference),
           named ? Text(Export_Name(t.rows[static_cast<std::size_t>(t.reference - 1)].name)) : "",
           Number(t.reference_cost)});
  // One table: a row per material with its changes, then the four lines of costs and values,
  // one column per metallic material.
  std::vector<std::string> header = {"name", "family", "price"};
  // The metallic materials come first among the rows, so row k names column k; the second test
  // keeps the index within the rows.
  for (int k = 0; k < t.columns && k < static_cast<int>(t.rows.size()); ++k) {
    header.push_back(Text(Export_Name(t.rows[static_cast<std::size_t>(k)].name)));
  }
  csv.Table("pivot", header);
  for (const Pivot_Row& r : t.rows) {
    std::vector<std::string> cells = {Text(Export_Name(r.name)), Family_Key(r.category),
                                      Number(r.price)};
    for (double x : r.changes) cells.push_back(Number(x));
    csv.Row(cells);
  }
  const std::pair<const char*, const std::vector<double>*> lines[] = {
      {"costs", &t.costs},
      {"cost_differences", &t.cost_differences},
      {"pivot_values", &t.values},
      {"pivot_value_differences", &t.value_differences}};
  for (const auto& [key, values] : lines) {
    // These lines have no family or price; the two empty cells put the first number under the
    // first metallic material, in the fourth column.
    std::vector<std::string> cells = {key, "", ""};
    for (double x : *values) cells.push_back(Number(x));
    csv.Row(cells);
  }
  return csv.Done();
}

}  // namespace meltora
