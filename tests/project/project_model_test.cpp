/*
 * Checks the values a project model derives, the binding of its items by position, and the
 * replacement of its materials and yields. The rich study is read into a bound model, a test
 * changes an item through an accessor, binds again, and looks at the verdict or at the derived
 * numbers. A failed bind leaves the accessors throwing, so nothing may be read through them
 * afterwards. The yield test also goes through the writer and back through the reader.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "project/project_fixtures.h"

namespace meltora {
namespace {

using namespace meltora::testing;

std::unique_ptr<Project_Model> Rich_Model(const Test_Bases& bases) {
  auto text = Lines_Of(Rich_Study_Lines());
  return Read_Study(*text, bases.Get());
}

struct Share_Case {
  double ratio;
  double mass;
  double fq;
  double low;
  double high;
};

class Shares : public ::testing::TestWithParam<Share_Case> {};

// The same limits read as a minimum and as a maximum.
TEST_P(Shares, FollowTheRatioThenTheAnnualMass) {
  const Share_Case& c = GetParam();
  EXPECT_DOUBLE_EQ(Low_Share(c.ratio, c.mass, c.fq), c.low);
  EXPECT_DOUBLE_EQ(High_Share(c.ratio, c.mass, c.fq), c.high);
}

// Ratios are per thousand and masses are divided by fq: 50 gives 0.05, and 2.5 over 40 gives
// 0.0625. As minima the larger one wins, as maxima the smaller. -1 means unset; with neither limit
// the results are -1 and 1000000. A limit of 0 sets no minimum but is a real maximum. An fq of 0
// or below counts as 0.1, hence 1 / 0.1 = 10.
INSTANTIATE_TEST_SUITE_P(
    Limits, Shares,
    ::testing::Values(Share_Case{50, -1, 40, 0.05, 0.05}, Share_Case{50, 2.5, 40, 0.0625, 0.05},
                      Share_Case{50, 1, 40, 0.05, 0.025}, Share_Case{-1, 2, 40, 0.05, 0.05},
                      Share_Case{0, -1, 40, -1, 0}, Share_Case{-1, 0, 40, -1, 0},
                      Share_Case{-1, -1, 40, -1, 1000000}, Share_Case{-1, 1, 0, 10, 10},
                      Share_Case{-1, 1, -5, 10, 10}));

TEST(ProjectModel, AnUnboundModelRefusesItsItems) {
  Project_Model model(&Standard_Factory());
  EXPECT_THROW(model.Gen_Data(), std::logic_error);
  EXPECT_THROW(model.Has_Yields(), std::logic_error);
  EXPECT_FALSE(Bind_Project(model));
  EXPECT_EQ(model.Material_Count(), 0);
}

TEST(ProjectModel, BindingRejectsAListThatIsNotAProjectModel) {
  Test_Bases bases;
  auto model = Rich_Model(bases);
  EXPECT_TRUE(Bind_Project(*model));
  // One constraint item less: the marker stands at an even position.
  model->Project_Data().GoTo(3);
  // Seven constraints put the marker at 2 + 2 * 7 + 1 = 17. Without this item it slides to 16,
  // which no whole number of name and coefficient pairs can give.
  model->Project_Data().DeleteCurrent();
  EXPECT_FALSE(Bind_Project(*model));
  EXPECT_THROW(model->Price_Data(), std::logic_error);

  auto resized = Rich_Model(bases);
  resized->Low_Bound().SetCount(2);
  EXPECT_FALSE(Bind_Project(*resized));
}

TEST(ProjectModel, BindingSetsTheCarbonAndSiliconTargets) {
  Test_Bases bases;
  auto model = Rich_Model(bases);
  model->Quality_Data().Put(3, 0.04);
  model->Gen_Data().Put(2, 0.5);
  ASSERT_TRUE(Bind_Project(*model));
  // With a share of 0.5 the target lies halfway between 0.0345 and 0.04, at 0.03725.
  EXPECT_DOUBLE_EQ(model->Carbon_Target(), 0.0345 + 0.5 * (0.04 - 0.0345));
  EXPECT_DOUBLE_EQ(model->Silicon_Target(), 0.022);
}

TEST(ProjectModel, ReplacingTheMaterialsKeepsTheItemsAndTheGasCosts) {
  Test_Bases bases;
  auto model = Rich_Model(bases);
  // The three gas costs stand behind the seven material prices, so with two materials they move
  // from positions 8-10 to 3-5.
  const double blast = model->Price_Data().Get(8);
  const double co = model->Price_Data().Get(9);
  const double co2 = model->Price_Data().Get(10);
  auto names = Names({"ACIER", "COKE"}, 30);
  const Vect_Reel prices{1000, 2000};
  const Vect_Reel min_ratio{-1, 80};
  const Vect_Reel max_ratio{200, -1};
  const Vect_Reel min_mass{-1, -1};
  const Vect_Reel max_mass{4, -1};
  const Vect_Reel too_short{1};
  EXPECT_FALSE(model->Set_Materials(*names, prices, min_ratio, max_ratio, min_mass, too_short));
  EXPECT_EQ(model->Material_Count(), 7);
  ASSERT_TRUE(model->Set_Materials(*names, prices, min_ratio, max_ratio, min_mass, max_mass));
  EXPECT_EQ(Entries(model->Sel_Names()), (std::vector<std::string>{"ACIER", "COKE"}));
  EXPECT_THAT(Values(model->Price_Data()), Near_All({1000, 2000, blast, co, co2}));
  EXPECT_THAT(Values(model->Low_Bound()), Near_All({-1, 0.08}));
  // 200 per thousand is 0.2, but an annual 4 over the study's 40 gives the tighter 0.1.
  EXPECT_THAT(Values(model->High_Bound()), Near_All({0.1, 1000000}));
  EXPECT_TRUE(Bind_Project(*model));
  EXPECT_EQ(model->Project_Data().GetCount(), 26);
}

// One yield column only: the items are replaced in place and the text carries the one column.
TEST(ProjectModel, ReplacedYieldItemsAreWrittenAndReadBack) {
  Study_Sources sources;
  auto text = Lines_Of(Rich_Study_Lines());
  auto model = Read_Study(*text, sources.bases.Get());
  // Two rows for one column name: the matrix needs a row per yield column and a column per yield
  // name.
  auto bad = std::make_unique<Mat_Reel>(2, 1);
  EXPECT_FALSE(model->Set_Yields(Names({"COKE"}, 30), Names({"Si"}, 5), std::move(bad)));
  auto matrix = std::make_unique<Mat_Reel>(1, 2);
  matrix->Put(1, 1, 0.75);
  matrix->Put(1, 2, 0.5);
  ASSERT_TRUE(
      model->Set_Yields(Names({"FERRAILLES", "COKE"}, 30), Names({"Si"}, 5), std::move(matrix)));
  EXPECT_EQ(model->Project_Data().GetCount(), 26);
  EXPECT_TRUE(Bind_Project(*model));
  EXPECT_EQ(&model->Yield_Matrix(), model->Project_Data().At(26));

  auto data_template = Lines_Of(Template_Lines());
  ASSERT_TRUE(Mk_Text_Data(&Standard_Factory(), false, text, model, *data_template, sources.Get()));
  const std::vector<std::string> lines = Texts(*text);
  EXPECT_EQ(lines.back(), "$_Nf COKE" + std::string(29, ' ') + " 0.5000");
  Expect_Same_Model(*model, *Read_Study(*text, sources.bases.Get()));
}

}  // namespace
}  // namespace meltora
