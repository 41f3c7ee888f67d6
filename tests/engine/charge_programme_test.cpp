/*
 * Builds linear programmes from a small study and compares their rows, right sides and costs with
 * values worked out here from the study's own numbers. Small_Bed supplies the model, the run and
 * the inputs; a test changes these first and builds afterwards, since the programme reflects the
 * data at the time of the build. Rows are found by name, because optional ones come and go and
 * shift the places of those after them. The pivot programme, which fixes the metallic materials
 * but one, is checked against the full programme and, when kept in a memo, against one built
 * afresh. The last test solves the same programme with Simplexe and with GLPK and compares the
 * optimal costs.
 */
#include "engine/charge_programme.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/dilution.h"
#include "engine/engine_fixture.h"
#include "engine/programme_memo.h"
#include "engine/simplexe.h"
#include "support/temp_dir.h"
#include "thermo/blast_air.h"

namespace meltora {
namespace {

using namespace meltora::testing;

// An absolute tolerance, fit for the rows' coefficients, which stay below about 30. The costs run
// to hundreds and are compared at 1e-9 instead.
constexpr double kTol = 1e-12;

// Gives the row's place counted from 1, as A.Get and b.Get count: "chaleur", second in the list,
// gives 2. A missing name records a failure and gives 0, which is no valid row, so callers must
// check before using it.
int Row(const Charge_Programme& p, const std::string& name) {
  const auto& rows = p.names.rows;
  const auto it = std::find(rows.begin(), rows.end(), name);
  EXPECT_NE(it, rows.end()) << name;
  return it == rows.end() ? 0 : static_cast<int>(it - rows.begin()) + 1;
}

// Unlike Row, records no failure, so it can also be used to check that a row is absent.
bool Has_Row(const Charge_Programme& p, const std::string& name) {
  return std::find(p.names.rows.begin(), p.names.rows.end(), name) != p.names.rows.end();
}

// Compares a whole row, zeros included, so a coefficient that strays into another column is
// caught. The ASSERTs leave this function only: after a missing row or a wrong column count the
// calling test goes on with its next row.
void Expect_Row(const Charge_Programme& p, const std::string& name,
                const std::vector<double>& coefs, double b) {
  const int i = Row(p, name);
  ASSERT_GT(i, 0);
  ASSERT_EQ(p.A.GetCols(), static_cast<int>(coefs.size())) << name;
  for (int j = 1; j <= p.A.GetCols(); ++j) {
    // Columns count from 1 and the vector from 0, hence j - 1.
    EXPECT_NEAR(p.A.Get(i, j), coefs[static_cast<std::size_t>(j - 1)], kTol)
        << name << " column " << j;
  }
  EXPECT_NEAR(p.b.Get(i), b, kTol) << name;
}

// The study's data, as the fixture sets them.
const double R1 = 0.3, R2 = 0.033, R3 = 0.02, R4 = 1.0;
const double Cf = 0.034, Sif = 0.021;
// 7 × 1.4267 / 1000 = 0.0099869. It does not depend on any column, so it appears on the right side
// of the oxygen and heat rows, with a minus sign because it is brought in.
const double O2_add = 7 * 1.4267 / 1000;

// The heat of dilution of carbon and silicon. It is quadratic, so it can't be split between
// materials: each is given its value at its own contents. For 0.04 and 0.03 it is 0.04 × 2.004 -
// 0.03 × 2.994 = -0.00966.
double Dil(double c, double si) {
  return c * (2 + 0.1 * c) + si * (-3 + 0.2 * si);
}

TEST(ChargeProgramme, RowCountAndKindsOfTheSmallStudy) {
  Small_Bed bed;
  const auto p = BuildProgramme(bed.Inputs());
  EXPECT_EQ(p->names.rows,
            (std::vector<std::string>{"metal", "chaleur", "bilan_pertes", "oxygene", "carbone",
                                      "combustion", "silicium", "basicite", "laitier",
                                      "ferrailles_maxi", "ferrailles_mini", "Mn_equivalent",
                                      "oligoelements", "contrainte_1", "contrainte_2",
                                      "mini_Acier B", "maxi_Acier B"}));
  EXPECT_EQ(p->A.GetRows(), 17);
  EXPECT_EQ(p->A.GetCols(), 9);
  EXPECT_EQ(p->b.GetCount(), 17);
  // Counts the equations, which stand first: metal to basicite make eight. From laitier on the
  // rows are limits, so a new equation must go in before them.
  EXPECT_EQ(p->n_eq, 8);
  EXPECT_EQ(p->names.columns, (std::vector<std::string>{"Acier A", "Acier B", "Fonte F",
                                                        "Coke C", "Castine", "vent", "CO",
                                                        "CO2", "pertes"}));
  // Prices, then the blast's production, each column with the treatment of the top gas that it
  // gives (3 per thousand normal m³ of 1000 / 44.601 / M each); CO is not valued here. The
  // coke's hydrogen leaves as water (pure content 0.1), the blast's water 5 % as vapour and
  // 95 % as hydrogen; the heat losses cost nothing.
  const double per_mole = 3.0 * 1000 / 44.601;
  // The coke's 0.005 of hydrogen makes 0.005 / 0.1 = 0.05 of water, divided by 18 to get moles.
  // With per_mole at about 67.263 this adds about 0.187 to the price of 650.
  const double coke_gas = per_mole * 0.005 / 0.1 / 18;
  // Nitrogen is turned into moles by 28 and vapour by 18. For the part that leaves as hydrogen,
  // 2.016 / 18.0154 gives the hydrogen in the water and the last 2 turns that into moles.
  const double blast_gas =
      per_mole * (Blast_N2() / 28 + Blast_H2O() * (0.05 / 18 + 0.95 * 2.016 / 18.0154 / 2));
  const std::vector<double> costs = {300, 320, 450, 650 + coke_gas, 35,
                                     7.5 / Blast_Density() + blast_gas, per_mole / 28,
                                     per_mole / 44, 0};
  // An ASSERT, since the loop below indexes costs by the programme's own count.
  ASSERT_EQ(p->c.GetCount(), static_cast<int>(costs.size()));
  for (int j = 1; j <= p->c.GetCount(); ++j) {
    EXPECT_NEAR(p->c.Get(j), costs[static_cast<std::size_t>(j - 1)], 1e-9) << "column " << j;
  }
}

TEST(ChargeProgramme, MetalBalance) {
  Small_Bed bed;
  const auto p = BuildProgramme(bed.Inputs());
  // Manganese is weighted by 1 - 0.3 × 0.995 = 0.7015 and not by 1, because part of what a
  // material gives the metal comes back with the returns and takes the place of iron there.
  const double k = 1 - R1 * R4 * 0.995;
  // Each coefficient is the metal that one unit gives: iron, silicon and manganese, each times its
  // yield, which makes 0.96533 for the first scrap. Coke, castine and the gases give none. The
  // right side is the metal without its carbon, 0.966, less the 0.28808 that the returns supply,
  // so 0.67792.
  Expect_Row(*p, "metal",
             {0.99 * 0.97 + 0.8 * 0.003 + k * 0.75 * 0.005,
              0.99 * 0.95 + 0.8 * 0.002 + k * 0.7 * 0.008,
              0.995 * 0.92 + 0.9 * 0.03 + k * 0.8 * 0.006, 0, 0, 0, 0, 0, 0},
             (1 - Cf) - R1 * (R3 * 0.9 + 0.995 * (1 - R2 - R3)));
}

TEST(ChargeProgramme, HeatBalanceCountsEachDissociationHeatOnce) {
  Small_Bed bed;
  const auto p = BuildProgramme(bed.Inputs());
  // Heat of a unit of iron as charged, 5.01, against 6.175625 for a unit leaving as metal, slag
  // and dust. The difference dE, 1.165625, is used both in the materials' coefficients and on the
  // right side, so the two must be changed together.
  const double E_in = 0.01 + 5;
  const double E_out = 0.995 * (1.2 + 5) + 0.002 * 1.6 / 0.8 + 0.003 * 0.7 / 0.8;
  const double dE = E_out - E_in;
  // The manganese that comes back with the returns, per tonne of each material, charged as
  // the returns hold it (metal, like the pig iron: 7 of heat and reduction, 0.5 of dilution).
  const double back = R1 * R4 / (1 - 0.8 * R1 * R4);
  // This makes 7.5 per unit of manganese. It is multiplied by back, the sum over all the rounds of
  // the returns: 0.3 comes back first, then 0.8 × 0.3 = 0.24 of that at each further round, so 0.3
  // / (1 - 0.24) = 0.39474.
  const double mn_returns = 1 * 7 + 0.5;
  // Per material and element: charged (element and oxide, with its reduction heat), minus
  // iron, slag and gas, minus the dissociation heat; metallic materials add the dilution.
  const double scrap_a =
      0.97 * (0.99 * 5.01 + 0.01 * 0.03 / 0.8) - 0.97 * (0.99 * 6.2 + 0.005 * 1.6 / 0.8) -
      0.005 * 0.97 * 0.7 / 0.8                                                    // Fe
      + 0.002 * 30.02                                                             // C
      + 0.003 * (0.8 * 30) - 0.003 * (0.8 * (1.3 - 3 + 30) + 0.2 * 1.7 / 0.5)     // Si
      + 0.005 * (0.9 * 7) - 0.005 * (0.75 * 8.5 + 0.25 * 1.1 / 0.8) +
      0.005 * 0.9 * 0.5 + 0.005 * 0.75 * back * mn_returns                        // Mn
      + Dil(0.002, 0.003 * 0.8) + R1 * 0.75 * 0.005 * dE;
  // This scrap has no carbon, so there is no carbon term and Dil gets 0. Its silicon uses two
  // fractions that must not be mixed up: 0.7 on the charged side and in the dilution, 0.8 for what
  // the metal takes.
  const double scrap_b =
      0.95 * (0.98 * 5.01 + 0.02 * 0.03 / 0.8) - 0.95 * (0.99 * 6.2 + 0.005 * 1.6 / 0.8) -
      0.005 * 0.95 * 0.7 / 0.8                                                    // Fe
      + 0.002 * (0.7 * 30) - 0.002 * (0.8 * 28.3 + 0.2 * 1.7 / 0.5)               // Si
      + 0.008 * 7 - 0.008 * (0.7 * 8.5 + 0.3 * 1.1 / 0.8) + 0.008 * 0.5 +         // Mn
      0.008 * 0.7 * back * mn_returns + Dil(0, 0.002 * 0.7) + R1 * 0.7 * 0.008 * dE;
  // The iron is split 0.995, 0.002 and 0.003 between metal, slag and gas, where the scraps have
  // 0.99, 0.005 and 0.005. The silicon also carries a term of -0.03 × 0.5 that the scraps don't
  // have.
  const double pig =
      0.92 * 5.01 - 0.92 * (0.995 * 6.2 + 0.002 * 1.6 / 0.8) - 0.003 * 0.92 * 0.7 / 0.8  // Fe
      + 0.04 * 30.02                                                                     // C
      + 0.03 * 30 - 0.03 * (0.9 * 28.3 + 0.1 * 1.7 / 0.5) - 0.03 * 0.5                   // Si
      + 0.006 * 7 - 0.006 * (0.8 * 8.5 + 0.2 * 1.1 / 0.8) + 0.006 * 0.5 +                // Mn
      0.006 * 0.8 * back * mn_returns + Dil(0.04, 0.03) + R1 * 0.8 * 0.006 * dE;
  // Nothing of the coke but its carbon gives heat to the metal side, so there is neither a
  // dilution term nor one in dE. Its silicon, calcium and aluminium go wholly to the slag, each
  // divided by its pure content to give the oxide.
  const double coke = 0.88 * 30.02                             // C
                      - 0.02 * 1.7 / 0.5                       // Si
                      - 0.005 * 1.3 / 0.7                      // Ca
                      - 0.01 * 1.8 / 0.5                       // Al
                      + 0.005 * 0.5 * 120 - 0.005 * (0.8 / 0.1)  // H, its gas H2O
                      - 0.005 * 0.5 * 18.0154 / 1.008 / 2 * 2.43;  // water of the bound H
  // Castine only takes heat: 0.12 × 14.83 = 1.7796 for its carbon and 0.38 × 1.3 / 0.7 = 0.7057
  // for its lime in the slag, together -2.4853.
  const double castine = -0.12 * 14.83 - 0.38 * 1.3 / 0.7;
  // Each gas counts with what it brings in less what it carries out. The long factor is 0.95 ×
  // 2.016 / 18.0154, the hydrogen set free by the 95 % of the water that does not leave as vapour.
  const double blast = Blast_O2() * 0.04 + Blast_N2() * (0.05 - 0.45) +
                       Blast_H2O() * (0.09 - 0.05 * 0.8 - 0.10630904670448617 * (5 + 120));
  // Gathers what depends on no column. What the returns and the added oxygen bring in is
  // subtracted, while what the finished metal and the returns' silicon take is added. Dilution
  // appears twice, at the contents of the returns and at those of the metal.
  const double b =
      -R1 * (R2 * 30.02 + R3 * 30 + Dil(R2, R3)) +
      R1 * R3 * (0.5 + 0.9 * (1.3 + 30 - 3) + 0.1 * 1.7 / 0.5) + Cf * (2.4 + 30) +
      Dil(Cf, Sif) + 3 * Sif + dE * R1 * (1 - R2 - R3) - O2_add * 0.04;
  // The last column is itself a quantity of heat, the losses, hence its coefficient of -1. It is
  // fixed by the bilan_pertes row.
  Expect_Row(*p, "chaleur", {scrap_a, scrap_b, pig, coke, castine, blast, -10.5, -0.4, -1}, b);
}

TEST(ChargeProgramme, LossOxygenCarbonCombustionAndSiliconRows) {
  Small_Bed bed;
  const auto p = BuildProgramme(bed.Inputs());
  // One equation on one column sets the losses: 0.4 × 6 × 3000 = 7200, over 18 and then 1000,
  // gives 0.4.
  Expect_Row(*p, "bilan_pertes", {0, 0, 0, 0, 0, 0, 0, 0, 1}, 0.4 * 6 * 3000 / 18 / 1000);
  // Without an annual production the losses are shared as the bounds are: over 0.1 kt.
  bed.model->Gen_Data().Put(1, 0.0);
  // With 0.1 in place of 18 the same 7200 gives 72. Row 3 is bilan_pertes.
  EXPECT_NEAR(BuildProgramme(bed.Inputs())->b.Get(3), 0.4 * 6 * 3000 / 0.1 / 1000, 1e-12);
  // Oxygen of the charge less that of the slag oxides and of the gases; H leaves as H2O.
  const double ca = 1 / 0.7 - 1;
  // The oxygen tied to a unit of an element is 1 / pure content - 1: 0.25 for a content of 0.8, 1
  // for 0.5, 9 for hydrogen's 0.1. For the first scrap this gives 0.01 - 0.0133375 = -0.0033375; a
  // negative coefficient means that the material takes more oxygen than it brings.
  Expect_Row(*p, "oxygene",
             {0.01 - (0.01 * 0.97 * 0.25 + 0.2 * 0.003 + 0.25 * 0.005 * 0.25 + 0.01),
              0.02 - (0.01 * 0.95 * 0.25 + 0.2 * 0.002 + 0.3 * 0.008 * 0.25 + 0.02),
              -(0.005 * 0.92 * 0.25 + 0.1 * 0.03 + 0.2 * 0.006 * 0.25 + 0.004),
              0.05 - (0.02 + 0.005 * ca + 0.01 + 0.005 * 9 + 0.03), 0.48 - (0.38 * ca + 0.02),
              Blast_O2() + Blast_H2O() * 0.8880735370849384 * 0.95, -0.6, -0.75, 0},
             -O2_add);
  // The carbon that the materials bring, less that leaving in CO and CO2, must make up what the
  // metal needs beyond the returns: 0.034 - 0.3 × 0.033 = 0.0241.
  Expect_Row(*p, "carbone", {0.002, 0, 0.04, 0.88, 0.12, 0, -0.4, -0.25, 0}, Cf - R1 * R2);
  // Ties the two gases by moles and not by mass: 28 of CO balance 44 of CO2, as -0.5 + 0.5 = 0.
  // Without a constant term, the row sets their ratio and not their amount.
  Expect_Row(*p, "combustion", {0, 0, 0, 0, 0, 0, -0.5 / 28, 0.5 / 44, 0}, 0);
  // Only metallic materials give silicon to the metal, each times its yield. The returns already
  // hold 0.3 × 0.02 × 0.9 = 0.0054, which leaves 0.0156 of the 0.021 wanted.
  Expect_Row(*p, "silicium", {0.003 * 0.8, 0.002 * 0.8, 0.03 * 0.9, 0, 0, 0, 0, 0, 0},
             Sif - R1 * R3 * 0.9);
}

TEST(ChargeProgramme, BasicitySlagAndLimitRows) {
  Small_Bed bed;
  const auto p = BuildProgramme(bed.Inputs());
  const double B = 0.6;
  // The ratio is made linear as basic oxides - B × acid oxides. Manganese and calcium are basic,
  // silicon and aluminium acid, each divided by its pure content. The first scrap gives 0.0015625
  // - 0.00072 = 0.0008425. The silica of the returns is known, so B times it moves to the right
  // with a plus sign.
  Expect_Row(*p, "basicite",
             {0.005 * 0.25 / 0.8 - B * 0.003 * 0.2 / 0.5, 0.008 * 0.3 / 0.8 - B * 0.002 * 0.2 / 0.5,
              0.006 * 0.2 / 0.8 - B * 0.03 * 0.1 / 0.5,
              0.005 / 0.7 - B * (0.02 / 0.5 + 0.01 / 0.5), 0.38 / 0.7, 0, 0, 0, 0},
             R1 * B * R3 * 0.1 / 0.5);
  // The iron oxide that each unit of iron in the metal leaves in the slag: 0.0025. Manganese from
  // a material displaces returned iron, which is why f also appears in the materials'
  // coefficients.
  const double f = 0.002 / 0.8;
  // Takes the amounts of each element that go to the slag, not its contents in the material, and
  // sums the oxides that they make.
  const auto slag = [](double fe, double si, double mn, double ca, double al, double x) {
    return fe / 0.8 + si / 0.5 + mn / 0.8 + ca / 0.7 + al / 0.5 + x / 0.5;
  };
  // The slag minimum of 0.03 is turned into an upper limit by changing all the signs. What the
  // returns leave in the slag, 0.0012 and 0.00071, counts towards it, so the right side is
  // -0.02809.
  Expect_Row(*p, "laitier",
             {R1 * 0.75 * 0.005 * f - slag(0.005 * 0.97, 0.2 * 0.003, 0.25 * 0.005, 0, 0, 0.01),
              R1 * 0.7 * 0.008 * f - slag(0.005 * 0.95, 0.2 * 0.002, 0.3 * 0.008, 0, 0, 0.02),
              R1 * 0.8 * 0.006 * f - slag(0.002 * 0.92, 0.1 * 0.03, 0.2 * 0.006, 0, 0, 0.004),
              -slag(0, 0.02, 0, 0.005, 0.01, 0.03), -slag(0, 0, 0, 0.38, 0, 0.02), 0, 0, 0, 0},
             R1 * R3 * 0.1 / 0.5 - 0.03 + f * R1 * (1 - R2 - R3));
  Expect_Row(*p, "ferrailles_maxi", {1, 1, 0, 0, 0, 0, 0, 0, 0}, 0.6);
  // Another minimum with its signs changed: a share of at least 0.1 is written as -x1 - x2 at most
  // -0.1.
  Expect_Row(*p, "ferrailles_mini", {-1, -1, 0, 0, 0, 0, 0, 0, 0}, -0.1);
  // Of the manganese equivalent only Mn is an element of the database.
  const std::vector<double> mn = {0.005 * 0.75, 0.008 * 0.7, 0.006 * 0.8, 0, 0, 0, 0, 0, 0};
  Expect_Row(*p, "Mn_equivalent", mn, 0.01);
  Expect_Row(*p, "oligoelements", mn, 0.02);
  // The constraint weighs manganese by 1 and silicon by 2. The silicon of the returns, 2 × 0.3 ×
  // 0.02 × 0.9 = 0.0108, uses up part of the limit of 0.05 and leaves 0.0392.
  Expect_Row(*p, "contrainte_1",
             {0.005 * 0.75 + 2 * 0.003 * 0.8, 0.008 * 0.7 + 2 * 0.002 * 0.8,
              0.006 * 0.8 + 2 * 0.03 * 0.9, 0, 0, 0, 0, 0, 0},
             0.05 - 2 * R1 * R3 * 0.9);
  // Zr is no element: the row holds its limit only.
  Expect_Row(*p, "contrainte_2", {0, 0, 0, 0, 0, 0, 0, 0, 0}, 0.001);
  Expect_Row(*p, "mini_Acier B", {0, -1, 0, 0, 0, 0, 0, 0, 0}, -0.05);
  Expect_Row(*p, "maxi_Acier B", {0, 1, 0, 0, 0, 0, 0, 0, 0}, 19.99);
}

// Each case makes one change to a new small study, then checks which rows appear and how many
// equations are left. Rows named in neither list are not checked.
TEST(ChargeProgramme, ConditionalRowsAndTheirThresholds) {
  struct Case {
    const char* what;
    void (*change)(Project_Model&);
    std::vector<std::string> absent;
    std::vector<std::string> present;
    int n_eq;
  };
  // A value of -1 stands for no limit and drops the row, while a basicity of 0 is a real value and
  // keeps it. Only the basicity is an equation, so only its absence lowers n_eq from 8 to 7.
  const Case cases[] = {
      {"no basicity", [](Project_Model& m) { m.Quality_Data().Put(1, -1); }, {"basicite"}, {}, 7},
      {"basicity 0", [](Project_Model& m) { m.Quality_Data().Put(1, 0); }, {}, {"basicite"}, 8},
      {"no slag minimum", [](Project_Model& m) { m.Quality_Data().Put(2, -1); }, {"laitier"}, {},
       8},
      {"no scrap shares",
       [](Project_Model& m) {
         m.Gen_Data().Put(2, -1);
         m.Gen_Data().Put(3, -1);
       },
       {"ferrailles_maxi", "ferrailles_mini"},
       {},
       8},
      {"no equivalent nor minor elements",
       [](Project_Model& m) {
         m.Gen_Data().Put(4, -1);
         m.Gen_Data().Put(6, -1);
       },
       {"Mn_equivalent", "oligoelements", "Sn_equivalent"},
       {},
       8},
      {"tin equivalent", [](Project_Model& m) { m.Gen_Data().Put(5, 0.02); }, {},
       {"Sn_equivalent"}, 8},
      {"maximum 25 and none",
       [](Project_Model& m) {
         // A maximum of 25 already gives no row, just like 1000000, while the same material's
         // minimum keeps its own.
         m.High_Bound().Put(2, 25);
         m.High_Bound().Put(3, 1000000);
       },
       {"maxi_Acier B", "maxi_Fonte F"},
       {"mini_Acier B"},
       8},
      {"minimum at 1e-6", [](Project_Model& m) { m.Low_Bound().Put(2, 1e-6); }, {"mini_Acier B"},
       {"maxi_Acier B"}, 8},
  };
  for (const Case& c : cases) {
    Small_Bed bed;
    c.change(*bed.model);
    const auto p = BuildProgramme(bed.Inputs());
    for (const auto& name : c.absent) EXPECT_FALSE(Has_Row(*p, name)) << c.what << " " << name;
    for (const auto& name : c.present) EXPECT_TRUE(Has_Row(*p, name)) << c.what << " " << name;
    EXPECT_EQ(p->n_eq, c.n_eq) << c.what;
    // A row left out must be missing from the names, the matrix and the right side alike,
    // otherwise each later name would point at the wrong row.
    EXPECT_EQ(p->A.GetRows(), static_cast<int>(p->names.rows.size())) << c.what;
    EXPECT_EQ(p->b.GetCount(), p->A.GetRows()) << c.what;
  }
}

TEST(ChargeProgramme, BasicityZeroWeighsOnlyTheBasicOxides) {
  Small_Bed bed;
  bed.model->Quality_Data().Put(1, 0);
  const auto p = BuildProgramme(bed.Inputs());
  // With B at 0 the silicon and aluminium terms vanish, as does the returns' term on the right.
  // Manganese and calcium remain, each as its oxide.
  Expect_Row(*p, "basicite",
             {0.005 * 0.25 / 0.8, 0.008 * 0.3 / 0.8, 0.006 * 0.2 / 0.8, 0.005 / 0.7, 0.38 / 0.7,
              0, 0, 0, 0},
             0);
}

TEST(ChargeProgramme, TinEquivalentCountsTheElementsTheDatabaseHolds) {
  Small_Bed bed;
  bed.model->Gen_Data().Put(5, 0.02);
  const auto p = BuildProgramme(bed.Inputs());
  // Manganese counts for 1/24 here: 0.005 × 0.75 / 24 = 0.00015625 for the first scrap.
  Expect_Row(*p, "Sn_equivalent",
             {0.005 * 0.75 / 24, 0.008 * 0.7 / 24, 0.006 * 0.8 / 24, 0, 0, 0, 0, 0, 0}, 0.02);
}

TEST(ChargeProgramme, MaximumRows) {
  struct Case {
    double min, max;
    bool row;
    double b;
  };
  // A maximum of 0 keeps the material practically out while a zero minimum stays feasible;
  // a maximum at its minimum is widened the same way.
  const Case cases[] = {{-1, 0, true, 1e-6},         {-1, 19.99, true, 19.99},
                        {-1, 25, false, 0},          {-1, 1000000, false, 0},
                        {0.05, 0.05, true, 0.050001}, {0.05, 0.0500005, true, 0.0500015},
                        {0.05, 0.06, true, 0.06}};
  for (const Case& c : cases) {
    Small_Bed bed;
    // Place 4 is "Coke C" in the study's order of materials. The widened cases below all give the
    // maximum plus 1e-6, so 0.0500005 becomes 0.0500015, while 0.06 is far enough above its
    // minimum to stay as it is.
    bed.model->Low_Bound().Put(4, c.min);
    bed.model->High_Bound().Put(4, c.max);
    const auto p = BuildProgramme(bed.Inputs());
    ASSERT_EQ(Has_Row(*p, "maxi_Coke C"), c.row) << c.max;
    if (c.row) {
      // Much finer than kTol, because what is checked is itself an addition of only 1e-6.
      EXPECT_NEAR(p->b.Get(Row(*p, "maxi_Coke C")), c.b, 1e-15) << c.max;
    }
  }
}

TEST(PivotProgramme, FixesEveryMetallicMaterialButTheFreeOne) {
  Small_Bed bed;
  // One quantity per column, in the programme's order. Here only the first and third are used: the
  // second belongs to the free material, and the others are not metallic.
  const Vect_Reel q{0.1, 0.05, 0.5, 0.15, 0.01, 1.3, 0.2, 0.3, 0.4};
  const auto p = BuildPivotProgramme(bed.Inputs(), 2, q);
  EXPECT_EQ(p->names.rows,
            (std::vector<std::string>{"metal", "chaleur", "bilan_pertes", "oxygene", "carbone",
                                      "combustion", "silicium", "fixe_Acier A", "fixe_Fonte F",
                                      "basicite", "laitier"}));
  // The seven balances, the two fixed materials and the basicity make 10 equations. laitier comes
  // last and is a limit, so it is not counted.
  EXPECT_EQ(p->n_eq, 6 + 3 + 1);
  Expect_Row(*p, "fixe_Acier A", {1, 0, 0, 0, 0, 0, 0, 0, 0}, 0.1);
  Expect_Row(*p, "fixe_Fonte F", {0, 0, 1, 0, 0, 0, 0, 0, 0}, 0.5);
  // The balance rows are those of the charge-bed programme.
  const auto full = BuildProgramme(bed.Inputs());
  // Compared exactly, without a tolerance: both builders must give the same numbers for these
  // rows, and the fixing rows come after them so that their places agree.
  for (int i = 1; i <= 7; ++i) {
    for (int j = 1; j <= 9; ++j) EXPECT_EQ(p->A.Get(i, j), full->A.Get(i, j));
    EXPECT_EQ(p->b.Get(i), full->b.Get(i));
  }
  // Without a basicity the tenth equation goes, while the two fixing rows stay.
  bed.model->Quality_Data().Put(1, -1);
  EXPECT_EQ(BuildPivotProgramme(bed.Inputs(), 2, q)->n_eq, 6 + 3);
}

TEST(PivotProgramme, TheKeptProgrammeChangedInPlaceIsTheOneBuiltAfresh) {
  Small_Bed bed;
  // Carries the kept programme from one call to the next. The inputs hold only a pointer to it, so
  // it must live as long as they are used.
  Programme_Memo memo;
  Programme_Inputs in = bed.Inputs();
  in.memo = &memo;
  const Vect_Reel q1{0.1, 0.05, 0.5, 0.15, 0.01, 1.3, 0.2, 0.3, 0.4};
  const Vect_Reel q2{0.2, 0.07, 0.4, 0.15, 0.01, 1.3, 0.2, 0.3, 0.4};
  // Free material after free material, both ways and back; 0 frees none (all fixed).
  const struct {
    int free;
    const Vect_Reel& q;
    // Expected when the programme kept last also left one material free. The first step has
    // nothing to start from, and going to or from 0 changes how many materials are fixed, and with
    // it the number of rows.
    bool in_place;
  } steps[] = {{1, q1, false}, {3, q2, true},  {2, q1, true}, {1, q2, true},
               {0, q1, false}, {2, q2, false}, {2, q1, true}};
  const Charge_Programme* kept = nullptr;
  for (const auto& step : steps) {
    SCOPED_TRACE(step.free);
    // Asked before the programme is fetched, as that call replaces what the memo holds.
    EXPECT_EQ(Pivot_Refixable(in, step.free), step.in_place);
    const Charge_Programme* p = Kept_Pivot_Programme(in, step.free, step.q);
    ASSERT_NE(p, nullptr);
    if (step.in_place) {
      // The same address shows that the kept object was changed and not built again. The
      // comparison below then shows that no value of the former step is left in it.
      EXPECT_EQ(p, kept);
    }
    kept = p;
    Expect_Same_Programme(*p, *BuildPivotProgramme(bed.Inputs(), step.free, step.q));
  }
  // Another returns rate keeps its own programme.
  bed.model->Return_Data().Put(1, 0.25);
  // The returns rate enters the balance rows, which a change of the fixing rows alone would leave
  // at their old values.
  EXPECT_FALSE(Pivot_Refixable(in, 1));
  Expect_Same_Programme(*Kept_Pivot_Programme(in, 1, q1),
                        *BuildPivotProgramme(bed.Inputs(), 1, q1));
}

TEST(ChargeProgramme, PricesAndBoundsFollowTheMaterialsPlacesInTheStudy) {
  Small_Bed bed;
  // The extraction left "Acier B" out: the run holds four materials, "Fonte F" being the
  // study's third.
  bed.run.compositions = Compositions({"Acier A", "Fonte F", "Coke C", "Castine"},
                                      {{{kFe, 0.97}}, {{kFe, 0.92}}, {{kC, 0.88}}, {{kC, 0.12}}});
  bed.run.n_scrap = 1;
  // Gives the study's place for each of the run's materials: the run's second is the study's
  // third. Prices and bounds must be looked up through it, while the matrices follow the run's own
  // order.
  bed.run.selection.Assign(Vect_Ent{1, 3, 4, 5});
  // The removed material's column goes from each matrix, so that their columns still match the
  // four compositions.
  for (Mat_Reel* m : {&bed.run.St, &bed.run.Dis, &bed.run.Yf, &bed.run.Ys, &bed.run.Yg}) {
    m->DeleteColumn(2);
  }
  // Set at place 3, the one that "Fonte F" has in the study, although it is second in the run.
  bed.model->High_Bound().Put(3, 0.4);
  const auto p = BuildProgramme(bed.Inputs());
  // The study's price at place 3. Indexing by the run's place would give 320, the price of the
  // material left out.
  EXPECT_EQ(p->c.Get(2), 450);
  EXPECT_EQ(p->c.Get(4), 35);
  EXPECT_TRUE(Has_Row(*p, "maxi_Fonte F"));
  // The study's second place has a minimum of 0.05. It belongs to "Acier B" and must not pass to
  // the run's second material.
  EXPECT_FALSE(Has_Row(*p, "mini_Fonte F"));
  EXPECT_EQ(p->b.Get(Row(*p, "maxi_Fonte F")), 0.4);
}

TEST(ChargeProgramme, GlpkSolvesTheLpFileToSimplexesOptimum) {
  Small_Bed bed;
  const auto p = BuildProgramme(bed.Inputs());
  Temp_Dir dir;
  ASSERT_TRUE(Write_LP_File(dir.File("lit.lp"), p->A, p->b, p->c, p->n_eq, p->names));
  std::int16_t code = 0;
  // Simplexe takes the costs before the right side, the reverse of the order in Write_LP_File just
  // above.
  const auto x = Simplexe(p->A, p->c, p->b, p->n_eq, code, true);
  ASSERT_EQ(code, 0);
  const double z = Dot(p->c.GetCount(), p->c, *x);
  // Only the costs are compared, not the quantities, because two solvers may reach the same
  // optimum at different points. The tolerance is relative to the cost.
  EXPECT_NEAR(Glpk_Optimum(dir.Native() + "lit.lp"), z, 1e-7 * std::abs(z));
}

}  // namespace
}  // namespace meltora
