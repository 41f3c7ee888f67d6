/*
 * Checks the printed charge table with its costs, and the summaries of blast, iron, slag and top
 * gas. Bed_Case holds a run with round figures; its Lit method prints that run through a fresh
 * template and keeps the unused template lines for the test to inspect. Expected lines are
 * assembled from labels, runs of blanks and numbers, so column positions are tested along with the
 * values. The variants change the study, the material selection or the template to show which
 * lines appear, which vanish and where names and prices are taken from.
 */
#include "report/bed_report.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "report_fixture.h"
#include "thermo/blast_air.h"

namespace meltora {
namespace {

using namespace meltora::testing;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// The material rows come out between the returns and the rule of $_ins. The empty parentheses, and
// the one ending in a slash, are filled with the unit when printed.
const Lines kBedLines = {
    "$_OUTLIT",
    "$_04 CHARGE",
    "     -----",
    "$_05 Retours",
    "$_ins ----",
    "$_06 Total ()",
    "$_07 Valorisation (qte/)",
    "$_08 Vent",
    "     Gaz",
    "     CO",
    "$_12 Coût total ()",
    "$_13 Valeur marginale",
    "     Valeur moyenne",
    "     FIN",
};

// Returns 0.3, E24 0.45, TOLES unused, HEMATITE 0.2, COKE 0.12; 900 Nm3 of blast; 1000 Nm3 of
// top gas with 3200 MJ of heating value.
struct Bed_Case {
  explicit Bed_Case(Hand_Study study = With_Valuation()) : run(study) {
    // Four materials come first, then the blast as a mass: density times 0.9, so that dividing by
    // the density prints 900 Nm3. The closing 0.3 is not the returns, which come from the study:
    // Plain(0.0) prints none although this entry stays.
    Set(run.X, {0.45, 0, 0.2, 0.12, Blast_Density() * 0.9, 0.05, 0.15, 0.3});
    // The masses sum to 1.3, which over a density of 1.3 gives the 1000 Nm3 of top gas.
    Set(run.results.Gt, {0.2, 0.3, 0.75, 0, 0.04, 0.01});
    run.results.Rho_t = 1.3;
    run.marg_ret = -150.3;
    run.avg_ret = -120.7;
  }
  // Prices for blast, top gas and CO, in that order, charged per thousand units: 40 * 900 / 1000 =
  // 36 EUR/tfl for the blast.
  static Hand_Study With_Valuation() {
    Hand_Study s;
    s.valuation = {40, 12, 20};
    return s;
  }
  // No valuation here; the argument is the returns in tonnes per tonne of iron, so 0.3 prints as
  // 300.0 kg.
  static Hand_Study Plain(double returns) {
    Hand_Study s;
    s.returns[0] = returns;
    return s;
  }
  std::vector<std::string> Lit(bool bed_only, const Lines& body = kBedLines) {
    Loaded_Template t(body, true, &run.labels);
    // Starts with one entry so that a test can see Out_Lit empty the list.
    page_breaks.SetCount(1);
    Out_Lit(t.w, page_breaks, run.Values(), run.labels, bed_only);
    // Copied out because the template dies with this call.
    left = t.Left();
    return t.Report();
  }

