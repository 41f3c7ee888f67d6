// The machine-readable results through the real meltora-cli on every example: the JSON valid
// against docs/results.schema.json and holding the numbers that the results file prints, at
// the precision it prints them; the CSV read back to the same numbers, bit for bit.
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <map>

#include <gtest/gtest.h>

#include "e2e/results_check.h"
#include "platform/encoding.h"
#include "platform/paths.h"
#include "support/e2e_runtime.h"
#include "support/json_schema_check.h"
#include "support/source_tree.h"
#include "support/temp_dir.h"

namespace meltora::testing {
namespace {

using Json = nlohmann::json;

// x as the report prints it: fixed, `decimals` digits, right-aligned in width; a value that
// rounds to zero has no sign.
std::string Printed(double x, int width, int decimals) {
  // Printed text longer than 63 characters would be cut here, since snprintf stops at the buffer's
  // size and still ends the text with a null.
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, x);
  std::string text = buffer;
  // The sign goes when nothing but zeros and the point follow it: -0.04 with 1 decimal gives
  // "-0.0" and becomes "0.0", while "-0.1" keeps its sign. This comes before the padding, because
  // it looks at the first character.
  if (text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  // A text already as wide as the column, or wider, is left whole, so the result can exceed width;
  // the test also keeps the unsigned subtraction from wrapping.
  if (text.size() < static_cast<std::size_t>(width)) text.insert(0, width - text.size(), ' ');
  return text;
}

// One number of a report line: the value before rounding, the width of its column in characters
// and its decimals. The width includes the leading blanks, so consecutive fields join without a
// separator.
struct Field {
  double value;
  int width;
  int decimals;
};

// The line ends with the fields, in order.
void Expect_Tail(const std::string& line, const std::vector<Field>& fields,
                 const std::string& what) {
  std::string tail;
  for (const Field& f : fields) tail += Printed(f.value, f.width, f.decimals);
  // The substr below needs this, as the unsigned difference would wrap on a shorter line. A
  // failure leaves this function and not its caller, which goes on to its next line.
  ASSERT_GE(line.size(), tail.size()) << what;
  // Only the end of the line is compared, so the label before the fields can be anything. The line
  // is converted to UTF-8 to be readable in the failure message.
  EXPECT_EQ(Utf8(line.substr(line.size() - tail.size())), tail) << what << "\n" << Utf8(line);
}

// Text that is not JSON makes parse throw, which fails the running test.
Json Read_Json(const std::string& path) {
  return Json::parse(Read_Bytes(path));
}

const Json_Schema_Check& Schema() {
  // The schema is read and parsed at the first call, then shared by the later ones.
  static const Json_Schema_Check check(Read_Json(Source_File("docs/results.schema.json")));
  return check;
}

void Expect_Valid(const Json& doc) {
  const std::vector<std::string> faults = Schema().Faults(doc);
  // The message is evaluated only when the expectation fails, so front() is not called on an empty
  // vector.
  EXPECT_TRUE(faults.empty()) << faults.front();
}

// The CSV as tables: each starts with its name alone on a line, then its header; an empty
// line ends it. Each row maps the header's names to the cells.
using Csv_Row = std::map<std::string, std::string>;
// Lines are gathered in block until an empty line or the end of the text, then flush turns the
// block into rows. Cells are split at each semicolon, with no treatment of quotes. A name that
// returns later adds its rows to the same table.
std::map<std::string, std::vector<Csv_Row>> Read_Csv(const std::string& text) {
  std::map<std::string, std::vector<Csv_Row>> tables;
  std::vector<std::vector<std::string>> block;
  auto flush = [&] {
    // A block without a header makes no table; one with a name and a header makes a table without
    // rows.
    if (block.size() >= 2) {
      auto& rows = tables[block[0][0]];
      for (std::size_t i = 2; i < block.size(); ++i) {
        Csv_Row row;
        // The shorter of header and row decides: extra cells are dropped, and a short row lacks
        // its last names, so that at() throws for them in the tests.
        for (std::size_t c = 0; c < block[1].size() && c < block[i].size(); ++c) {
          // Two columns with the same name would share one entry, which keeps the later cell.
          row[block[1][c]] = block[i][c];
        }
        rows.push_back(row);
      }
    }
    block.clear();
  };
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    EXPECT_NE(end, std::string::npos) << "a CSV line without CR LF";
    // Without a line end there is no next start, so the loop stops here and the unfinished line is
    // left out of the tables.
    if (end == std::string::npos) break;
    const std::string line = text.substr(start, end - start);
    start = end + 2;
    if (line.empty()) {
      flush();
      continue;
    }
    std::vector<std::string> cells;
    std::size_t from = 0;
    // Empty cells are kept in their place: "a;;b" gives "a", an empty cell and "b", so later cells
    // stay under their own header.
    for (std::size_t at; (at = line.find(';', from)) != std::string::npos; from = at + 1) {
      cells.push_back(line.substr(from, at - from));
    }
    // The rest after the last semicolon is a cell too; a line without semicolon, such as a table's
    // name, is a single cell.
    cells.push_back(line.substr(from));
    block.push_back(cells);
  }
  // The last table may end with the text instead of an empty line.
  flush();
  return tables;
}

// A CSV number is the JSON's double exactly.
void Expect_Same(const std::string& cell, const Json& value, const std::string& what) {
  // std::stod throws on an empty text; this reports the cell by its name instead.
  ASSERT_FALSE(cell.empty()) << what;
  // The comparison has no tolerance, so the CSV must carry enough digits for a double to survive
  // the round trip; 17 significant digits always do.
  EXPECT_EQ(std::stod(cell), value.get<double>()) << what;
}

// The command writes its results file beside the study and its exports under the names given on
// the command line. Results finds the first from the study's name, so GRISE_VF.D with ".LIT" gives
// GRISE_VF.LIT; Out finds the others at the root of the runtime folder.
class Cli_Export : public E2e_Runtime {
 protected:
  Results_File Results(const std::string& study, const std::string& ext) {
    return Results_File(Read_Bytes(runtime_.Study(Before_First_Dot(study) + ext)));
  }
  std::string Out(const std::string& name) const { return runtime_.Path() + name; }
};

// Takes each number from the JSON, rounds it as the report does and looks for it at the end of the
// labelled line. It needs a report of detail level 1, which has the balance tables. The document
// is const, so its operator[] requires keys that exist: call Expect_Valid first.
void Expect_Bed_Printed(const Results_File& f, const Json& j) {
  for (const Json& m : j["materials"]) {
    // A material outside the bed need not have a row at this level; the bed table lists them all
    // at level 3.
    if (!m["used"].get<bool>()) continue;
    Expect_Tail(f.Line(m["name"].get<std::string>()),
                {{m["price"], 12, 0}, {m["quantity_kg"], 12, 1}, {m["cost"], 12, 1}},
                m["name"].get<std::string>());
  }
  const Json& bed = j["bed"];
  Expect_Tail(f.Line("Retours de fabrication"), {{bed["returns_kg"], 12, 1}}, "returns");
  Expect_Tail(f.Line("Total de la charge"),
              {{bed["total_charge_kg"], 12, 1}, {bed["materials_cost"], 12, 1}}, "totals");
  const Json& v = j["valuation"];
  // Without a valuation the JSON holds null here, and neither its three lines nor the total cost
  // are looked up.
  if (!v.is_null()) {
    Expect_Tail(
        f.Line("Vent (EUR/kNm3"),
        {{v["blast_price"], 12, 0}, {v["blast_volume_nm3"], 12, 1}, {v["blast_cost"], 12, 1}},
        "blast valuation");
    Expect_Tail(f.Line("Traitement du gaz"),
                {{v["gas_price"], 12, 0}, {v["gas_volume_nm3"], 12, 1}, {v["gas_cost"], 12, 1}},
                "gas valuation");
    Expect_Tail(f.Line("CO du gaz"),
                {{v["heat_price"], 12, 0}, {v["heat_mj"], 12, 1}, {v["heat_cost"], 12, 1}},
                "heat valuation");
    Expect_Tail(f.Line("Coût total du lit de fusion"), {{bed["total_cost"], 12, 1}}, "total cost");
  }
  Expect_Tail(f.Line("Valeur marginale des retours"), {{j["returns_value"]["marginal"], 12, 1}},
              "marginal value");
  Expect_Tail(f.Line("Valeur moyenne des retours"), {{j["returns_value"]["average"], 12, 1}},
              "average value");

  // Label of the report line, value and decimals; all of them are printed in a column of 12
  // characters.
  const std::vector<std::tuple<const char*, Json, int>> summaries = {
      {"Température du vent aux tuyères", j["blast"]["temperature_c"], 1},
      {"Masse de vent soufflé", j["blast"]["mass_kg"], 1},
      {"dont oxygène pur injecté", j["blast"]["oxygen_kg"], 1},
      {"Masse volumique du vent", j["blast"]["density_kg_m3"], 4},
      {"Production horaire moyenne", j["iron"]["hourly_production_t_h"], 1},
      {"Température de la fonte au chenal", j["iron"]["temperature_c"], 1},
      {"Quantité de laitier", j["slag"]["mass_kg"], 1},
      {"Indice de basicité", j["slag"]["basicity"], 3},
      {"Masse volumique du gaz", j["top_gas"]["density_kg_m3"], 4},
      {"Température du gaz au gueulard", j["top_gas"]["temperature_c"], 1},
      {"Masse de gaz", j["top_gas"]["mass_kg"], 1},
      {"Pouvoir calorifique supérieur", j["top_gas"]["pcs_mj"], 1},
      {"Pouvoir calorifique inférieur", j["top_gas"]["lhv_mj_m3"], 4},
      {"Poussières (oxydes entraînés)", j["top_gas"]["dust_kg"], 1},
  };
  for (const auto& [label, value, decimals] : summaries) {
    Expect_Tail(f.Line(label), {{value.get<double>(), 12, decimals}}, label);
  }
  std::vector<Field> contents;
  // The order is that of the printed columns, since the nine fields are joined into one tail of 72
  // characters.
  for (const char* e : {"Fe", "C", "Si", "S", "Mn", "Cr", "Cu", "Sn", "P"}) {
    contents.push_back({j["iron"]["composition_pct"][e], 8, 3});
  }
  Expect_Tail(f.Line("Teneurs (%)"), contents, "iron composition");
  for (const auto& [label, key] : {std::pair{"Manganèse équivalent", "mn_equivalent_pct"},
                                   {"Etain équivalent", "sn_equivalent_pct"}}) {
    const std::string& line = f.Line(label);
    // Everything after the colon is compared, including the unit, so this is stricter than a
    // comparison of the line's end.
    EXPECT_EQ(Utf8(line.substr(line.find(": ") + 2)), Printed(j["iron"][key], 7, 3) + "  %");
  }

  // The element and gas tables: each row starts with its name, indented by 7 blanks in a
  // field of 15 (elements) or 18 (gases) characters; the total follows the last row.
  auto row_of = [&f](const std::string& name, int width, std::size_t from) {
    std::string head = "       " + name;
    // The padding makes the whole name field match: "C" followed by blanks does not match the row
    // of "Cr", nor "CO" that of "CO2".
    head.resize(static_cast<std::size_t>(width), ' ');
    // The search starts at the row found before, so rows must come in the JSON's order, and the
    // same name in an earlier table is not met.
    for (std::size_t i = from; i < f.Lines().size(); ++i) {
      if (f.Lines()[i].rfind(Ansi(head), 0) == 0) return i;
    }
    ADD_FAILURE() << "no row " << name;
    // After a failure the caller still gets a valid index and can go on with its comparison.
    return from;
  };
  std::size_t at = *f.Find("BILAN DES ELEMENTS");
  for (const Json& e : j["element_balance"]["elements"]) {
    at = row_of(e["element"], 15, at);
    Expect_Tail(f.Lines()[at],
                {{e["returns_pct"], 12, 5},
                 {e["iron_pct"], 12, 5},
                 {e["slag_pct"], 12, 5},
                 {e["dust_pct"], 12, 5}},
                e["element"].get<std::string>());
  }
  const Json& total = j["element_balance"]["total"];
  Expect_Tail(f.Line("   Total"),
              {{total["returns_pct"], 12, 5},
               {total["iron_pct"], 12, 5},
               {total["slag_pct"], 12, 5},
               {total["dust_pct"], 12, 5}},
              "element totals");
  at = *f.Find("COMPOSITION DES GAZ");
  for (const Json& g : j["gas_composition"]["gases"]) {
    at = row_of(g["gas"], 18, at);
    Expect_Tail(f.Lines()[at], {{g["blast_pct"], 12, 5}, {g["top_gas_pct"], 12, 5}},
                g["gas"].get<std::string>());
  }

  // The heat balance: the five rows after each heading, each followed by an empty line.
  const Json& heat = j["heat_balance"];
  // The inputs' total is the base of the percentages on both sides, so the outputs' shares show
  // how far the balance closes.
  const double total_in = heat["total_in_mj"];
  for (const auto& [heading, side] : {std::pair{"ENTREES", "inputs"}, {"SORTIES", "outputs"}}) {
    // The heading is searched from the heat balance on, so the same word earlier in the report is
    // passed over.
    std::size_t row = *f.Find(heading, *f.Find("BILAN THERMIQUE")) + 1;
    for (const Json& r : heat[side]) {
      const double chem = r["chemical_mj"];
      const double sens = r["sensible_mj"];
      // Shares are taken before rounding, so a printed sum can differ from its printed parts: 2.4
      // % and 2.4 % print as 2 and 2, their total as 5.
      Expect_Tail(f.Lines()[row],
                  {{chem, 12, 0},
                   {100 * chem / total_in, 5, 0},
                   {sens, 9, 0},
                   {100 * sens / total_in, 5, 0},
                   {chem + sens, 9, 0},
                   {100 * (chem + sens) / total_in, 5, 0}},
                  r["row"].get<std::string>());
      const std::string& line = f.Lines()[row];
      // The mass stands before the part compared above, in 8 characters from offset 21, and needs
      // its own check.
      EXPECT_EQ(Utf8(line.substr(21, 8)), Printed(r["mass"], 8, 0)) << r["row"];
      row += 2;
    }
  }
}

TEST_F(Cli_Export, BedJsonHoldsWhatTheReportPrintsAndTheCsvTheSameNumbers) {
  for (const std::string& study : Example_Studies()) {
    SCOPED_TRACE(study);
    // Detail 1 is the level that writes the balance tables. Each study overwrites the same two
    // export files, so the status is checked before they are read.
    const Process_Result r = Cli({"bed", "etudes/" + study, "--detail", "1", "--quiet", "--json",
                                  "bed.json", "--csv", "bed.csv"});
    ASSERT_EQ(r.status, 0) << r.err;
    const Json j = Read_Json(Out("bed.json"));
    Expect_Valid(j);
    EXPECT_EQ(j["study"], "etudes/" + study);
    Expect_Bed_Printed(Results(study, ".LIT"), j);

    auto csv = Read_Csv(Read_Bytes(Out("bed.csv")));
    // The row indexes below rely on equal sizes. A table missing from the CSV is created empty by
    // operator[] and fails here.
    ASSERT_EQ(csv["materials"].size(), j["materials"].size());
    for (std::size_t i = 0; i < j["materials"].size(); ++i) {
      const Json& m = j["materials"][i];
      const Csv_Row& row = csv["materials"][i];
      EXPECT_EQ(row.at("name"), m["name"]);
      EXPECT_EQ(row.at("family"), m["family"]);
      for (const char* key : {"price", "quantity_kg", "cost"})
        Expect_Same(row.at(key), m[key], key);
    }
    std::size_t values = 0;
    for (const Csv_Row& row : csv["values"]) {
      const Json& group = j[row.at("group")];
      // A group can be null, as the valuation is without prices for blast and gas; its rows have
      // no number to compare with.
      if (group.is_null()) continue;
      Expect_Same(row.at("value"), group[row.at("key")], row.at("group") + "." + row.at("key"));
      ++values;
    }
    // A minimum count keeps the loop from passing with no or few values compared.
    EXPECT_GE(values, 23u);
    const Json& elements = j["element_balance"]["elements"];
    ASSERT_EQ(csv["element_balance"].size(), elements.size() + 1);  // and the totals
    for (std::size_t i = 0; i < elements.size(); ++i) {
      for (const char* key : {"iron_pct", "slag_pct", "to_gas_kg"}) {
        Expect_Same(csv["element_balance"][i].at(key), elements[i][key], key);
      }
    }
    ASSERT_EQ(csv["heat_balance"].size(), 10u);
    // The five inputs come first, so row 7 is the third output: 7 - 5 = 2.
    Expect_Same(csv["heat_balance"][7].at("chemical_mj"),
                j["heat_balance"]["outputs"][2]["chemical_mj"], "top gas chemical heat");
  }
}

TEST_F(Cli_Export, PivotJsonHoldsThePrintedTableAndTheCsvTheSameNumbers) {
  for (const std::string& study : Example_Studies()) {
    SCOPED_TRACE(study);
    const Process_Result r =
        Cli({"pivot", "etudes/" + study, "--quiet", "--json", "p.json", "--csv", "p.csv"});
    ASSERT_EQ(r.status, 0) << r.err;
    const Json j = Read_Json(Out("p.json"));
    Expect_Valid(j);
    const Results_File f = Results(study, ".PIV");
    const std::size_t columns = j["columns"].size();
    ASSERT_GE(columns, 2u);
    for (const Json& m : j["materials"]) {
      std::string cells = Printed(m["price"], 12, 0);
      for (const Json& x : m["changes_kg"]) {
        // A change of at most 0.01 kg prints as an underscore, while 0.3 kg prints as 0; both take
        // 7 characters.
        cells += std::abs(x.get<double>()) <= 0.01 ? "      _" : Printed(x, 7, 0);
      }
      const std::string& line = f.Line(m["name"].get<std::string>());
      // (a column of price limits may follow)
      EXPECT_EQ(Utf8(line.substr(31, cells.size())), cells) << m["name"];
    }
    // The cost and value lines, in the order of the template, each against its array.
    std::vector<std::string> value_lines;
    for (std::size_t i = 0; i < f.Lines().size(); ++i) {
      const std::string& line = f.Lines()[i];
      // These lines are known by their shape: 43 characters of label, 7 per column, no underscore,
      // and a place after the last material. With 4 columns that is 71 characters; a material row
      // with a price limit is longer.
      if (line.size() == 43 + 7 * columns && line.find('_') == std::string::npos &&
          i > *f.Find(j["materials"].back()["name"].get<std::string>())) {
        value_lines.push_back(line.substr(43));
      }
    }
    // Exactly four are needed, as the loop below pairs them with the arrays by position.
    ASSERT_EQ(value_lines.size(), 4u);
    const char* arrays[] = {"costs", "cost_differences", "pivot_values", "pivot_value_differences"};
    for (int k = 0; k < 4; ++k) {
      std::string cells;
      for (const Json& x : j[arrays[k]]) cells += Printed(x, 7, 0);
      EXPECT_EQ(value_lines[static_cast<std::size_t>(k)], cells) << arrays[k];
    }
    // The reference is numbered from 1, so reference 1 is column 0; its pivot value is its own
    // price and the difference is exactly zero.
    EXPECT_EQ(j["pivot_value_differences"][j["reference"].get<int>() - 1], 0.0);

    auto csv = Read_Csv(Read_Bytes(Out("p.csv")));
    const auto& rows = csv["pivot"];
    ASSERT_EQ(rows.size(), j["materials"].size() + 4);
    for (std::size_t c = 0; c < columns; ++c) {
      const std::string column = j["columns"][c];
      for (std::size_t i = 0; i < j["materials"].size(); ++i) {
        Expect_Same(rows[i].at(column), j["materials"][i]["changes_kg"][c], column);
      }
      // The four lines after the materials follow the order of the arrays above, so an offset of 2
      // is the row of pivot values.
      Expect_Same(rows[j["materials"].size() + 2].at(column), j["pivot_values"][c], column);
    }
  }
}

// The folder of the export does not exist in the runtime, so the study itself is good and the
// failure comes from the writing.
TEST_F(Cli_Export, AFileThatCannotBeWrittenIsSaidAndEndsWithStatus1) {
  const Process_Result r =
      Cli({"bed", "etudes/GRISE_VF.D", "--quiet", "--json", "absent/folder/out.json"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("écriture impossible de absent/folder/out.json"), std::string::npos)
      << r.err;
}

// Tries the checker itself, without running the command, so that a checker that accepts everything
// cannot make the other tests pass.
TEST(Json_Schema_Check, FindsTheFaultsOfADocument) {
  const Json bed = Json::parse(R"({"format": "meltora-results", "version": 1, "kind": "bed"})");
  const auto faults = Schema().Faults(bed);
  ASSERT_FALSE(faults.empty()) << "a bed without its sections";
  Json wrong = Json::parse(R"({"format": "other", "version": 1, "kind": "pivot", "study": "",
      "units": {"currency": "EUR", "iron": "tfl", "material": "t"}, "reference": 1,
      "columns": ["A"], "reference_cost": 1, "materials": [{"name": "A", "family": "scrap",
      "price": "380", "changes_kg": [1]}], "costs": [1], "cost_differences": [0],
      "pivot_values": [1], "pivot_value_differences": [0]})");
  EXPECT_FALSE(Schema().Faults(wrong).empty()) << "format and price are wrong";
  // With the two wrong values replaced, no fault may remain, which shows that the rest of the
  // document was valid and that these two caused the refusal.
  wrong["format"] = "meltora-results";
  wrong["materials"][0]["price"] = 380;
  EXPECT_TRUE(Schema().Faults(wrong).empty()) << Schema().Faults(wrong).front();
}

}  // namespace
}  // namespace meltora::testing
