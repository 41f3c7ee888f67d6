// Command 402 on an example study: the reference of the pivot values chosen among the scraps
// and pig irons, and marked in the rewritten text.
#include "dialogs/reference_dialog.h"

#include <gmock/gmock.h>

#include "dialogs/study_window_fixture.h"
#include "text/name_list.h"

namespace meltora::testing {
namespace {

using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

using Reference_Dialog_Test = Study_Window_Test;

// Runs the reference command on an open study with the answer queued beforehand, then looks at the
// list it offered or at the model, text and flags it left. Names gives the first n preselected
// names, counted from 1, to compare with that list.
std::vector<std::string> Names(const Name_List& names, int n) {
  std::vector<std::string> first;
  for (int i = 1; i <= n; ++i) first.push_back(names.Get(i));
  return first;
}

TEST_F(Reference_Dialog_Test, ListsOnlyTheMetallicMaterials) {
  Main_Win& win = Open();
  const Vect_Ent& counts = Model().Cat_Counts();
  const int metallic = counts.Get(1) + counts.Get(2);
  // With no addition in the study, a list of all materials would pass too. Counts of 3, 2 and 1,
  // say, must give 5 names out of 6.
  ASSERT_GT(counts.Get(3), 0);
  ui_.choices.push_back(std::nullopt);
  Cmd_Reference(win);
  ASSERT_EQ(ui_.shown_choices.size(), 1u);
  const Choice_Form& shown = ui_.shown_choices[0];
  EXPECT_EQ(shown.resource_name, "MReference");
  EXPECT_THAT(shown.items, ElementsAreArray(Names(Model().Sel_Names(), metallic)));
  EXPECT_EQ(shown.chosen, Model().Ref_Index());
  EXPECT_FALSE(win.Modified);
}

TEST_F(Reference_Dialog_Test, ChosenMaterialIsMarkedInTheText) {
  Main_Win& win = Open();
  // Both flags are raised by hand to show that a new reference drops the pivot values and keeps
  // the bed.
  win.Bed_Done = true;
  win.Pivot_Done = true;
  ASSERT_NE(Model().Ref_Index(), 2);
  ui_.choices.push_back(2);
  Cmd_Reference(win);
  EXPECT_EQ(Model().Ref_Index(), 2);
  EXPECT_EQ(Reread()->Ref_Index(), 2);
  EXPECT_THAT(Text_Lines()[Line_Of("$_Mr") - 1], HasSubstr(Model().Sel_Names().Get(2)));
  EXPECT_TRUE(win.Modified);
  EXPECT_FALSE(win.Pivot_Done);
  EXPECT_TRUE(win.Bed_Done);
}

}  // namespace
}  // namespace meltora::testing
