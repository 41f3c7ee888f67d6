/*
 * Checks the printed tables of element and gas shares and of heat, and the heat balance behind the
 * second. The printing tests fill a hand-made run, load a template of labelled lines, call the
 * output function on its writer and compare the resulting report text, blanks included. What the
 * template still holds afterwards shows whether the function used up its own lines and stopped
 * before the next section. Compute_Heat_Balance is tested directly on unrounded numbers, so a
 * wrong term shows up there before rounding in the table can hide it. Empty runs check that a zero
 * total gives zero shares instead of nan or inf.
 */
#include "report/balances_report.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "report/heat_balance.h"
#include "report_fixture.h"

namespace meltora {
namespace {

using namespace meltora::testing;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// Searches for the text a division by zero would leave in a printed number. It looks at whole
// lines, so a template label containing "nan" or "inf" would fail it too.
bool Readable(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    if (line.find("nan") != std::string::npos || line.find("inf") != std::string::npos)
      return false;
  }
  return true;
}

const Lines kBilansLines = {"$_OUTLIT", "     Elément", "$_40 -----", "$_41 Total",
                            "     Gaz", "$_45 ---",     "$_46 Total", "     FIN"};

TEST(OutBilans, PrintsTheSharesOfEachElementAndGas) {
  Hand_Run run;
  Bed_Results& r = run.results;
  // The first two columns print these fractions times 100, so their totals are plain sums: 0.9 +
  // 0.035 + 0.02 gives 95.5. Slag and dust are shares of their own sum: silicon is 0.04 of 0.06 in
  // the slag, 66.67 %, and 0.001 of 0.004 in the dust, 25 %.
  Set(r.Q, {0.9, 0.035, 0.02, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  Set(r.P, {0.93, 0.035, 0.021, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  Set(r.S, {0, 0, 0.04, 0.02, 0, 0, 0, 0, 0, 0, 0, 0});
  Set(r.Go, {0.003, 0, 0.001, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  Set(r.GbFrac, {0, 0, 0.395, 0.105, 0, 0});  // sums to 0.5: shares of that sum
  Set(r.GtFrac, {0.1, 0.15, 0.7, 0, 0.03, 0.02});
  Loaded_Template t(kBilansLines);
  Vect_Ent page_breaks;
  page_breaks.Insert(1, 40);
  Out_Bilans(t.w, page_breaks, run.Values());
  const auto lines = t.Report();
  // One title line, the heading, twelve elements, a rule and a total, then the gas heading, six
  // gases, a rule and a total.
  ASSERT_EQ(lines.size(), 25u);
  EXPECT_EQ(lines[1], "Elément");
  EXPECT_EQ(lines[2], S(7) + "Fe" + S(6) + S(4) + "90.00000" + S(4) + "93.00000" + S(5) +
                          "0.00000" + S(4) + "75.00000");
  EXPECT_EQ(lines[4], S(7) + "Si" + S(6) + S(5) + "2.00000" + S(5) + "2.10000" + S(4) + "66.66667" +
                          S(4) + "25.00000");
  EXPECT_EQ(lines[13], S(7) + "X_?" + S(5) + S(5) + "0.00000" + S(5) + "0.00000" + S(5) +
                           "0.00000" + S(5) + "0.00000");
  EXPECT_EQ(lines[14], "-----");
  EXPECT_EQ(lines[15], S(3) + "Total" + S(7) + S(4) + "95.50000" + S(4) + "98.60000" + S(3) +
                           "100.00000" + S(3) + "100.00000");
  EXPECT_EQ(lines[16], "Gaz");
  // Nitrogen is the third gas: 0.395 of 0.5 is 79 % in the blast, while the top gas fractions
  // already sum to 1 and keep their 70 %.
  EXPECT_EQ(lines[19], S(7) + "N2" + S(9) + S(4) + "79.00000" + S(4) + "70.00000");
  EXPECT_EQ(lines[23], "---");
  EXPECT_EQ(lines[24], S(3) + "Total" + S(10) + S(3) + "100.00000" + S(3) + "100.00000");
  EXPECT_THAT(t.Left(), ElementsAre("     FIN"));
  // The entry 40 put in beforehand must survive; the function adds 25, the length of the report,
  // behind it.
  EXPECT_THAT(page_breaks.Elements(), ElementsAre(40, 25));
}

TEST(OutBilans, AColumnOfNothingPrintsZeroShares) {
  Hand_Run run;  // no slag, no dust, no gas
  Loaded_Template t(kBilansLines);
  Vect_Ent page_breaks;
  Out_Bilans(t.w, page_breaks, run.Values());
  const auto lines = t.Report();
  ASSERT_EQ(lines.size(), 25u);
  EXPECT_TRUE(Readable(lines));
  // A total over nothing stays at 0 and is not forced to 100.
  EXPECT_EQ(lines[15], S(3) + "Total" + S(7) + (S(5) + "0.00000") + (S(5) + "0.00000") +
                           (S(5) + "0.00000") + (S(5) + "0.00000"));
}

// The text after $_50 never reaches the report: the unit heading is printed in its place.
const Lines kThermLines = {
    "$_OUTLIT",           "$_50 (remplacée)", "     Chimique",
    "$_51   Poste",       "$_52 Ferrailles",  "     Fontes et retours",
    "     Autres",        "     Coke",        "     Vent",
    "$_57 Total entrées", "$_58 Fonte",       "     Laitier",
    "     Gaz",           "     Parois",      "     Poussières",
    "$_63 Total sorties", "     FIN",
};

// Hand-computed terms of the heat balance of Heat_Case.
TEST(HeatBalance, SumsEachGroupOfInputsAndOutputs) {
  Heat_Case c;
  const Heat_Balance b = Compute_Heat_Balance(c.run.Input());
  // The failure message counts through the whole list: terms 0 to 4 are heat_in, 5 to 9 chem_in,
  // 10 to 14 heat_out and 15 to 19 chem_out. Within a group the rows follow the printed table.
  const std::vector<std::pair<double, double>> got_expected = {
      {b.heat_in[0], 4.9646},        {b.heat_in[1], 4.7115},
      {b.heat_in[2], 0.4032},        {b.heat_in[3], 2.883},
      {b.heat_in[4], 1106.7},        {b.chem_in[0], 1031.442434322},
      {b.chem_in[1], 1278.18586596}, {b.chem_in[2], 0.0},
      {b.chem_in[3], 1128.64},       {b.chem_in[4], 0.0},
      {b.heat_out[0], 1376.55},      {b.heat_out[1], 142.0},
      {b.heat_out[2], 281.05},       {b.heat_out[3], 250.0},
      {b.heat_out[4], 0.85},         {b.chem_out[0], 2908.278554336},
      {b.chem_out[1], 0.0},          {b.chem_out[2], 1360.0},
      {b.chem_out[3], 0.0},          {b.chem_out[4], 11.943245089},
  };
  for (std::size_t k = 0; k < got_expected.size(); ++k)
    EXPECT_NEAR(got_expected[k].first, got_expected[k].second, 1e-6) << "term " << k;
  // Five inputs, then five outputs; walls and dust, the last two, carry neither mass nor
  // temperature.
  const std::vector<double> mass = {500, 450, 30, 130, 790.697674419, 998, 79, 798.518518519, 0, 0};
  const std::vector<double> temp = {20, 20, 20, 20, 1050, 1480, 1450, 250, 0, 0};
  for (std::size_t k = 0; k < 10; ++k) {
    EXPECT_NEAR(b.mass[k], mass[k], 1e-6) << "mass " << k;
    EXPECT_DOUBLE_EQ(b.temp[k], temp[k]) << "temperature " << k;
  }
}

TEST(HeatBalance, WithoutReturnsRowTwoHoldsThePigIronsAlone) {
  Heat_Case with;
  Heat_Case without;
  // The two cases differ in this one value, so the difference between their balances is the heat
  // of the returns alone.
  without.run.project->Return_Data().Put(1, 0.0);
  const Heat_Balance a = Compute_Heat_Balance(with.run.Input());
  const Heat_Balance b = Compute_Heat_Balance(without.run.Input());
  // The pig irons give 150 * 0.0105 = 1.575 and the returns below 300 * 0.010455 = 3.1365;
  // together they make the 4.7115 of the previous test.
  EXPECT_NEAR(b.heat_in[1], 1000 * 0.15 * (0.94 * 0.01 + 0.04 * 0.02 + 0.02 * 0.015), 1e-9);
  EXPECT_NEAR(a.heat_in[1] - b.heat_in[1],
              300 * (0.94 * 0.01 + 0.035 * 0.02 + 0.02 * 0.95 * 0.015 + 0.02 * 0.05 * 0.01 / 0.5 +
                     0.005 * 0.01),
              1e-9);
  EXPECT_DOUBLE_EQ(b.mass[1], 150.0);
  EXPECT_DOUBLE_EQ(a.heat_in[0], b.heat_in[0]);
}

TEST(OutTherm, PrintsTheTableWithSharesOfTheTotalInput) {
  Heat_Case c;
  Loaded_Template t(kThermLines);
  Out_Therm(t.w, c.run.Values());
  const auto lines = t.Report();
  ASSERT_EQ(lines.size(), 26u);
  EXPECT_EQ(lines[1], S(5) + S(39) + "( MJ / tfl )" + S(39));
  EXPECT_EQ(lines[2], "Chimique");
  const std::string u = "   (MJ/tfl)  %";
  EXPECT_EQ(lines[3], "  Poste   " + u + u + u);
  EXPECT_EQ(lines[4], "  Ferrailles" + S(9) + "     500   kg/tfl      20" +
                          "        1031   23        5    0     1036   23");
  EXPECT_EQ(lines[12].substr(0, 46), "  Vent" + S(15) + "     791  nM3/tfl    1050");
  EXPECT_EQ(lines[14], "Total entrées" + S(33) + "        3438   75     1120   25     4558  100");
  EXPECT_EQ(lines[19], "  Gaz" + S(16) + "     799  nM3/tfl     250" +
                           "        1360   30      281    6     1641   36");
  EXPECT_EQ(lines[21], "  Parois" + S(13) + "       0" + S(9) + "       0" + S(11) + "0    0" +
                           "      250    5      250    5");
  // Percentages refer to the total input even on the output side: 6331 of 4558 MJ is 139 %. The
  // inputs and outputs of Heat_Case are not meant to balance.
  EXPECT_EQ(lines[25], "Total sorties" + S(33) + "        4280   94     2050   45     6331  139");
  for (std::size_t row : {5u, 7u, 9u, 11u, 13u, 16u, 18u, 20u, 22u, 24u})
    EXPECT_EQ(lines[row], "") << row;
  EXPECT_THAT(t.Left(), ElementsAre("     FIN"));
}

// The last percentage of a total line.
int Total_Share(const std::string& line) {
  // The percentage fills the last five characters, and stoi skips its leading blanks. The line
  // must have at least five characters, or the subtraction wraps around and substr throws.
  return std::stoi(line.substr(line.size() - 5));
}

TEST(OutTherm, TheOutputTotalIsTheShareOfTheInputThatComesOut) {
  Hand_Run run;  // the blast brings 1100 MJ; the walls take what X says
  run.results.Mb = 1.0;
  Set(run.results.Gb, {0, 0, 1, 0, 0, 0});
  run.enthalpies.Hb.Put(3, 1.1);
  // Losses are in thousands of MJ, like the 1.1 of the blast: 0.88 against 1.1 is 80 %. The first
  // pair is spelled out because it fixes the element type for the bare braces after it.
  for (const auto& [losses, share] : {std::pair{1.1, 100}, {0.88, 80}, {1.21, 110}}) {
    run.X.Put(run.materials.Count() + 4, losses);
    Loaded_Template t(kThermLines);
    Out_Therm(t.w, run.Values());
    const auto lines = t.Report();
    ASSERT_EQ(lines.size(), 26u);
    EXPECT_EQ(Total_Share(lines[14]), 100);
    EXPECT_EQ(Total_Share(lines[25]), share) << losses;
  }
}

TEST(OutTherm, NothingInPrintsZeroShares) {
  Hand_Run run;
  Loaded_Template t(kThermLines);
  Out_Therm(t.w, run.Values());
  const auto lines = t.Report();
  ASSERT_EQ(lines.size(), 26u);
  EXPECT_TRUE(Readable(lines));
  // Only the dilution heat of the iron at its targets is left, as a share of nothing.
  EXPECT_EQ(Total_Share(lines[14]), 0);
  EXPECT_EQ(Total_Share(lines[25]), 0);
}

}  // namespace
}  // namespace meltora
