// Every example study through the real meltora-cli: the optimal bed at the three levels of
// detail and the pivot values, the results files read back line by line for their layout and
// their physics, and the programme written by "lp" solved by GLPK for the same optimal cost.
#include <glpk.h>

#include <cmath>
#include <filesystem>
#include <map>

#include <gtest/gtest.h>

#include "e2e/results_check.h"
#include "platform/encoding.h"
#include "platform/paths.h"
#include "text/string_edit.h"
#include "support/e2e_runtime.h"

namespace meltora::testing {
namespace {

// What each example asks of its bed, in the units the report prints.
struct Material_Bound {
  const char* name;
  double min_kg = -1.0;  // kg per tonne of iron; -1: none
  double max_kg = -1.0;
};
struct Content_Limit {
  const char* element;
  double min_pct = -1.0;
  double max_pct = -1.0;
};
struct Example {
  const char* file;
  bool hot_blast;
  double carbon, silicon;     // targets, %
  double combustion_index;    // CO2 / (CO + CO2), %
  std::vector<Material_Bound> bounds;
  std::vector<Content_Limit> limits;
  double max_mn_equivalent = -1.0, max_sn_equivalent = -1.0;  // %
  double min_scrap_pct = -1.0, max_scrap_pct = -1.0;          // % of liquid iron
  double min_slag_kg = -1.0;
  int reference;       // reference material of the pivot values
  double ref_price;
  int metallic;        // scraps and pig irons
  int materials;
};

const std::vector<Example>& Examples() {
  static const std::vector<Example> examples = {
      {"GRISE_VF.D", false, 3.35, 2.10, 50,
       {{"Réfractaire usé", 8.0, 8.0}, {"Bocages mécaniques", -1, 300.0}},
       {{"Cr", -1, 0.30}}, -1, -1, -1, -1, -1, 1, 380, 4, 8},
      {"GS_VC_O2.D", true, 3.70, 1.55, 42,
       {{"Réfractaire usé", 4.0, 4.0}, {"Carbure de silicium 88", -1, 10.0}},
       {{"Mn", -1, 0.30}}, -1, -1, -1, -1, -1, 1, 400, 4, 10},
      {"OLIGOS.D", false, 3.25, 1.90, 48,
       {{"Réfractaire usé", 8.0, 8.0},
        {"Briquettes fonte", -1, 80.0},
        {"Hématite Si 2,4", 50.0, -1},
        {"Bocages mécaniques", -1, 1000.0 * 3.0 / 32.0},
        {"Blocs moteurs", -1, 250.0}},
       {{"Cr", -1, 0.20}, {"P", -1, 0.08}, {"Cu", 0.30, 0.70}}, 1.0, 0.10, 20.0, 50.0, 60.0,
       9, 370, 9, 17},
  };
  return examples;
}

const char* const kIronElements[] = {"Fe", "C", "Si", "S", "Mn", "Cr", "Cu", "Sn", "P"};

std::string Base_Name(const std::string& study) { return Before_First_Dot(study); }

class Cli_Results : public E2e_Runtime {
 protected:
  // Runs the command on the example and returns its results file, which must be what the
  // command printed.
  Results_File Run(const Example& example, const std::string& command, int detail) {
    const Process_Result r = Cli({command, std::string("etudes/") + example.file, "--detail",
                                  std::to_string(detail)});
    EXPECT_EQ(r.status, 0) << example.file << " " << command << "\n" << r.err;
    const std::string ext = command == "bed" ? ".LIT" : ".PIV";
    const std::string bytes = Read_Bytes(runtime_.Study(Base_Name(example.file) + ext));
    std::string printed = Utf8(bytes);
    for (std::size_t at = 0; (at = printed.find("\r\n", at)) != std::string::npos;) {
      printed.erase(at, 1);
    }
    EXPECT_EQ(r.out, printed) << "the report on standard output is the results file";
    return Results_File(bytes);
  }
};

// The labels of the sections, in template order, and the level from which each is written.
struct Section {
  const char* label;
  int up_to_level;  // written when the detail level is at most this
};
const Section kBedSections[] = {
    {"CHARGE PAR TONNE DE FONTE LIQUIDE", 3}, {"Total de la charge", 3},
    {"Valorisation du vent et des gaz", 3},   {"Coût total du lit de fusion", 3},
    {"Valeur marginale des retours", 3},      {"Valeur moyenne des retours", 3},
    {"VENT", 2},                              {"Masse volumique du vent", 2},
    {"FONTE", 2},                             {"Teneurs (%)", 2},
    {"Etain équivalent", 2},                  {"LAITIER", 2},
    {"GAZ DE GUEULARD", 2},                   {"Poussières (oxydes entraînés)", 2},
    {"BILAN DES ELEMENTS", 1},                {"COMPOSITION DES GAZ", 1},
    {"BILAN THERMIQUE DU CUBILOT", 1},        {"Total des entrées", 1},
    {"Total des sorties", 1},
};

void Expect_Bed_Layout(const Results_File& f, int level, const Example& ex) {
  const auto& lines = f.Lines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "LIT DE FUSION OPTIMAL");
  std::size_t at = 0;
  for (const Section& s : kBedSections) {
    const auto found = f.Find(s.label, at);
    if (level <= s.up_to_level) {
      ASSERT_TRUE(found) << s.label << " at level " << level;
      at = *found;
    } else {
      EXPECT_FALSE(found) << s.label << " at level " << level;
    }
  }
  // The bed table: its heading, a rule, the returns (2 + 50 + 12 characters), then one row per
  // material (every one at level 3), each of 2 + 38 + 3 × 12 characters, up to the separator.
  const std::size_t head = *f.Find("CHARGE PAR TONNE DE FONTE LIQUIDE");
  EXPECT_EQ(lines[head].size(), 41u + 36u);
  const std::size_t rule = *f.Find("  -------", head);
  std::size_t rows = 0;
  for (std::size_t i = head + 1; i < rule; ++i) {
    if (lines[i].rfind("-----", 0) == 0) continue;
    if (lines[i].find(Ansi("Retours de fabrication")) != std::string::npos) {
      EXPECT_EQ(lines[i].size(), 64u);
      continue;
    }
    EXPECT_EQ(lines[i].size(), 76u) << lines[i];
    ++rows;
  }
  if (level == 3) {
    EXPECT_EQ(rows, static_cast<std::size_t>(ex.materials));
  }
  for (const char* label : {"Total de la charge", "Vent (EUR/kNm3", "Traitement du gaz",
                            "CO du gaz", "Coût total du lit de fusion",
                            "Valeur marginale des retours"}) {
    EXPECT_EQ(f.Line(label).size(), 76u) << label;
  }
  if (level == 3) return;
  for (const char* label : {"Température du vent aux tuyères", "Masse de vent soufflé",
                            "dont oxygène pur injecté", "Production horaire moyenne",
                            "Quantité de laitier", "Indice de basicité", "Masse de gaz",
                            "Pouvoir calorifique inférieur"}) {
    EXPECT_EQ(f.Line(label).size(), 64u) << label;
  }
  EXPECT_EQ(f.Line("Teneurs (%)").size(), 85u);
  EXPECT_EQ(f.Line("Manganèse équivalent").size(), 67u);
  if (level == 2) return;
  for (const char* label : {"Total des entrées", "Total des sorties", "  Coke   ", "  Vent      "}) {
    EXPECT_EQ(f.Line(label).size(), 91u) << label;
  }
}

// The contents of the iron, %, by element.
std::map<std::string, double> Iron(const Results_File& f) {
  const std::string& line = f.Line("Teneurs (%)");
  std::map<std::string, double> contents;
  for (std::size_t k = 0; k < std::size(kIronElements) && line.size() >= 13 + 8 * (k + 1); ++k) {
    contents[kIronElements[k]] = Results_File::Number(line.substr(13 + 8 * k, 8));
  }
  return contents;
}

// The quantity column (kg per tonne of iron) of a bed row.
double Price(const std::string& row) { return Results_File::Number(row.substr(40, 12)); }
double Quantity(const std::string& row) { return Results_File::Number(row.substr(52, 12)); }

void Expect_Bed_Physics(const Results_File& f, const Example& ex) {
  SCOPED_TRACE(ex.file);
  // The iron meets its targets and limits.
  auto iron = Iron(f);
  EXPECT_NEAR(iron["C"], ex.carbon, 0.0006);
  EXPECT_NEAR(iron["Si"], ex.silicon, 0.0006);
  for (const Content_Limit& limit : ex.limits) {
    if (limit.min_pct >= 0) {
      EXPECT_GE(iron[limit.element], limit.min_pct - 0.0006) << limit.element;
    }
    if (limit.max_pct >= 0) {
      EXPECT_LE(iron[limit.element], limit.max_pct + 0.0006) << limit.element;
    }
  }
  const auto equivalent = [&f](const char* label) {
    const std::string& line = f.Line(label);
    return Results_File::Number(line.substr(line.find(": ") + 2, 7));
  };
  if (ex.max_mn_equivalent >= 0) {
    EXPECT_LE(equivalent("Manganèse équivalent"), ex.max_mn_equivalent + 0.0006);
  }
  if (ex.max_sn_equivalent >= 0) {
    EXPECT_LE(equivalent("Etain équivalent"), ex.max_sn_equivalent + 0.0006);
  }

  // The bounds of the materials and the scrap share.
  for (const Material_Bound& bound : ex.bounds) {
    const auto row = f.Find(bound.name);
    const double q = row ? Quantity(f.Lines()[*row]) : 0.0;
    if (bound.min_kg >= 0) {
      EXPECT_GE(q, bound.min_kg - 0.051) << bound.name;
    }
    if (bound.max_kg >= 0) {
      EXPECT_LE(q, bound.max_kg + 0.051) << bound.name;
    }
  }
  double scrap = 0.0;
  for (const std::string& line : f.Lines()) {
    if (line.rfind("  Ferraille ", 0) == 0) scrap += Quantity(line);
  }
  if (ex.min_scrap_pct >= 0) {
    EXPECT_GE(scrap / 10.0, ex.min_scrap_pct - 0.01);
  }
  if (ex.max_scrap_pct >= 0) {
    EXPECT_LE(scrap / 10.0, ex.max_scrap_pct + 0.01);
  }

  // Coke rate, blast and slag within the published ranges of such a cupola.
  const auto coke = f.Find("  Coke de fonderie");
  ASSERT_TRUE(coke);
  const double coke_kg = Quantity(f.Lines()[*coke]);
  const double blast_m3 = f.Last_Number("Masse de vent soufflé") / f.Last_Number("Masse volumique du vent");
  const double slag_kg = f.Last_Number("Quantité de laitier");
  if (ex.hot_blast) {
    EXPECT_GE(coke_kg, 80);
    EXPECT_LE(coke_kg, 140);
    EXPECT_GE(blast_m3, 500);
    EXPECT_LE(blast_m3, 850);
    EXPECT_GE(slag_kg, 40);
    EXPECT_LE(slag_kg, 110);
  } else {
    EXPECT_GE(coke_kg, 100);
    EXPECT_LE(coke_kg, 170);
    EXPECT_GE(blast_m3, 600);
    EXPECT_LE(blast_m3, 950);
    EXPECT_GE(slag_kg, 40);
    EXPECT_LE(slag_kg, 90);
  }
  if (ex.min_slag_kg >= 0) {
    EXPECT_GE(slag_kg, ex.min_slag_kg - 0.051);
  }

  // The top gas burns at the study's combustion index.
  const double co = f.Last_Number("  CO  ", 12);
  const double co2 = f.Last_Number("  CO2  ", 12);
  ASSERT_GT(co + co2, 0.0);
  EXPECT_NEAR(100.0 * co2 / (co + co2), ex.combustion_index, 0.5);

  // The heat balance closes: outputs within 2 % of the inputs.
  EXPECT_EQ(f.Last_Number("Total des entrées", 5), 100.0);
  EXPECT_NEAR(f.Last_Number("Total des sorties", 5), 100.0, 2.0);
  // The element table: the iron and slag columns are shares of their whole flux.
  const std::string& total = f.Line("   Total    ");
  ASSERT_EQ(total.size(), 63u);
  EXPECT_NEAR(Results_File::Number(total.substr(27, 12)), 100.0, 0.001);
  EXPECT_NEAR(Results_File::Number(total.substr(39, 12)), 100.0, 0.001);
}

TEST_F(Cli_Results, EveryExampleAtEveryLevelOfDetail) {
  for (const Example& ex : Examples()) {
    for (int level : {3, 2, 1}) {
      SCOPED_TRACE(std::string(ex.file) + " level " + std::to_string(level));
      const Results_File f = Run(ex, "bed", level);
      Expect_Bed_Layout(f, level, ex);
      if (level == 1) Expect_Bed_Physics(f, ex);
    }
  }
}

TEST_F(Cli_Results, PivotValuesOfEveryExample) {
  for (const Example& ex : Examples()) {
    SCOPED_TRACE(ex.file);
    const Results_File f = Run(ex, "pivot", 2);
    const auto& lines = f.Lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "VALEURS PIVOT");
    // One row per material, 43 characters then 7 per metallic material.
    const std::size_t width = 43 + 7 * static_cast<std::size_t>(ex.metallic);
    const auto head = f.Find("Prix des matières");
    ASSERT_TRUE(head);
    EXPECT_EQ(lines[*head].size(), width);
    const auto rule = f.Find("  -------", *head);
    ASSERT_TRUE(rule);
    std::size_t rows = 0;
    for (std::size_t i = *head + 1; i < *rule; ++i) {
      if (lines[i].empty() || lines[i].find("REF") != std::string::npos) continue;
      // Then the full programme's price limit of the material, or "-" without one.
      EXPECT_EQ(lines[i].size(), width + 10) << lines[i];
      const std::string limit = Trimmed(lines[i].substr(width));
      if (limit != "-") Results_File::Number(limit);
      ++rows;
    }
    EXPECT_EQ(rows, static_cast<std::size_t>(ex.materials));
    // The reference's own pivot value is its price, and its differences are 0.
    const auto values = f.Find("Valeur pivot");
    ASSERT_TRUE(values);
    const auto cell = [&lines](std::size_t line, int k) {
      return Results_File::Number(lines[line].substr(43 + 7 * static_cast<std::size_t>(k - 1), 7));
    };
    EXPECT_EQ(lines[*values].size(), width);
    EXPECT_EQ(cell(*values, ex.reference), ex.ref_price);
    EXPECT_EQ(cell(*values + 1, ex.reference), 0.0);
    const auto costs = f.Find("Coût matières (dérivée)");
    ASSERT_TRUE(costs);
    EXPECT_EQ(cell(*costs + 1, ex.reference), 0.0);
  }
}

