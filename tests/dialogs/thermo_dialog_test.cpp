// Command 606 on an example study: the conversions of each field both ways and the minimum slag
// quantity with its box.
#include "dialogs/thermo_dialog.h"

#include <gmock/gmock.h>

#include "dialogs/study_window_fixture.h"

namespace meltora::testing {
namespace {

using ::testing::ElementsAre;

using Thermo_Dialog_Test = Study_Window_Test;

// The model values are set by hand here so that the shown texts exercise the scaling: 0.85 must
// appear as 85 and 0.05 as 50.00.
TEST_F(Thermo_Dialog_Test, ShowsTheModelInTheDialogsUnits) {
  Main_Win& win = Open();
  Model().Comb_Data().Put(1, 0.85);
  // Field 107 shows this as 10: one unit in the dialog is 0.0014267 in the model, the same factor
  // by which 20 becomes 0.028534 further down.
  Model().Comb_Data().Put(2, 0.014267);
  Model().Quality_Data().Put(2, 0.05);
  ui_.dialog_scripts.push_back(Press_Cancel());
  Cmd_Thermo_Params(win);
  const Shown_Dialog& shown = Shown();
  EXPECT_EQ(shown.resource, "D_Thermo");
  const std::vector<std::string> expected = {"20", "15", "1480", "1500", "400",
                                             "85", "10", "380",  "0.60", "50.00"};
  // The expected texts stand in field order, so expected[k] belongs to field 101 + k; the number
  // printed on failure is the field's.
  for (int k = 0; k < 10; ++k) EXPECT_EQ(shown.Text(101 + k), expected[k]) << 101 + k;
  EXPECT_TRUE(shown.Is_Checked(201));
  EXPECT_THAT(ui_.scrolled_to, ElementsAre(Line_Of("4 -")));
}

TEST_F(Thermo_Dialog_Test, WithoutMinimumSlagTheBoxIsClearAndTheFieldZero) {
  Main_Win& win = Open();
  // -1.0 marks a study without minimum slag. The test means nothing if the example has one, hence
  // ASSERT.
  ASSERT_EQ(Model().Quality_Data().Get(2), -1.0);
  ui_.dialog_scripts.push_back(Press_Cancel());
  Cmd_Thermo_Params(win);
  EXPECT_FALSE(Shown().Is_Checked(201));
  EXPECT_EQ(Shown().Text(110), "0.00");
}

TEST_F(Thermo_Dialog_Test, ValidatedFieldsAreConvertedBack) {
  Main_Win& win = Open();
  ui_.dialog_scripts.push_back([](Dialog_Session& d) {
    d.Type(101, "450").Type(102, "1,5").Type(105, "350");
    d.Type(106, "90").Type(107, "20").Type(108, "420").Type(109, "1.2");
    return d.Ok();
  });
  Cmd_Thermo_Params(win);
  // "1,5" is not a number: the charge temperature stays.
  EXPECT_THAT(Model().Temp_Data().Elements(), ElementsAre(450, 15, 1480, 1500, 350, 0));
  // Each field has its own scale: 90 / 100 = 0.9, 20 * 0.0014267 = 0.028534, 420 / 1000 = 0.42,
  // while field 109 is stored as typed.
  EXPECT_DOUBLE_EQ(Model().Comb_Data().Get(1), 0.9);
  EXPECT_DOUBLE_EQ(Model().Comb_Data().Get(2), 0.028534);
  EXPECT_DOUBLE_EQ(Model().Comb_Data().Get(3), 0.42);
  EXPECT_DOUBLE_EQ(Model().Quality_Data().Get(1), 1.2);
  EXPECT_TRUE(win.Modified);
  // The rewritten text reads back to the same values.
  const auto reread = Reread();
  EXPECT_EQ(reread->Temp_Data().Elements(), Model().Temp_Data().Elements());
  for (int k = 1; k <= 3; ++k) {
    EXPECT_DOUBLE_EQ(reread->Comb_Data().Get(k), Model().Comb_Data().Get(k)) << k;
  }
}

TEST_F(Thermo_Dialog_Test, MinimumSlagFollowsItsBox) {
  struct Case {
    double before;
    bool checked;
    std::string field;
    double after;
  };
  // A checked box with a positive number stores it divided by 1000, so 75 gives 0.075; zero, a
  // negative number or a clear box gives -1.0.
  const Case cases[] = {
      {0.05, false, "50.00", -1.0},                             // unchecked
      {0.05, true, "0", -1.0},                                  // checked with 0
      {-1.0, true, "75", 0.075},    {0.05, true, "abc", 0.05},  // not a number: a set value stays
      {-1.0, true, "abc", -1.0},    {0.05, true, "-3", -1.0},
  };
  for (const Case& c : cases) {
    Main_Win& win = Open();
    Model().Quality_Data().Put(2, c.before);
    // The script holds c by reference, which is sound because the command plays it within the same
    // turn of the loop.
    ui_.dialog_scripts.push_back([&c](Dialog_Session& d) {
      d.Check_Box(201, c.checked).Type(110, c.field);
      return d.Ok();
    });
    Cmd_Thermo_Params(win);
    EXPECT_DOUBLE_EQ(Model().Quality_Data().Get(2), c.after) << c.before << " " << c.field;
    // The rewritten text must carry the absence of a minimum too, so -1.0 has to come back as
    // -1.0.
    EXPECT_DOUBLE_EQ(Reread()->Quality_Data().Get(2), c.after) << c.before << " " << c.field;
  }
}

}  // namespace
}  // namespace meltora::testing
