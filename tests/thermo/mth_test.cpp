/*
 * Checks how Mth turns THERMO.txt and GAZ.txt into the 30-item list that Thermo_Base gives access
 * to. Sources writes the lines of a test into a temporary folder, Read runs Mth on them and binds
 * the result, and Stored saves the result so that two databases can be compared byte for byte. The
 * tests go from plain values to gas name lookups, class labels, the choice of the registry line
 * and the degree of the fitted polynomials. Element and gas numbers start at 1, while the vectors
 * copied out by Values start at 0.
 */
#include "thermo/mth.h"

#include <gtest/gtest.h>

#include "foundation/matrices.h"
#include "foundation/vectors.h"
#include "models/polynomials.h"
#include "models/tab_poly.h"
#include "shell/standard_factory.h"
#include "support/name_lists.h"
#include "support/object_file_helpers.h"
#include "support/scripted_ui.h"
#include "text/name_list.h"
#include "thermo/gas_file.h"
#include "thermo/thermo_base.h"
#include "thermo_fixture.h"

namespace meltora {
namespace {

using namespace meltora::testing;

// The two source files written in a fresh folder.
struct Sources {
  explicit Sources(const Lines& thermo_lines = Thermo_Lines(), const Lines& gas_lines = Gas_Lines())
      : thermo(dir.File("THERMO.txt")), gas(dir.File("GAZ.txt")) {
    Write_Lines(thermo, thermo_lines);
    Write_Lines(gas, gas_lines);
  }
  // Must stay declared before the two paths: members are initialised in declaration order, and
  // both paths are built from dir.
  Temp_Dir dir;
  std::string thermo;
  std::string gas;
};

// Mth on the files, bound for typed access.
std::unique_ptr<Thermo_Base> Read(const Sources& files) {
  // Starts false, so the check below passes only if Mth itself reports success.
  bool ok = false;
  auto data = Mth(Standard_Factory(), files.thermo, files.gas, ok);
  EXPECT_TRUE(ok);
  auto base = std::make_unique<Thermo_Base>();
  EXPECT_TRUE(base->Bind_Thermo(std::move(data)));
  return base;
}

std::unique_ptr<Thermo_Base> Read(const Lines& thermo_lines, const Lines& gas_lines = Gas_Lines()) {
  // The temporary Sources lives until the end of this return expression, so its folder is still
  // there while Mth reads.
  return Read(Sources(thermo_lines, gas_lines));
}

// The stored bytes of what Mth reads from the files.
std::string Stored(const Lines& thermo_lines, const Lines& gas_lines = Gas_Lines()) {
  Sources files(thermo_lines, gas_lines);
  bool ok = false;
  auto data = Mth(Standard_Factory(), files.thermo, files.gas, ok);
  // The stored file goes in the same folder as the sources, so successive calls do not share a
  // path.
  const std::string path = files.dir.File("stored.bin");
  EXPECT_EQ(Store_To(path, *data), 0);
  return Read_Bytes(path);
}

std::vector<double> Values(const Vect_Reel& v) {
  return v.Elements();
}
std::vector<std::int16_t> Values(const Vect_Ent& v) {
  return v.Elements();
}

int Degree_Of(const Tab_Poly& set, int member) {
  return set.Get(member)->Degree();
}

TEST(Mth, ReadsEveryItemOfTheFixture) {
  const auto base = Read(Thermo_Lines());
  ASSERT_EQ(base->Data().GetCount(), 30);
  EXPECT_EQ(Entries(base->Elt_Names()),
            (std::vector<std::string>{"Fe", "C", "Si", "Mn", "O", "H", "X_?"}));
  EXPECT_EQ(Values(base->Elt_Molar_Mass()),
            (std::vector<double>{55.847, 12.011, 28.086, 54.938, 15.999, 1.008, 60}));
  EXPECT_EQ(Values(base->Elt_Oxide_Ratio()),
            (std::vector<double>{0.6994, 0.4288, 0.4674, 0.7745, 1, 0.1119, 0.5}));
  EXPECT_EQ(Values(base->Elt_Reduction_H()),
            (std::vector<double>{1234, 0, 2345, 3456, 0, 4567, 100}));
  EXPECT_EQ(Values(base->Elt_Dilution_H0()), (std::vector<double>{0, -1, -2.5, -3, -4, -5, -6}));
  const Mat_Reel& h12 = base->Elt_Dilution_H12();
  ASSERT_EQ(h12.GetRows(), 4);
  ASSERT_EQ(h12.GetCols(), 2);
  for (int r = 1; r <= 4; ++r) {
    // Each cell codes its own place as 10 * row + column: row 3 holds 31 and 32. Reading the lines
    // in a wrong order, or swapping the columns, would show at once.
    EXPECT_EQ(h12.Get(r, 1), 10.0 * r + 1) << r;
    EXPECT_EQ(h12.Get(r, 2), 10.0 * r + 2) << r;
  }
  EXPECT_EQ(Entries(base->Gas_Names()), (std::vector<std::string>{"CO", "CO2", "O2", "N2", "H2O"}));
  EXPECT_EQ(Values(base->Gas_Molar_Mass()),
            (std::vector<double>{28.01, 44.01, 32, 28.013, 18.015}));
  EXPECT_EQ(Values(base->Gas_Pure_Content()), (std::vector<double>{0.4288, 0.2729, 1, 0, 0.1119}));
  EXPECT_EQ(Values(base->Gas_PCS()), (std::vector<double>{10110, 0, 0, 0, 0}));
  EXPECT_EQ(Values(base->Gas_Comburivore()), (std::vector<double>{0.5714, 0, 0, 0, 0}));
  EXPECT_EQ(Values(base->Gas_Formed_Frac_1()), (std::vector<double>{1, 0, 0, 0, 0}));
  // The second formed fraction is set for H2O alone, the fifth gas, and the first for CO alone, so
  // a value put in the wrong vector or place is noticed.
  EXPECT_EQ(Values(base->Gas_Formed_Frac_2()), (std::vector<double>{0, 0, 0, 0, 0.5}));
  EXPECT_EQ(base->Data().Attached().TypeCode(), 8);
}

TEST(Mth, FitsTheEnthalpyTablesOfElementsAndGases) {
  const auto base = Read(Thermo_Lines());
  for (int k = 1; k <= 4; ++k) {
    const Tab_Poly& set = base->Elt_Enthalpy(k);
    ASSERT_EQ(set.Count(), kFixtureElements);
    // The degree follows from the number of rows: the 8 rows of table 1 give degree 4, the other
    // tables stay at 2.
    EXPECT_EQ(Degree_Of(set, 1), k == 1 ? 4 : 2) << k;  // table 1 has 8 rows
    for (int e = 1; e <= kFixtureElements; ++e) {
      for (double x : {0.0, 25.0, 40.0}) {
        // The fit is judged by its values, not its coefficients: whatever the degree, member e
        // must give back Element_H within the rounding left by the fit.
        EXPECT_NEAR(set.Eval(e, x), Element_H(k, e, x), 1e-6) << k << " " << e << " " << x;
      }
    }
  }
  const Tab_Poly& gas = base->Gas_Enthalpy();
  ASSERT_EQ(gas.Count(), kFixtureGases);
  EXPECT_EQ(Degree_Of(gas, 1), 2);  // 6 rows
  for (int g = 1; g <= kFixtureGases; ++g) EXPECT_NEAR(gas.Eval(g, 250.0), Gas_H(g, 250.0), 1e-6);
}

TEST(Mth, CombinedAndFormedGasesFollowTheNameRules) {
  const auto base = Read(Thermo_Lines());
  // Fe "___" (its second entry CO2 is ignored), C CO/CO2, H H2O with "___" as second gas,
  // X_? the unknown gas XX: its flag is cleared but its second gas is still looked up.
  EXPECT_EQ(base->Elt_Gas_Flag().Elements(), (std::vector<std::uint8_t>{0, 1, 0, 0, 0, 1, 0}));
  // Gas numbers are places in the list CO, CO2, O2, N2, H2O, counted from 1, and 0 means no gas. C
  // gets 1 and 2; H gets 5 for H2O, and 1 because "___" as a second gas gives number 1.
  EXPECT_EQ(Values(base->Elt_Gas_1()), (std::vector<std::int16_t>{0, 1, 0, 0, 0, 5, 0}));
  EXPECT_EQ(Values(base->Elt_Gas_2()), (std::vector<std::int16_t>{0, 2, 0, 0, 0, 1, 2}));
  EXPECT_EQ(Values(base->Elt_Gas_Frac_1()), (std::vector<double>{0.5, 0.7, 0, 0, 0, 1, 0.4}));
  const std::vector<double> frac_2 = Values(base->Elt_Gas_Frac_2());
  ASSERT_EQ(frac_2.size(), 7u);
  for (std::size_t e : {0u, 2u, 3u, 4u, 5u, 6u}) EXPECT_EQ(frac_2[e], 0.0) << e;
  // 0.3 is what the first fraction 0.7 leaves of 1. In doubles 1 - 0.7 is not exactly 0.3, hence
  // the tolerance. Fe and X_? keep a first fraction of 0.5 and 0.4, yet their second fraction is
  // 0.
  EXPECT_NEAR(frac_2[1], 0.3, 1e-15);
  // CO forms CO2 and "___" (number 1); CO2 "___" leaves 0 although its second entry is CO2;
  // H2O forms the unknown ZZ (0) and N2.
  EXPECT_EQ(Values(base->Gas_Formed_1()), (std::vector<std::int16_t>{2, 0, 0, 0, 0}));
  EXPECT_EQ(Values(base->Gas_Formed_2()), (std::vector<std::int16_t>{1, 0, 0, 0, 4}));
}

TEST(Mth, ClassLabelsAreCutAt25CharactersAndTheClassBlocksGiveColumns) {
  const auto base = Read(Thermo_Lines());
  EXPECT_EQ(Entries(base->Class_Names()),
            (std::vector<std::string>{"Ferrailles", "Fontes", "Coke", "Fe-Si",
                                      "Fondants et laitiers de c"}));
  // The last label shows the cut: "Fondants et laitiers de c" is exactly 25 characters long.
  EXPECT_EQ(base->Class_Names().GetWidth(), 25);
  const Mat_Reel& state = base->Class_State();
  ASSERT_EQ(state.GetRows(), kFixtureElements);
  ASSERT_EQ(state.GetCols(), kFixtureClasses);
  EXPECT_EQ(Values(state.Column(2)), (std::vector<double>{0, 0, 0, 0, 1, 0, 0.25}));
  EXPECT_EQ(Values(state.Column(5)), (std::vector<double>{0, 0, 0, 0, 1, 0, 1}));
  // The kinds stand in the order of the blocks in the fixture, so block b belongs to kinds[b - 1].
  const std::array<Class_Kind, 4> kinds = {Class_Kind::Dissociation_H, Class_Kind::Yield_Iron,
                                           Class_Kind::Yield_Slag, Class_Kind::Yield_Gas};
  for (int b = 1; b <= 4; ++b) {
    const Mat_Reel& m = base->Reference_Matrix(kinds[static_cast<std::size_t>(b - 1)]);
    ASSERT_EQ(m.GetRows(), kFixtureElements);
    ASSERT_EQ(m.GetCols(), kFixtureClasses);
    EXPECT_EQ(m.Get(1, 1), 1000.0 * b + 11);
    EXPECT_EQ(m.Get(7, 5), 1000.0 * b + 57);
    // Here the class comes first in the code: 1000 * block + 10 * class + element. In block 2,
    // element 3 of class 4 is 2043; a transposed reading would find 2034. The cell (1, 1) alone
    // could not tell the two apart.
    EXPECT_EQ(m.Get(3, 4), 1000.0 * b + 43);
  }
}

TEST(Mth, BlankLinesAreIgnoredEverywhere) {
  Lines spaced;
  for (const std::string& line : Thermo_Lines()) {
    // Both kinds of blank line are tried, the empty one before each line and one made of spaces
    // after it.
    spaced.push_back("");
    spaced.push_back(line);
    spaced.push_back("   ");
  }
  Lines gas;
  for (const std::string& line : Gas_Lines()) {
    gas.push_back(line);
    gas.push_back(" ");
  }
  // Between rows of one table too: the tables come out the same, not split.
  EXPECT_EQ(Stored(spaced, gas), Stored(Thermo_Lines(), Gas_Lines()));
}

TEST(Mth, TheRegistryIsTheFirstLineAfterTheTitleHoldingFeCAndSi) {
  Lines lines = Thermo_Lines();
  // Lines before the registry go; the names are kept as written, in any case.
  lines[1] = "FE C SI MN O H X_?";
  // The title stays at index 0 and the note goes in at index 1, which pushes the registry to index
  // 2.
  lines.insert(lines.begin() + 1, "Notes sans registre");
  auto base = Read(lines);
  EXPECT_EQ(Entries(base->Elt_Names()),
            (std::vector<std::string>{"FE", "C", "SI", "MN", "O", "H", "X_?"}));
  // The registry now says "SI", so finding it at place 3 shows that the search for the known
  // elements ignores case.
  EXPECT_EQ(base->Positions().Si, 3);
  // A second title line holding the three substrings is taken as the registry.
  lines = Thermo_Lines();
  lines.insert(lines.begin() + 1, "Fichier de données Fe C Si");
  base = Read(lines);
  EXPECT_EQ(Entries(base->Elt_Names()),
            (std::vector<std::string>{"Fichier", "de", Ansi("données"), "Fe", "C", "Si"}));
  // The registry now has six names but the row still has seven masses. The last six are kept:
  // 55.847 is dropped and 12.011 goes to the first name, "Fichier".
  EXPECT_EQ(Values(base->Elt_Molar_Mass()),
            (std::vector<double>{12.011, 28.086, 54.938, 15.999, 1.008, 60}));
}

struct Degree_Case {
  int table;  // 1..4, or 5 for the gas table
  int rows;
  int degree;
};

// One test per Degree_Case: it builds a table with the given number of rows and expects the same
// degree for all members of the set.
class FittedDegree : public ::testing::TestWithParam<Degree_Case> {};

TEST_P(FittedDegree, DependsOnTheRowsOfTheTable) {
  const Degree_Case c = GetParam();
  Table_Sizes sizes;
  sizes.step = 0.1;  // small temperatures keep the high degrees well conditioned
  Lines gas = Gas_Lines();
  if (c.table <= 4) {
    sizes.rows[static_cast<std::size_t>(c.table - 1)] = c.rows;
  } else {
    // The temperatures run from -1 to 1 whatever the number of rows, so high powers stay small: 5
    // rows give a step of 0.5, from -1 through 0 to 1.
    gas = Gas_Lines(c.rows, 2.0 / (c.rows - 1), -1.0);
  }
  const auto base = Read(Thermo_Lines(sizes), gas);
  const Tab_Poly& set = c.table <= 4 ? base->Elt_Enthalpy(c.table) : base->Gas_Enthalpy();
  for (int i = 1; i <= set.Count(); ++i) EXPECT_EQ(Degree_Of(set, i), c.degree) << i;
}

// The degree of table 1 grows with its rows: 3 rows give 1, 5 and 7 give 2, 8 give 4 and 30 give
// 6. Tables 2 and 3 stay at 2 even with 12 rows. The gas table goes from 0 at 5 rows to 12 at 80.
INSTANTIATE_TEST_SUITE_P(
    Mth, FittedDegree,
    ::testing::Values(Degree_Case{1, 3, 1}, Degree_Case{1, 5, 2}, Degree_Case{1, 7, 2},
                      Degree_Case{1, 8, 4}, Degree_Case{1, 30, 6}, Degree_Case{2, 12, 2},
                      Degree_Case{3, 12, 2}, Degree_Case{4, 3, 1}, Degree_Case{4, 4, 2},
                      Degree_Case{5, 5, 0}, Degree_Case{5, 12, 4}, Degree_Case{5, 80, 12}),
    [](const ::testing::TestParamInfo<Degree_Case>& info) {
      const Degree_Case& c = info.param;
      // Google Test needs names that are unique and hold no spaces or punctuation, such as
      // Table1Rows3 or GasRows80. Two cases with the same table and rows would clash.
      return (c.table <= 4 ? "Table" + std::to_string(c.table) : std::string("Gas")) + "Rows" +
             std::to_string(c.rows);
    });

TEST(Mth, AGasTableOfFiveRowsGivesTheMeanOfEachColumn) {
  const auto base = Read(Thermo_Lines(), Gas_Lines(5, 100.0));
  for (int g = 1; g <= kFixtureGases; ++g) {
    double mean = 0.0;
    for (int i = 0; i < 5; ++i) mean += Gas_H(g, 100.0 * i) / 5.0;
    // A polynomial of degree 0 has one value everywhere, so it can be asked for at 1234, far
    // outside the 0 to 400 of the table. The tolerance is relative to the mean, which must
    // therefore be positive.
    EXPECT_NEAR(base->Gas_Enthalpy().Eval(g, 1234.0), mean, 1e-9 * mean) << g;
  }
}

TEST(Mth, ComburivoreIsSearchedFromTheFirstLineAfterTheRegistry) {
  Lines early = Without(Gas_Lines(), "COMBURIVORE");
  // Puts the line right after the title and the registry. The decimal comma of 0,5714 is read as
  // 0.5714, and equal stored bytes prove that the place of the line changes nothing else.
  early.insert(early.begin() + 2, "COMBURIVORE 0,5714 0 0 0 0");
  EXPECT_EQ(Stored(Thermo_Lines(), early), Stored(Thermo_Lines(), Gas_Lines()));
}

}  // namespace
}  // namespace meltora
