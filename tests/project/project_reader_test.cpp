/*
 * Checks how the lines of a study become a model, and what happens when lines are missing or odd.
 * The rich study covers the full set of values; the other cases edit the template or the rich
 * lines and read them again. A gap has one of two outcomes: optional keys fall back to a default,
 * while missing required keys and markers end the read with a fatal report, whose message
 * Fatal_Message_Of captures. Item order is checked too, since binding finds the items by position.
 */
#include <gtest/gtest.h>

#include "project/project_fixtures.h"

namespace meltora {
namespace {

using namespace meltora::testing;

std::unique_ptr<Project_Model> Read_Lines_Of(const std::vector<std::string>& lines,
                                             const Base_Names& bases = {}) {
  // The line list is destroyed on return, so the model handed back must not point into it.
  auto text = Lines_Of(lines);
  return Read_Study(*text, bases);
}

// The rich study, with every value checked against the file by hand.
TEST(ProjectReader, ReadsEveryValueOfARichStudy) {
  Test_Bases bases;
  auto text = Lines_Of(Rich_Study_Lines());
  // The cursor is parked away from the first line to show that reading gives it back where it
  // stood and leaves the lines unchanged.
  text->GoTo(7);
  auto model = Read_Study(*text, bases.Get());
  EXPECT_EQ(Texts(*text), Rich_Study_Lines());
  EXPECT_EQ(text->GetIndex(), 7);

  const Project_Model& m = *model;
  EXPECT_THAT(Values(m.Gen_Data()), Near_All({40, 0.6, 0, 0.008, -1, 0.003, 4000, 10}));
  EXPECT_THAT(Values(m.Return_Data()), Near_All({0.25, 0.034, 0.021, 0.5}));
  EXPECT_THAT(Values(m.Quality_Data()), Near_All({1.2, 0.05, 0.0345, 0.0345, 0.022}));
  EXPECT_THAT(Values(m.Temp_Data()), Near_All({500, 20, 1500, 1480, 250, 0}));
  // The second value is converted from the 20 in the text to 0.028534; the writer has to undo the
  // same factor.
  EXPECT_THAT(Values(m.Comb_Data()), Near_All({0.45, 20 * 1.4267 / 1000, 0.01}));
  EXPECT_THAT(Values(m.Valor_Data()), Near_All({45.5, 12, 20}));

  EXPECT_EQ(Entries(m.Sel_Names()),
            (std::vector<std::string>{"ACIER", "FERRAILLE LOURDE", "FONTE HEMATITE", "COKE",
                                      "FERRO SILICIUM 75", "CASTINE", "MATIERE INCONNUE"}));
  EXPECT_EQ(m.Sel_Names().GetWidth(), 30);
  EXPECT_THAT(Values(m.Min_Ratio()), Near_All({-1, 50, -1, 100, -1, -1, -1}));
  EXPECT_THAT(Values(m.Max_Ratio()), Near_All({300, 400, -1, 160, 0, 30, -1}));
  EXPECT_THAT(Values(m.Min_Mass()), Near_All({-1, 2.5, -1, -1, -1, -1, -1}));
  EXPECT_THAT(Values(m.Max_Mass()), Near_All({-1, 20, 10, -1, -1, -1, -1}));
  // FQ = 40 kt/an: 2.5 kt/an is 0.0625 t/t, above 50 kg/t; 20 kt/an is 0.5, above 400 kg/t.
  EXPECT_THAT(Values(m.Low_Bound()), Near_All({-1, 0.0625, -1, 0.1, -1, -1, -1}));
  // FONTE HEMATITE has just an annual maximum, 10 / 40 = 0.25. FERRO SILICIUM 75 has a maximum of
  // 0, which excludes it, whereas the last material has none and gets 1000000.
  EXPECT_THAT(Values(m.High_Bound()), Near_All({0.3, 0.4, 0.25, 0.16, 0, 0.03, 1000000}));
  const Vect_Reel& price = m.Price_Data();
  ASSERT_EQ(price.GetCount(), 10);
  EXPECT_THAT(std::vector<double>(price.Elements().begin(), price.Elements().begin() + 7),
              Near_All({1200, 950, 1800, 2100, 7500, 180, 99}));
  // Blast, CO and CO2 costs per tonne from Vv 45.5, Vg 12, Vco 20 (hand-computed): the same
  // unit as the material prices.
  EXPECT_NEAR(price.Get(8), 42.7295668, 1e-6);
  EXPECT_NEAR(price.Get(9), -192.4946338, 1e-6);
  EXPECT_NEAR(price.Get(10), 6.1134304, 1e-6);
  // The counts add up to 6 for 7 materials, because MATIERE INCONNUE stands in none of the three
  // bases.
  EXPECT_EQ(m.Cat_Counts().Elements(), (std::vector<std::int16_t>{2, 1, 3}));
  EXPECT_EQ(m.Ref_Index(), 1);
  EXPECT_DOUBLE_EQ(m.Carbon_Target(), 0.0345);
  EXPECT_DOUBLE_EQ(m.Silicon_Target(), 0.022);

  ASSERT_EQ(m.Constraint_Count(), 7);
  const std::vector<std::vector<std::string>> names = {
      {"Cr", "Mo"}, {"Cr"}, {"Ni", "Cu"}, {"Ni", "Cu"}, {"Sn", "Sb"}, {"Sn", "Sb"}, {"V"}};
  // The last number of a row is the limit as a fraction, the others are the coefficients, in "less
  // than" form. "Cr > 0.1" is therefore negated to -1 and -0.001. A line with two limits yields
  // two constraints, the upper one first: "0.05 < Ni - 0,5 Cu < 0.3" gives 1, -0.5, 0.003 and then
  // -1, 0.5, -0.0005. Five lines thus make seven constraints.
  const std::vector<std::vector<double>> coefs = {
      {1, 2, 0.005}, {-1, -0.001},      {1, -0.5, 0.003}, {-1, 0.5, -0.0005},
      {1, 1, 0.002}, {-1, -1, -0.0001}, {-1, -0.0002}};
  for (int k = 1; k <= 7; ++k) {
    EXPECT_EQ(Entries(m.Constraint_Names(k)), names[static_cast<std::size_t>(k - 1)]) << k;
    EXPECT_EQ(m.Constraint_Names(k).GetWidth(), 5);
    const std::vector<double>& want = coefs[static_cast<std::size_t>(k - 1)];
    ASSERT_EQ(m.Constraint_Coefs(k).GetCount(), static_cast<int>(want.size())) << k;
    for (int i = 1; i <= m.Constraint_Coefs(k).GetCount(); ++i) {
      EXPECT_DOUBLE_EQ(m.Constraint_Coefs(k).Get(i), want[static_cast<std::size_t>(i - 1)])
          << k << "," << i;
    }
  }

  ASSERT_TRUE(m.Has_Yields());
  EXPECT_EQ(Entries(m.Yield_Names()),
            (std::vector<std::string>{"FERRAILLES", "FONTES", "FERRO SILICIUM 75"}));
  EXPECT_EQ(m.Yield_Names().GetWidth(), 30);
  EXPECT_EQ(Entries(m.Yield_Columns()), (std::vector<std::string>{"Si", "Mn"}));
  // A row per element and a column per yield name, so Column(1) holds the Si and Mn yields of
  // FERRAILLES.
  ASSERT_EQ(m.Yield_Matrix().GetRows(), 2);
  ASSERT_EQ(m.Yield_Matrix().GetCols(), 3);
  EXPECT_THAT(Values(m.Yield_Matrix().Column(1)), Near_All({0.9, 0.85}));
  EXPECT_THAT(Values(m.Yield_Matrix().Column(3)), Near_All({0.8, 0.7}));
}

// The items stand in the documented order, so that binding by position finds them.
TEST(ProjectReader, ItemsFollowTheOrderThatBindingRelies) {
  auto model = Read_Lines_Of(Rich_Study_Lines());
  const Obj_List& data = model->Project_Data();
  // Two value lists, a pair of names and coefficients for each of the 7 constraints, the marker,
  // six more lists and three yield items: 26 in all.
  ASSERT_EQ(data.GetCount(), 2 + 2 * 7 + 1 + 6 + 3);
  EXPECT_EQ(data.At(1), &model->Gen_Data());
  EXPECT_EQ(data.At(3), &model->Constraint_Names(1));
  const auto* marker = dynamic_cast<const Val_Chaine*>(data.At(17));
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker->Text(), "$_THERMO");
  EXPECT_EQ(data.At(18), &model->Temp_Data());
  EXPECT_EQ(data.At(23), &model->High_Bound());
  EXPECT_EQ(data.At(26), &model->Yield_Matrix());
  // The material names are attached to the list rather than numbered in it, so they shift no
  // position.
  EXPECT_EQ(&data.Attached(), &model->Sel_Names());
  EXPECT_EQ(data.GetIndex(), 1);
}

struct Default_Case {
  const char* key;
  const char* value;  // nullptr: the key line is removed
  int item;           // 1 Gen_Data, 2 Quality_Data, 3 Valor_Data
  int index;
  double expected;
};

class ReaderDefaults : public ::testing::TestWithParam<Default_Case> {};

// Missing keys and values that are not numbers take the defaults of their key.
TEST_P(ReaderDefaults, GiveTheValueOfTheKey) {
  const Default_Case& c = GetParam();
  std::vector<std::string> lines = Template_Lines();
  // A removed line and an empty value are different cases: $_Ferm gives -1 without its line but 0
  // with nothing after the colon.
  lines = c.value != nullptr ? With_Value(lines, c.key, c.value) : Without(lines, c.key);
  auto model = Read_Lines_Of(lines);
  const Vect_Reel& v = c.item == 1   ? model->Gen_Data()
                       : c.item == 2 ? model->Quality_Data()
                                     : model->Valor_Data();
  EXPECT_DOUBLE_EQ(v.Get(c.index), c.expected);
}

// The default depends on the key as well as on the fault. A 0 means "unset" for $_FerQ and $_Lq,
// which give -1, but stays a real 0 for $_Ferm and $_ZI. Text that is no number gives 0 for $_FQ
// and -1 for $_ZCr. A decimal comma is accepted: " 30,0" is 30 percent, stored as 0.3.
INSTANTIATE_TEST_SUITE_P(
    Keys, ReaderDefaults,
    ::testing::Values(
        Default_Case{"$_FerQ", " 0", 1, 2, -1}, Default_Case{"$_Ferm", " 0", 1, 3, 0},
        Default_Case{"$_FerQ", " 30,0", 1, 2, 0.3}, Default_Case{"$_FerQ", "", 1, 2, -1},
        Default_Case{"$_Ferm", "", 1, 3, 0}, Default_Case{"$_FerQ", nullptr, 1, 2, -1},
        Default_Case{"$_Ferm", nullptr, 1, 3, -1}, Default_Case{"$_FQ", " abc", 1, 1, 0},
        Default_Case{"$_FQ", nullptr, 1, 1, -1}, Default_Case{"$_ZCr", " x", 1, 4, -1},
        Default_Case{"$_ZI", " 0", 1, 6, 0}, Default_Case{"$_H", nullptr, 1, 7, -1},
        Default_Case{"$_Db", " t", 1, 8, 0}, Default_Case{"$_Lq", " 0", 2, 2, -1},
        Default_Case{"$_Lq", " 50", 2, 2, 0.05}, Default_Case{"$_Li", " -", 2, 1, 0},
        Default_Case{"$_Vv", nullptr, 3, 1, 0}, Default_Case{"$_Vco", " 3.5", 3, 3, 3.5}));

struct Fatal_Case {
  const char* removed;
  const char* message;  // UTF-8
};

class ReaderFatal : public ::testing::TestWithParam<Fatal_Case> {};

TEST_P(ReaderFatal, EndsTheProgramWithTheMessageOfTheMissingLine) {
  // The expected text is converted because messages are compared in the Windows encoding, while
  // the table holds UTF-8.
  EXPECT_EQ(Fatal_Message_Of(Without(Template_Lines(), GetParam().removed)),
            Ansi(GetParam().message));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ReaderFatal,
    ::testing::Values(Fatal_Case{"$_RT", "Lecture données retours impossible."},
                      Fatal_Case{"$_RC", "Lecture données retours impossible."},
                      Fatal_Case{"$_RSi", "Lecture données retours impossible."},
                      Fatal_Case{"$_RG", "Lecture données retours impossible."},
                      Fatal_Case{"$_XCt", "Lecture données carbone et silicium impossible."},
                      Fatal_Case{"$_XSi", "Lecture données carbone et silicium impossible."},
                      Fatal_Case{"(* :", "Repère \"(*\" introuvable."},
                      Fatal_Case{"3 - ", "Repère \"3 -\" introuvable."},
                      Fatal_Case{"$_Tv", "Lecture températures impossible."},
                      Fatal_Case{"$_Tgg", "Lecture températures impossible."},
                      Fatal_Case{"$_Ci", "Lecture données combustion impossible."},
                      Fatal_Case{"$_Co", "Lecture données combustion impossible."},
                      Fatal_Case{"$_P ", "Lecture données combustion impossible."},
                      Fatal_Case{"$_Li", "Lecture données \"divers\" impossible."},
                      Fatal_Case{"$_Lq", "Lecture données \"divers\" impossible."}));

TEST(ProjectReader, ATextOfFewerThanFiveLinesIsIncomplete) {
  std::vector<std::string> lines = Template_Lines();
  lines.resize(4);
  EXPECT_EQ(Fatal_Message_Of(lines), Ansi("Fichier de données cubilot incomplet."));
}

// A "(* :" marker that stands only above the constraint lines is not found.
TEST(ProjectReader, SearchesTheMaterialsMarkerAfterTheLastConstraint) {
  std::vector<std::string> lines = Template_Lines();
  const int marker = Line_Of(lines, "(* :");
  const std::string marker_line = lines[static_cast<std::size_t>(marker - 1)];
  // Erased before the insert: inserting near the top first would push the marker down by one, and
  // this position would then hit the line above it.
  lines.erase(lines.begin() + (marker - 1));
  lines.insert(lines.begin() + 2, marker_line);
  EXPECT_EQ(Fatal_Message_Of(lines), Ansi("Repère \"(*\" introuvable."));
}

std::vector<std::string> With_Materials(const std::vector<std::string>& materials) {
  std::vector<std::string> lines = Template_Lines();
  // A 1-based position used as a 0-based offset points just below the marker, which is where the
  // materials go.
  const int after = Line_Of(lines, "(* :");
  lines.insert(lines.begin() + after, materials.begin(), materials.end());
  return lines;
}

TEST(ProjectReader, ReadsLimitsAndTheReferenceOfMaterialLines) {
  auto model = Read_Lines_Of(With_Materials({
      "",
      "FERRAILLES",
      "$_MrACIER   1200.0   *   0.0   *   *",
      "$_M TOLE    800,5    0   *     *   *",
      "$_MrFONTE   x        *   *     *   *",
      "$_M " + std::string(40, 'N') + "  5  1  2  3  4",
  }));
  const Project_Model& m = *model;
  ASSERT_EQ(m.Material_Count(), 4);
  // The 40 letters are cut to 29, the longest name a material line can carry.
  EXPECT_EQ(m.Sel_Names().Get(4), std::string(29, 'N'));
  // Two lines marked: the last one is the reference.
  EXPECT_EQ(m.Ref_Index(), 3);
  EXPECT_THAT(
      std::vector<double>(m.Price_Data().Elements().begin(), m.Price_Data().Elements().begin() + 4),
      Near_All({1200, 800.5, 0, 5}));
  // FQ is 0 in the template, taken as 0.1 kt/an for the annual limits.
  EXPECT_THAT(Values(m.Min_Ratio()), Near_All({-1, 0, -1, 1}));
  // The last material has a ratio of 1, or 0.001, and an annual minimum of 3 over 0.1, which is
  // 30; the larger one is kept. The second material's minimum of 0 counts as no limit.
  EXPECT_THAT(Values(m.Low_Bound()), Near_All({-1, -1, -1, 30}));
  // A maximum ratio of 0 excludes the material; "*" falls back to the annual limit or none.
  EXPECT_THAT(Values(m.High_Bound()), Near_All({0, 1000000, 1000000, 0.002}));
}

TEST(ProjectReader, AStudyWithoutMarkedLineTakesTheFirstMaterialAsReference) {
  auto model = Read_Lines_Of(With_Materials({"$_M A  1 * * * *", "$_M B  2 * * * *"}));
  EXPECT_EQ(model->Ref_Index(), 1);
  EXPECT_EQ(model->Material_Count(), 2);
}

// Short lines after the materials heading are family titles; a short material line and a short
// heading of section 3 are not.
TEST(ProjectReader, KeepsAShortMaterialLineAndAShortSectionHeading) {
  std::vector<std::string> lines = With_Materials({"", "FERRAILLES", "$_M A 10 * * * *"});
  auto with_short_material = Read_Lines_Of(lines);
  ASSERT_EQ(with_short_material->Material_Count(), 1);
  EXPECT_DOUBLE_EQ(with_short_material->Price_Data().Get(1), 10);

  lines = Template_Lines();
  lines[static_cast<std::size_t>(Line_Of(lines, "3 - ") - 1)] = "3 - VALORISATION";
  // Removes what lies between the marker and the heading, so the short heading comes right after
  // the marker, where a family title could stand.
  lines.erase(lines.begin() + Line_Of(lines, "(* :"), lines.begin() + Line_Of(lines, "3 - ") - 1);
  auto with_short_heading = Read_Lines_Of(lines);
  EXPECT_EQ(with_short_heading->Material_Count(), 0);
}

TEST(ProjectReader, HasNoYieldItemsWithoutSectionFive) {
  std::vector<std::string> lines = Rich_Study_Lines();
  // The yield lines stay in the text; losing the numbered heading is enough for them to be
  // ignored.
  lines[static_cast<std::size_t>(Line_Of(lines, "5 - ") - 1)] = " RENDEMENTS";
  auto model = Read_Lines_Of(lines);
  EXPECT_FALSE(model->Has_Yields());
  EXPECT_EQ(model->Project_Data().GetCount(), 2 + 2 * 7 + 1 + 6);
}

TEST(ProjectReader, ReadsYieldLinesUnderAHeaderOfThreeColumns) {
  std::vector<std::string> lines = Template_Lines();
  lines.pop_back();
  // Names are padded to 38 columns because the numbers of a yield line start after that field.
  auto yield_line = [](std::string name, const std::string& numbers) {
    Pad_Align(name, 38, kAlignLeft);
    return name + numbers;
  };
  // The remark between the yield lines is skipped. In "$_Nf  COKE  9" the blanks before the name
  // are dropped while the inner ones belong to it.
  lines.insert(lines.end(),
               {"        Si     Mn     Cr", "", yield_line("$_Nf FONTES", "0.9  0.8  0.7"),
                " une remarque", yield_line("$_Nf  COKE  9", "0,5 0.4 0.3")});
  auto model = Read_Lines_Of(lines);
  ASSERT_TRUE(model->Has_Yields());
  EXPECT_EQ(Entries(model->Yield_Columns()), (std::vector<std::string>{"Si", "Mn", "Cr"}));
  EXPECT_EQ(Entries(model->Yield_Names()), (std::vector<std::string>{"FONTES", "COKE  9"}));
  EXPECT_THAT(Values(model->Yield_Matrix().Column(2)), Near_All({0.5, 0.4, 0.3}));
}

TEST(ProjectReader, CountsEachNameInTheFirstBaseThatHoldsIt) {
  auto names = Names({"COKE", "ACIER", "acier", "FONTE HEMATITE", "ACIER", "AUTRE"}, 30);
  auto scrap = Names({"ACIER", "COKE"}, 30);
  auto additions = Names({"COKE", "FONTE HEMATITE"}, 30);
  Vect_Ent counts;
  // COKE stands in two bases but is counted in the first one, and both ACIER entries count, which
  // makes 3. The lower-case "acier" does not match, AUTRE is in no base, and a null base counts 0.
  // FONTE HEMATITE is found among the additions, hence the final 1.
  Count_Categories(*names, {scrap.get(), nullptr, additions.get()}, counts);
  EXPECT_EQ(counts.Elements(), (std::vector<std::int16_t>{3, 0, 1}));
}

}  // namespace
}  // namespace meltora
