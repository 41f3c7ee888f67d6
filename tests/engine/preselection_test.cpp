/*
 * Checks that UpdatePreselection rebuilds a study's material list from the names ticked in three
 * bases, and that CheckBounds reports contradictory limits. Choice holds the bases and their
 * ticks, and Apply hands them to the model, whose prices, ratios, bounds and yield lines are then
 * read back by position. Values follow a material by its name to its new place, while a material
 * that was not in the study starts from defaults. The ticks can be changed and Apply called again
 * on the same model.
 */
#include "engine/preselection.h"

#include <gtest/gtest.h>

#include "engine/engine_fixture.h"
#include "foundation/matrices.h"
#include "project/project_fixtures.h"
#include "text/name_list.h"

namespace meltora {
namespace {

using namespace meltora::testing;

// Three bases whose order differs from the study's, and a choice of materials in each.
struct Choice {
  std::unique_ptr<Name_List> scrap = Names({"Acier B", "Acier A", "Acier C"}, 30);
  std::unique_ptr<Name_List> pig = Names({"Fonte F", "Fonte G"}, 30);
  std::unique_ptr<Name_List> additions =
      Names({"Castine", "Ferro-silicium 75", "Coke C", "Divers"}, 30);
  Vect_Bool scrap_sel{true, true, true};
  // Fonte F is left out and Fonte G taken, so the pig iron in the result is a new one with no
  // price.
  Vect_Bool pig_sel{false, true};
  Vect_Bool add_sel{true, true, true, true};

