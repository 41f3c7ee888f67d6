// Command 603 through the scripted interface.
#include "dialogs/preselection_dialog.h"

#include <algorithm>

#include "dialogs/study_dialog_fixture.h"

namespace meltora::testing {
namespace {

using ::testing::ElementsAre;
using Preselection_Test = Study_Dialog_Test;

// The 1-based items of a list holding each name (UTF-8 in the test, Windows-1252 in the list).
std::vector<int> Items_Of(const Dialog_Session& d, int list, std::vector<std::string> names) {
  const std::vector<std::string>& items = d.Items(list);
  std::vector<int> found;
  for (const std::string& name : names) {
    const auto at = std::find(items.begin(), items.end(), Ansi(name));
    EXPECT_NE(at, items.end()) << name;
    found.push_back(static_cast<int>(at - items.begin()) + 1);
  }
  std::sort(found.begin(), found.end());
  return found;
}

TEST_F(Preselection_Test, ShowsTheBasesWithTheStudysMaterialsSelected) {
  Open("GRISE_VF.D");
  const Shown_Dialog d = Run(Cmd_Preselection, "MSelect", Press_Cancel());
  EXPECT_EQ(d.Text(101), "  FERRAILLES");
  EXPECT_EQ(d.Text(102), "  FONTES");
  EXPECT_EQ(d.Text(103), "  AUTRES MATIERES");
  EXPECT_EQ(d.Items(1001).size(), 6u);
  EXPECT_EQ(d.Items(1001)[0], "E3 lourde");
  EXPECT_THAT(d.Selected(1001), ElementsAre(1, 5));  // E3 lourde, E40 broyée
  EXPECT_THAT(d.Selected(1002), ElementsAre(1, 5));  // Hématite, Bocages
  EXPECT_EQ(d.Selected(1003).size(), 4u);
  EXPECT_THAT(ui_.scrolled_to, ElementsAre(Line_Of("2 -")));
}

TEST_F(Preselection_Test, ValidatedSelectionRebuildsTheMaterialsKeepingTheirValues) {
  Open("GRISE_VF.D");
  Run(Cmd_Preselection, "MSelect", [](Dialog_Session& d) {
    d.Select(1001, Items_Of(d, 1001, {"E3 lourde", "E2 épaisse neuve", "E1 légère"}));
    d.Select(1002, Items_Of(d, 1002, {"Hématite Si 2,4", "Bocages mécaniques"}));
    d.Select(1003, Items_Of(d, 1003, {"Coke de fonderie"}));
    return d.Ok();
  });
  Expect_Committed();
  const Project_Model& m = Model();
  EXPECT_THAT(m.Cat_Counts().Elements(), ElementsAre(3, 2, 1));
  ASSERT_EQ(m.Sel_Names().GetCount(), 6);
  EXPECT_EQ(m.Sel_Names().Get(2), Ansi("E2 épaisse neuve"));
  // Kept: the price of E3 lourde and the maximum ratio of Bocages; new: price 0, no limit.
  EXPECT_DOUBLE_EQ(m.Price_Data().Get(1), 380.0);
  EXPECT_DOUBLE_EQ(m.Max_Ratio().Get(5), 300.0);
  EXPECT_DOUBLE_EQ(m.Price_Data().Get(2), 0.0);
  EXPECT_DOUBLE_EQ(m.Max_Ratio().Get(2), -1.0);
  EXPECT_EQ(m.Ref_Index(), 1);

  const auto saved = Saved();
  EXPECT_EQ(saved->Sel_Names().GetCount(), 6);
  EXPECT_THAT(saved->Cat_Counts().Elements(), ElementsAre(3, 2, 1));
  EXPECT_DOUBLE_EQ(saved->Max_Ratio().Get(5), 300.0);
}

// The reference material keeps its name when its place changes, and goes to 1 when it goes.
TEST_F(Preselection_Test, TheReferenceFollowsItsName) {
  Open("OLIGOS.D");
  ASSERT_EQ(Model().Sel_Names().Get(Model().Ref_Index()), "Blocs moteurs");
  Run(Cmd_Preselection, "MSelect", [](Dialog_Session& d) {
    return d.Select(1001, Items_Of(d, 1001, {"E3 lourde", "E40 broyée"})).Ok();
  });
  EXPECT_EQ(Model().Sel_Names().Get(Model().Ref_Index()), "Blocs moteurs");
  EXPECT_EQ(Saved()->Ref_Index(), Model().Ref_Index());

  Run(Cmd_Preselection, "MSelect",
      [](Dialog_Session& d) { return d.Select(1002, Items_Of(d, 1002, {"Phosphoreuse"})).Ok(); });
  EXPECT_EQ(Model().Ref_Index(), 1);
}

// Without every base the lists would miss materials that validating would then drop.
TEST_F(Preselection_Test, WithoutTheBasesNothingIsDropped) {
  Start_Without_Pig_Base();
  Open("GRISE_VF.D");
  ui_.dialog_answers["MSelect"] = Press_Ok();
  Cmd_Preselection(*win_);
  EXPECT_TRUE(ui_.dialogs.empty());
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(Model().Sel_Names().GetCount(), 8);
  EXPECT_FALSE(win_->Modified);
}

TEST_F(Preselection_Test, CancelChangesNothing) {
  Open("GRISE_VF.D");
  Expect_Cancel_Changes_Nothing(Cmd_Preselection, "MSelect",
                                [](Dialog_Session& d) { return d.Select(1001, {}).Ok(); });
}

}  // namespace
}  // namespace meltora::testing