  Hand_Run run;
  Vect_Ent page_breaks;
  std::vector<std::string> left;
};

const std::string kHeads = "     (EUR/t)    (kg/tfl)   (EUR/tfl)";
// The label is padded to 40 characters, then price, amount and cost are right-aligned in 12 each:
// 310 * 0.450 = 139.5.
const std::string kRowE24 =
    "  Ferraille E24" + S(25) + S(9) + "310" + S(7) + "450.0" + S(7) + "139.5";
const std::string kRowPig =
    "  Fonte HEMATITE" + S(24) + S(9) + "420" + S(7) + "200.0" + S(8) + "84.0";
const std::string kRowCoke = "  COKE" + S(34) + S(9) + "450" + S(7) + "120.0" + S(8) + "54.0";
const std::string kMarginal = "  Valeur marginale" + S(33) + "   (EUR/t) : " + S(6) + "-150.3";

TEST(OutLit, PrintsTheUsedMaterialsTheValuationAndTheValueOfReturns) {
  Bed_Case c;
  // TOLES is left out because its amount is 0. The materials cost 139.5 + 84 + 54 = 277.5, and the
  // total cost adds 36 for blast and 12 for gas and takes off 64 for CO, giving 261.5. The CO
  // amount is printed negative because its heating value is a credit.
  EXPECT_THAT(c.Lit(false),
              ElementsAre("LIT", "CHARGE" + S(35) + kHeads, "-----",
                          "  Retours" + S(43) + S(7) + "300.0", kRowE24, kRowPig, kRowCoke, " ----",
                          "Total (EUR/tfl)" + S(37) + S(6) + "1070.0" + S(7) + "277.5",
                          "Valorisation (qte/tfl)" + S(46) + " EUR/tfl",
                          "  Vent" + S(34) + S(10) + "40" + S(7) + "900.0" + S(8) + "36.0",
                          "  Gaz" + S(35) + S(10) + "12" + S(6) + "1000.0" + S(8) + "12.0",
                          "  CO" + S(36) + S(10) + "20" + S(5) + "-3200.0" + S(7) + "-64.0",
                          "Coût total (EUR/tfl)" + S(44) + S(7) + "261.5", kMarginal,
                          "  Valeur moyenne" + S(35) + "   (EUR/t) : " + S(6) + "-120.7"));
  EXPECT_THAT(c.left, ElementsAre("     FIN"));
  EXPECT_EQ(c.page_breaks.GetCount(), 0);
}

TEST(OutLit, WithoutReturnsOrValuationTheirLinesVanish) {
  Bed_Case c(Bed_Case::Plain(0.0));
  // The marginal value stays while the average goes with the returns, and the mass total falls
  // from 1070 to 770.
  EXPECT_THAT(
      c.Lit(false),
      ElementsAre("LIT", "CHARGE" + S(35) + kHeads, "-----", kRowE24, kRowPig, kRowCoke, " ----",
                  "Total (EUR/tfl)" + S(37) + S(7) + "770.0" + S(7) + "277.5", kMarginal));
  // Lines that are not printed must still be taken from the template, or the next section would
  // start on them.
  EXPECT_THAT(c.left, ElementsAre("     FIN"));
}

TEST(OutLit, TheBedAloneListsEveryMaterialAndTheReturns) {
  Bed_Case c(Bed_Case::Plain(0.0));
  // With bed_only set, zero amounts are printed too: TOLES and the returns bring the report to 11
  // lines.
  const auto lines = c.Lit(true);
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_EQ(lines[3], "  Retours" + S(43) + S(9) + "0.0");
  EXPECT_EQ(lines[5], "  Ferraille TOLES" + S(23) + S(9) + "280" + S(9) + "0.0" + S(9) + "0.0");
  EXPECT_EQ(lines[10], kMarginal);
}

TEST(OutLit, AStudyMaterialMissingFromTheBasesShiftsNoNameNorPrice) {
  Hand_Study s = Bed_Case::With_Valuation();
  s.names = {"E24", "INCONNU", "TOLES", "HEMATITE", "COKE"};
  s.prices = {310, 999, 280, 420, 450};
  Bed_Case c(s);  // the run holds four materials: the study's first, third, fourth and fifth
  // Run position 2 is study position 3, so TOLES must get 280 and not the 999 of the unknown
  // material. Looking up names or prices by run position would shift the rows from there on.
  c.run.materials.selection.Assign(Vect_Ent{1, 3, 4, 5});
  const auto lines = c.Lit(true);
  EXPECT_EQ(lines[4], kRowE24);
  EXPECT_EQ(lines[5], "  Ferraille TOLES" + S(23) + S(9) + "280" + S(9) + "0.0" + S(9) + "0.0");
  EXPECT_EQ(lines[6], kRowPig);
  EXPECT_EQ(lines[7], kRowCoke);
  EXPECT_EQ(lines[11], "  Vent" + S(34) + S(10) + "40" + S(7) + "900.0" + S(8) + "36.0");
}

TEST(OutLit, ACreditAloneStillShowsTheValuation) {
  Hand_Study s;
  // The valuation sums to -64, so testing for a positive sum would hide it. The total becomes
  // 277.5 - 64 = 213.5.
  s.valuation = {0, 0, 20};  // CO valued, nothing else: a negative CO cost
  Bed_Case c(s);
  const auto lines = c.Lit(false);
  ASSERT_EQ(lines.size(), 16u);
  EXPECT_EQ(lines[10], "  Vent" + S(34) + S(11) + "0" + S(7) + "900.0" + S(9) + "0.0");
  EXPECT_EQ(lines[12], "  CO" + S(36) + S(10) + "20" + S(5) + "-3200.0" + S(7) + "-64.0");
  EXPECT_EQ(lines[13], "Coût total (EUR/tfl)" + S(44) + S(7) + "213.5");
}

TEST(OutLit, ATotalLabelWithoutParenthesisGetsTheUnitFirst) {
  Lines body = kBedLines;
  body[5] = "$_06 Total";
  Bed_Case c(Bed_Case::Plain(0.3));
  const auto lines = c.Lit(false, body);
  ASSERT_GE(lines.size(), 9u);
  // With no parenthesis to fill, the unit goes in front of the label, and the padding still brings
  // the numbers to the same column.
  EXPECT_EQ(lines[8], "EUR/tflTotal" + S(40) + S(6) + "1070.0" + S(7) + "277.5");
}

TEST(BedSummaries, PrintBlastIronSlagAndTopGas) {
  Hand_Run run;
  Bed_Results& r = run.results;
  r.Mb = 0.95;
  r.Rho_b = 1.2345;
  // Register order Fe C Si Mn P S Cr Cu Sn O H X_?.
  Set(r.P, {0.93, 0.035, 0.021, 0.006, 0.0005, 0.001, 0.0015, 0.002, 0.0001, 0, 0, 0});
  Set(r.S, {0, 0, 0.04, 0.02, 0, 0, 0, 0, 0, 0, 0, 0});
  r.Basicity = 1.25;
  Set(r.Gt, {0.2, 0.3, 0.75, 0, 0.04, 0.01});
  r.Rho_t = 1.3;
  Set(r.Go, {0.004, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  Loaded_Template t({"$_OUTLIT",
                     "$_20 Température vent",
                     "     Masse de vent",
                     "     dont oxygène",
                     "     Masse volumique",
                     "$_25 Production",
                     "$_15 Température fonte",
                     "       Fe    C",
                     "     Teneurs (%)",
                     "$_27 Mn éq",
                     "     Sn éq",
                     "$_30 Laitier",
                     "     Basicité",
                     "$_34 Masse volumique gaz",
                     "     Température gaz",
                     "     Masse gaz",
                     "     PCS",
                     "     PCI",
                     "     Poussières",
                     "     FIN"});
  Vect_Ent page_breaks;
  const Bed_Values in = run.Values();
  // The calls follow the order of the template sections, and just the end line may remain. Slag
  // and dust print as sums in kg: 0.04 + 0.02 gives 60.0, and 0.004 gives 4.0.
  Out_Vent(t.w, in);
  Out_Fonte(t.w, in);
  Out_Laitier(t.w, in);
  Out_Gaz(t.w, page_breaks, in);
  const std::string composition =
      "  Teneurs (%)  93.000   3.500   2.100   0.100   0.600   0.150   0.200   0.010   0.050";
  EXPECT_THAT(t.Report(),
              ElementsAre("LIT", "  Température vent" + S(19) + S(11) + "(°C)" + S(6) + "1050.0",
                          "  Masse de vent" + S(22) + S(7) + "(kg/tfl)" + S(7) + "950.0",
                          "    dont oxygène" + S(21) + S(7) + "(kg/tfl)" + S(8) + "20.0",
                          "  Masse volumique" + S(20) + S(8) + "(kg/m3)" + S(6) + "1.2345",
                          "  Production" + S(40) + S(8) + "12.5",
                          "  Température fonte" + S(33) + S(6) + "1480.0", "  Fe    C", composition,
                          S(34) + "Mn éq" + S(16) + ":   1.000  %",
                          S(34) + "Sn éq" + S(16) + ":   0.077  %",
                          "  Laitier" + S(28) + S(7) + "(kg/tfl)" + S(8) + "60.0",
                          "  Basicité" + S(42) + S(7) + "1.250",
                          "  Masse volumique gaz" + S(16) + S(8) + "(kg/m3)" + S(6) + "1.3000",
                          "  Température gaz" + S(20) + S(11) + "(°C)" + S(7) + "250.0",
                          "  Masse gaz" + S(26) + S(7) + "(kg/tfl)" + S(6) + "1300.0",
                          "  PCS" + S(32) + S(7) + "(MJ/tfl)" + S(6) + "3200.0",
                          "  PCI" + S(32) + S(8) + "(MJ/m3)" + S(6) + "2.6863",
                          "  Poussières" + S(25) + S(7) + "(kg/tfl)" + S(9) + "4.0"));
  // A 13-character label and nine columns of 8.
  EXPECT_EQ(composition.size(), 85u);
  EXPECT_THAT(t.Left(), ElementsAre("     FIN"));
  // Out_Gaz alone takes the list, and records the 19 lines printed so far.
  EXPECT_THAT(page_breaks.Elements(), ElementsAre(19));
}

TEST(BedSummaries, NoProductionTimeGivesAReadableRate) {
  Hand_Study s;
  // A zero production time must print a rate of 0.0 rather than the result of a division by zero.
  s.gen[6] = 0.0;
  Hand_Run run(s);
  Loaded_Template t({"$_OUTLIT", "$_25 Production", "$_15 T", "     h", "     Teneurs"});
  Out_Fonte(t.w, run.Values());
  ASSERT_GE(t.Report().size(), 2u);
  EXPECT_EQ(t.Report()[1], "  Production" + S(40) + S(9) + "0.0");
}

}  // namespace
}  // namespace meltora
