// compare and sweep through the real meltora-cli: the comparison gives the differences that the
// two studies' own results give, and every point of a price sweep, and each side of a change of
// bed that it finds, is the bed that the study computes alone at that price.
#include <nlohmann/json.hpp>

#include <cstdio>
#include <sstream>

#include <gtest/gtest.h>

#include "platform/encoding.h"
#include "support/e2e_runtime.h"
#include "support/temp_dir.h"

namespace meltora::testing {
namespace {

using Json = nlohmann::json;

std::vector<std::string> Lines_Of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The first n blank-separated words after the label, on the first line at or after `from` that
// starts with it.
std::vector<std::string> Cells(const std::vector<std::string>& lines, const std::string& label,
                               std::size_t n, std::size_t from = 0) {
  for (std::size_t i = from; i < lines.size(); ++i) {
    if (lines[i].rfind(label, 0) != 0) continue;
    std::istringstream words(lines[i].substr(label.size()));
    std::vector<std::string> all;
    for (std::string w; words >> w;) all.push_back(w);
    if (all.size() < n) break;
    return {all.begin(), all.begin() + static_cast<std::ptrdiff_t>(n)};
  }
  ADD_FAILURE() << "no line " << label;
  return std::vector<std::string>(n);
}

std::string Fixed(double x, int decimals, bool sign = false) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, sign ? "%+.*f" : "%.*f", decimals, x);
  std::string text = buffer;
  if (text.find_first_not_of("+-0.") == std::string::npos)
    text = text.substr(text[0] == '-' || text[0] == '+');
  return text;
}

// The quantity of the named material in a bed, kg per tonne of iron; 0 when not preselected.
double Quantity(const Json& bed, const std::string& name) {
  for (const Json& m : bed["materials"]) {
    if (m["name"] == name) return m["quantity_kg"].get<double>();
  }
  return 0.0;
}

std::string First_Cell(const std::vector<std::string>& lines, const std::string& label) {
  return Cells(lines, label, 1)[0];
}

class Cli_Scenarios : public E2e_Runtime {
 protected:
  Json Bed(const std::string& study) {
    const Process_Result r = Cli({"bed", study, "--quiet", "--json", "one.json"});
    EXPECT_EQ(r.status, 0) << r.err;
    return Json::parse(Read_Bytes(runtime_.Path() + "one.json"));
  }

  // A copy of GRISE_VF.D with the price of its coke set, computed alone.
  Json Bed_At_Coke_Price(double price) {
    std::string text = Read_Bytes(runtime_.Study("GRISE_VF.D"));
    const std::size_t line = text.find("Coke de fonderie");
    const std::size_t at = text.find("  650.0", line);
    EXPECT_NE(at, std::string::npos);
    char field[16];
    std::snprintf(field, sizeof field, "%7.3f", price);
    text.replace(at, 7, field);
    Write_Bytes(runtime_.Study("COKE.D"), text);
    return Bed("etudes/COKE.D");
  }
};

TEST_F(Cli_Scenarios, CompareGivesTheDifferencesOfTheTwoStudiesOwnResults) {
  const Json a = Bed("etudes/GRISE_VF.D");
  const Json b = Bed("etudes/OLIGOS.D");
  const Process_Result r = Cli({"compare", "etudes/GRISE_VF.D", "etudes/OLIGOS.D"});
  ASSERT_EQ(r.status, 0) << r.err;
  const auto lines = Lines_Of(r.out);
  const std::size_t diffs = [&] {
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].rfind("Ecarts à GRISE_VF.D", 0) == 0) return i;
    }
    ADD_FAILURE() << "no differences\n" << r.out;
    return lines.size();
  }();

  struct Case {
    std::string label;
    double va, vb;
    int decimals;
  };
  std::vector<Case> cases = {
      {"Coût total du lit (EUR/tfl)", a["bed"]["total_cost"], b["bed"]["total_cost"], 1},
      {"Coke (kg/tfl)", a["heat_balance"]["inputs"][3]["mass"],
       b["heat_balance"]["inputs"][3]["mass"], 1},
      {"Vent soufflé (kg/tfl)", a["blast"]["mass_kg"], b["blast"]["mass_kg"], 1},
      {"Laitier (kg/tfl)", a["slag"]["mass_kg"], b["slag"]["mass_kg"], 1},
  };
  for (const char* e : {"Fe", "C", "Si", "Cu"}) {
    cases.push_back({std::string("Fonte ") + e + " (%)", a["iron"]["composition_pct"][e],
                     b["iron"]["composition_pct"][e], 3});
  }
  // Every material either study uses.
  const auto quantity = Quantity;
  for (const Json* bed : {&a, &b}) {
    for (const Json& m : (*bed)["materials"]) {
      if (!m["used"].get<bool>()) continue;
      const std::string name = m["name"];
      cases.push_back({name + " (kg/tfl)", quantity(a, name), quantity(b, name), 1});
    }
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(Cells(lines, c.label, 2),
              (std::vector{Fixed(c.va, c.decimals), Fixed(c.vb, c.decimals)}));
    EXPECT_EQ(Cells(lines, c.label, 1, diffs)[0], Fixed(c.vb - c.va, c.decimals, true));
  }
  const double yearly =
      (b["bed"]["total_cost"].get<double>() - a["bed"]["total_cost"].get<double>()) *
      b["bed"]["annual_production_kt"].get<double>();
  EXPECT_EQ(Cells(lines, "Ecart annuel (kEUR/an)", 1, diffs)[0], Fixed(yearly, 1, true));
}

