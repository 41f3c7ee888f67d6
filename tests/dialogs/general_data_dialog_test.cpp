// Command 601 through the scripted interface.
#include "dialogs/general_data_dialog.h"

#include "dialogs/study_dialog_fixture.h"

namespace meltora::testing {
namespace {

using General_Data_Test = Study_Dialog_Test;

TEST_F(General_Data_Test, ShowsEachValueInItsFormat) {
  Open("OLIGOS.D");
  const Shown_Dialog shown = Run(Cmd_General_Data, "Gle", Press_Cancel());
  const std::vector<std::pair<int, std::string>> expected = {
      {101, "32.000"}, {102, "4000"}, {103, "8"},   {104, "40.00"},
      {105, "3.25"},   {106, "1.90"}, {107, "1.00"}};
  for (const auto& [control, text] : expected) EXPECT_EQ(shown.Text(control), text) << control;
  // The view starts at the section heading.
  EXPECT_THAT(ui_.scrolled_to, ::testing::ElementsAre(Line_Of("1 -")));
}

TEST_F(General_Data_Test, ValidatedValuesAreStoredSavedAndReadBack) {
  Open("OLIGOS.D");
  Run(Cmd_General_Data, "Gle", [](Dialog_Session& d) {
    d.Type(101, "20").Type(102, "3500").Type(104, "15").Type(105, "3,4").Type(106, "abc");
    d.Type(107, "1.25");
    return d.Ok();
  });
  Expect_Committed();
  EXPECT_DOUBLE_EQ(Model().Gen_Data().Get(1), 20.0);
  EXPECT_DOUBLE_EQ(Model().Return_Data().Get(1), 0.15);
  // Text that is not a number (a comma is not a point) leaves the value as it was.
  EXPECT_DOUBLE_EQ(Model().Return_Data().Get(2), 0.0325);
  EXPECT_DOUBLE_EQ(Model().Return_Data().Get(3), 0.019);

  const auto saved = Saved();
  EXPECT_DOUBLE_EQ(saved->Gen_Data().Get(1), 20.0);
  EXPECT_DOUBLE_EQ(saved->Gen_Data().Get(7), 3500.0);
  EXPECT_DOUBLE_EQ(saved->Gen_Data().Get(8), 8.0);
  EXPECT_DOUBLE_EQ(saved->Return_Data().Get(1), 0.15);
  EXPECT_DOUBLE_EQ(saved->Return_Data().Get(2), 0.0325);
  EXPECT_DOUBLE_EQ(saved->Return_Data().Get(4), 1.25);
  // 0.15 is shown as 15.00 the next time.
  EXPECT_EQ(Run(Cmd_General_Data, "Gle", Press_Cancel()).Text(104), "15.00");
}

// An annual limit is a share of the annual production: the bounds follow a new production.
TEST_F(General_Data_Test, AnnualLimitsFollowTheProduction) {
  Open("OLIGOS.D");
  const int bocages = Model().Sel_Names().Find_Name(Ansi("Bocages mécaniques"), false);
  ASSERT_GT(bocages, 0);
  EXPECT_DOUBLE_EQ(Model().High_Bound().Get(bocages), 3.0 / 32.0);
  Run(Cmd_General_Data, "Gle", [](Dialog_Session& d) { return d.Type(101, "20").Ok(); });
  EXPECT_DOUBLE_EQ(Model().High_Bound().Get(bocages), 3.0 / 20.0);
  EXPECT_DOUBLE_EQ(Saved()->High_Bound().Get(bocages), 3.0 / 20.0);
}

TEST_F(General_Data_Test, CancelChangesNothing) {
  Open("OLIGOS.D");
  Expect_Cancel_Changes_Nothing(Cmd_General_Data, "Gle",
                                [](Dialog_Session& d) { return d.Type(101, "99").Ok(); });
}

}  // namespace
}  // namespace meltora::testing