TEST_F(Cli_Results, ResultsNamedWithAnIncrement) {
  const Process_Result r = Cli({"--increment", "5", "bed", "etudes/OLIGOS.D", "--quiet"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(r.out.empty());
  EXPECT_NE(Read_Bytes(runtime_.Study("OLIGOS05.LIT")).find("LIT DE FUSION OPTIMAL\r\n"),
            std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(runtime_.Native()) /
                                       "etudes/OLIGOS.LIT"));
  const Process_Result pivot = Cli({"pivot", "etudes/OLIGOS.D", "--increment", "12", "--quiet"});
  EXPECT_EQ(pivot.status, 0) << pivot.err;
  EXPECT_NE(Read_Bytes(runtime_.Study("OLIGOS12.PIV")).find("VALEURS PIVOT\r\n"),
            std::string::npos);
}

// GLPK's optimal solution of a programme in LP format: each column's value and cost.
struct Glpk_Solution {
  bool optimal = false;
  double objective = 0.0;
  std::vector<double> x, c;
};

Glpk_Solution Glpk_Solve(const std::string& native_path) {
  glp_prob* lp = glp_create_prob();
  glp_term_out(GLP_OFF);
  Glpk_Solution s;
  if (glp_read_lp(lp, nullptr, native_path.c_str()) == 0) {
    glp_smcp parm;
    glp_init_smcp(&parm);
    s.optimal = glp_simplex(lp, &parm) == 0 && glp_get_status(lp) == GLP_OPT;
    s.objective = glp_get_obj_val(lp);
    for (int j = 1; j <= glp_get_num_cols(lp); ++j) {
      s.x.push_back(glp_get_col_prim(lp, j));
      s.c.push_back(glp_get_obj_coef(lp, j));
    }
  }
  glp_delete_prob(lp);
  return s;
}

// The report's bed is GLPK's optimum of the programme that "lp" writes: the same quantity of
// every material (the bed-only report lists them all, in the programme's column order) and
// the same cost of the charge. The report's total with the valuation of blast and gas is not
// compared: it values the whole top gas, which the programme does not.
TEST_F(Cli_Results, GlpkFindsTheReportedOptimalBed) {
  for (const Example& ex : Examples()) {
    SCOPED_TRACE(ex.file);
    const std::string lp_file = Base_Name(ex.file) + ".lp";
    const Process_Result r = Cli({"lp", std::string("etudes/") + ex.file, lp_file});
    ASSERT_EQ(r.status, 0) << r.err;
    const Glpk_Solution glpk = Glpk_Solve(runtime_.Native() + lp_file);
    ASSERT_TRUE(glpk.optimal);
    ASSERT_EQ(glpk.x.size(), static_cast<std::size_t>(ex.materials + 4));

    const Results_File f = Run(ex, "bed", 3);
    const auto& lines = f.Lines();
    std::size_t row = *f.Find("CHARGE PAR TONNE DE FONTE LIQUIDE");
    double material_cost = 0.0;
    for (int j = 0; j < ex.materials; ++j) {
      do {
        ++row;
      } while (lines[row].rfind("-----", 0) == 0 ||
               lines[row].find(Ansi("Retours de fabrication")) != std::string::npos);
      const auto jj = static_cast<std::size_t>(j);
      EXPECT_NEAR(Quantity(lines[row]), 1000.0 * glpk.x[jj], 0.051) << lines[row];
      material_cost += Price(lines[row]) * glpk.x[jj];
    }
    EXPECT_NEAR(f.Last_Number("Total de la charge"), material_cost, 0.051);
    // The programme's costs are what the report charges: its optimum plus the constant that
    // the file gives in a comment is the printed total.
    const std::string text = Read_Bytes(runtime_.Path() + lp_file);
    const std::string mark = "\\ Constante de l'objectif : ";
    const std::size_t at = text.find(mark);
    ASSERT_NE(at, std::string::npos);
    const double constant = std::stod(text.substr(at + mark.size()));
    EXPECT_NEAR(f.Last_Number("Coût total du lit de fusion"), glpk.objective + constant, 0.051);
    // One comment above every row, saying what it is.
    EXPECT_NE(text.find("\\ Bilan thermique du cubilot\n chaleur:"), std::string::npos);
  }
}

}  // namespace
}  // namespace meltora::testing