TEST_F(Cli_Scenarios, CompareSaysWhichStudyHasNoSolution) {
  const Process_Result r = Cli({"compare", "etudes/GRISE_VF.D", "etudes/ABSENT.D"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("lecture impossible de etudes/ABSENT.D"), std::string::npos) << r.err;
}

TEST_F(Cli_Scenarios, ACokePriceSweepIsTheBedOfEachPriceAndFindsWhereItChanges) {
  const Process_Result r = Cli({"sweep", "etudes/GRISE_VF.D", "--price", "Coke de fonderie",
                                "500:900:50", "--threads", "3"});
  ASSERT_EQ(r.status, 0) << r.err;
  const auto lines = Lines_Of(r.out);
  for (int price = 500; price <= 900; price += 50) {
    SCOPED_TRACE(price);
    const Json alone = Bed_At_Coke_Price(price);
    const auto cells = Cells(lines, Fixed(price, 3), 2);
    EXPECT_EQ(cells[0], Fixed(alone["bed"]["total_cost"], 2));
    EXPECT_EQ(cells[1], Fixed(alone["bed"]["materials_cost"], 2));
  }

  // Each change: just below it the bed before, just above it the bed after, as computed alone;
  // the two beds differ there, and cost the same at the change (to its tolerance).
  std::size_t changes = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    double at = 0.0, tolerance = 0.0;
    if (std::sscanf(lines[i].c_str(), "  à %lf (EUR/t) (à %lf près)", &at, &tolerance) != 2)
      continue;
    ++changes;
    EXPECT_LE(tolerance, 50.0 / 1000.0);
    const Json below = Bed_At_Coke_Price(at - 2 * tolerance);
    const Json above = Bed_At_Coke_Price(at + 2 * tolerance);
    bool differ = false;
    for (std::size_t j = 0; j < below["materials"].size(); ++j) {
      differ = differ || std::abs(below["materials"][j]["quantity_kg"].get<double>() -
                                  above["materials"][j]["quantity_kg"].get<double>()) > 0.05;
    }
    EXPECT_TRUE(differ) << "no change of bed across " << at;
    // A price moves the cost of a bed by its coke quantity: the two beds cost the same at the
    // change, to what its tolerance allows.
    const double coke_below = Quantity(below, "Coke de fonderie") / 1000.0;
    const double coke_above = Quantity(above, "Coke de fonderie") / 1000.0;
    const double cost_below = below["bed"]["total_cost"].get<double>() + coke_below * 2 * tolerance;
    const double cost_above = above["bed"]["total_cost"].get<double>() - coke_above * 2 * tolerance;
    EXPECT_NEAR(cost_below, cost_above, std::abs(coke_below - coke_above) * 1.5 * tolerance);
    // The two sides are the beds of the sweep's points around the change.
    const Json first = Bed_At_Coke_Price(500);
    const Json last = Bed_At_Coke_Price(900);
    for (const Json& m : first["materials"]) {
      const std::string name = m["name"];
      EXPECT_NEAR(Quantity(below, name), m["quantity_kg"].get<double>(), 0.05) << name;
      EXPECT_NEAR(Quantity(above, name), Quantity(last, name), 0.05) << name;
    }
  }
  EXPECT_EQ(changes, 1u) << r.out;
}

TEST_F(Cli_Scenarios, SweepUsageErrors) {
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--price", "Coke de fonderie", "900:500:50"},
       "plage 900:500:50 : La valeur « De » (900) doit être inférieure ou égale à la valeur « A » "
       "(500)."},
      {{"--price", "Coke de fonderie", "500:900:0"},
       "plage 500:900:0 : Le pas doit être supérieur à 0."},
      {{"--price", "Coke de fonderie", "500:900"}, "plage 500:900 : DE:A:PAS attendu"},
      {{"--price", "Coke de fonderie", "0:10000:0.5"},
       "plage 0:10000:0.5 : La plage compte 20001 points ; un balayage en calcule au plus 10000."},
      {{"--price", "Coke", "500:900:50"}, "la matière \"Coke\" n'est pas présélectionnée"},
      {{"--target", "Mn", "0.3:0.5:0.1"}, "--target prend C ou Si"},
  };
  for (const auto& [args, message] : cases) {
    std::vector<std::string> argv = {"sweep", "etudes/GRISE_VF.D"};
    argv.insert(argv.end(), args.begin(), args.end());
    const Process_Result r = Cli(argv);
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.err.find(message), std::string::npos) << r.err;
  }
}

TEST_F(Cli_Scenarios, ACarbonTargetSweepAtTheStudysTargetIsItsBed) {
  const Json own = Bed("etudes/GRISE_VF.D");
  ASSERT_EQ(own["iron"]["composition_pct"]["C"], 3.35);
  const Process_Result r = Cli({"sweep", "etudes/GRISE_VF.D", "--target", "C", "3.25:3.45:0.1"});
  ASSERT_EQ(r.status, 0) << r.err;
  const auto lines = Lines_Of(r.out);
  EXPECT_EQ(First_Cell(lines, "3.350"), Fixed(own["bed"]["total_cost"], 2));
  EXPECT_NE(First_Cell(lines, "3.250"), First_Cell(lines, "3.350"));
  EXPECT_NE(First_Cell(lines, "3.450"), First_Cell(lines, "3.350"));
}

}  // namespace
}  // namespace meltora::testing