  // Each list goes with its own flags, matched by position, so the two must have the same length.
  void Apply(Project_Model& model, const Thermo_Base& thermo) const {
    UpdatePreselection(model, {*scrap, scrap_sel}, {*pig, pig_sel}, {*additions, add_sel}, thermo);
  }
};

// In the yield matrix the rows are the elements and the second index is the line, so the result
// reads silicon first, then manganese.
std::vector<double> Yield_Line(const Project_Model& model, int line) {
  const Mat_Reel& m = model.Yield_Matrix();
  std::vector<double> v;
  for (int o = 1; o <= m.GetRows(); ++o) v.push_back(m.Get(o, line));
  return v;
}

TEST(UpdatePreselection, BaseOrderKeptValuesAndNewMaterials) {
  const auto thermo = Small_Thermo();
  auto model = Read_Small_Study(Small_Study_Lines());
  // The last three prices belong to gases, not materials. They are copied before the update
  // because they must reappear unchanged behind the eight material prices.
  const std::vector<double> gas_costs(model->Price_Data().Elements().end() - 3,
                                      model->Price_Data().Elements().end());
  Choice().Apply(*model, *thermo);
  EXPECT_EQ(Entries(model->Sel_Names()),
            (std::vector<std::string>{"Acier B", "Acier A", "Acier C", "Fonte G", "Castine",
                                      "Ferro-silicium 75", "Coke C", "Divers"}));
  EXPECT_EQ(model->Cat_Counts().Elements(), (std::vector<std::int16_t>{3, 1, 4}));
  std::vector<double> prices = {320, 300, 0, 0, 35, 0, 650, 0};
  prices.insert(prices.end(), gas_costs.begin(), gas_costs.end());
  EXPECT_EQ(Values(model->Price_Data()), prices);
  // Acier B was not first in the study, so its 50 and 19990 must have moved with it. -1 stands for
  // no value given.
  EXPECT_EQ(Values(model->Min_Ratio()), (std::vector<double>{50, -1, -1, -1, -1, -1, -1, -1}));
  EXPECT_EQ(Values(model->Max_Ratio()),
            (std::vector<double>{19990, -1, -1, -1, -1, -1, -1, -1}));
  EXPECT_EQ(Values(model->Min_Mass()), std::vector<double>(8, -1));
  EXPECT_EQ(Values(model->Max_Mass()), std::vector<double>(8, -1));
  // Bounds are a thousandth of the ratios: 50 gives 0.05 and 19990 gives 19.99. Without a maximum
  // the bound is 1000000.
  EXPECT_EQ(model->Low_Bound().Get(1), 0.05);
  EXPECT_EQ(model->High_Bound().Get(1), 19.99);
  EXPECT_EQ(model->High_Bound().Get(3), 1000000);
  ASSERT_TRUE(model->Has_Yields());
  EXPECT_EQ(Entries(model->Yield_Names()),
            (std::vector<std::string>{"FERRAILLES", "FONTES", "Castine", "Ferro-silicium 75",
                                      "Coke C", "Divers"}));
  EXPECT_EQ(Entries(model->Yield_Columns()), (std::vector<std::string>{"Si", "Mn"}));
  EXPECT_EQ(Yield_Line(*model, 1), (std::vector<double>{0.8, 0.7}));
  EXPECT_EQ(Yield_Line(*model, 2), (std::vector<double>{0.95, 0.85}));
  // Additions kept keep their lines; new ones take the iron yields of their class, the flux
  // class for a name of no category.
  EXPECT_EQ(Yield_Line(*model, 3), (std::vector<double>{2.0, 0.0}));
  EXPECT_EQ(Yield_Line(*model, 4), (std::vector<double>{0.9, 0.85}));
  EXPECT_EQ(Yield_Line(*model, 5), (std::vector<double>{0.1, 0.0}));
  EXPECT_EQ(Yield_Line(*model, 6), (std::vector<double>{0.0, 0.0}));
}

TEST(UpdatePreselection, AMaterialSelectedAgainHasLostItsValues) {
  const auto thermo = Small_Thermo();
  auto model = Read_Small_Study(Small_Study_Lines());
  Choice choice;
  choice.scrap_sel.Put(1, false);  // Acier B out
  choice.add_sel.Put(3, false);    // Coke C out
  choice.Apply(*model, *thermo);
  EXPECT_EQ(model->Sel_Names().Find_Name("Acier B", false), 0);
  choice.scrap_sel.Put(1, true);
  choice.add_sel.Put(3, true);
  // The first update dropped both materials with their values, so this one can only treat them as
  // new.
  choice.Apply(*model, *thermo);
  EXPECT_EQ(model->Price_Data().Get(1), 0.0);
  EXPECT_EQ(model->Min_Ratio().Get(1), -1.0);
  EXPECT_EQ(model->Max_Ratio().Get(1), -1.0);
  EXPECT_EQ(model->Low_Bound().Get(1), -1.0);
  EXPECT_EQ(model->High_Bound().Get(1), 1000000.0);
  // Coke C is new again: the coke class's iron yields.
  EXPECT_EQ(Yield_Line(*model, 5), (std::vector<double>{0.0, 0.0}));
  EXPECT_EQ(model->Price_Data().Get(7), 0.0);
}

// A study keeps 29 characters of a name: the preselection holds the name the study will read.
TEST(UpdatePreselection, KeepsTheNamesAsAStudyKeepsThem) {
  const auto thermo = Small_Thermo();
  auto model = Read_Small_Study(Small_Study_Lines());
  Choice choice;
  // The name has 30 characters, one more than is kept, so only its final "e" is lost.
  choice.additions->Put(4, "Divers ajouts de fin de charge");
  choice.Apply(*model, *thermo);
  EXPECT_EQ(model->Sel_Names().Get(8), "Divers ajouts de fin de charg");
  // The yield line must be cut in the same way, or the addition would no longer match its line by
  // name.
  EXPECT_EQ(model->Yield_Names().Get(6), "Divers ajouts de fin de charg");
}

TEST(UpdatePreselection, AStudyWithoutYieldLinesGetsTheFamiliesFromTheClasses) {
  const auto thermo = Small_Thermo();
  auto model = Read_Small_Study(Small_Study_Lines(false));
  Choice().Apply(*model, *thermo);
  ASSERT_TRUE(model->Has_Yields());
  EXPECT_EQ(Yield_Line(*model, 1), (std::vector<double>{0.85, 0.8}));
  EXPECT_EQ(Yield_Line(*model, 2), (std::vector<double>{0.9, 0.8}));
  // Coke C was already in the study but had no line to keep, so it gets the class value and not
  // the 0.1 of the other study.
  EXPECT_EQ(Yield_Line(*model, 5), (std::vector<double>{0.0, 0.0}));  // coke class
}

TEST(CheckBounds, ListsTheMaterialsWhoseMaximumIsBelowTheirMinimum) {
  auto model = Read_Small_Study(Small_Study_Lines());
  std::unique_ptr<Vect_Ent> wrong;
  EXPECT_TRUE(CheckBounds(*model, wrong));
  // The list is created only when something is wrong, so callers must look at the result before
  // using it.
  EXPECT_EQ(wrong, nullptr);
  model->High_Bound().Put(4, 0.0);
  model->Low_Bound().Put(4, 0.1);
  model->High_Bound().Put(2, 0.04);  // below its minimum of 0.05
  model->High_Bound().Put(5, 0.0);   // no minimum: consistent
  EXPECT_FALSE(CheckBounds(*model, wrong));
  ASSERT_NE(wrong, nullptr);
  // Positions come in ascending order, although material 4 was spoiled before material 2.
  EXPECT_EQ(wrong->Elements(), (std::vector<std::int16_t>{2, 4}));
}

}  // namespace
}  // namespace meltora
