// The OK reading of a dialog's controls where the controls can hold what a window never shows
// through its own buttons: two checked buttons in one group, more buttons than the group counts,
// texts longer than the limit.
#include "platform/dialog_controls.h"

#include <gtest/gtest.h>

#include "support/sample_dialog.h"

namespace meltora::testing {
namespace {

struct Radio_Case {
  std::vector<bool> buttons;
  int chosen;
};

class StoreRadio : public ::testing::TestWithParam<Radio_Case> {};

// Group 1 has three buttons: they are tested in order, and a fourth control is not one of them.
TEST_P(StoreRadio, TheFirstCheckedButtonOfTheGroup) {
  Sample_Dialog sample;
  Dialog_Controls controls = Show_Form(sample.dialog);
  controls.radios[0] = GetParam().buttons;
  Store_Form(controls, sample.dialog);
  EXPECT_EQ(sample.rec->Get_Radio(1), GetParam().chosen);
  EXPECT_EQ(sample.rec->Get_Radio(2), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, StoreRadio,
                         ::testing::Values(Radio_Case{{false, true, true}, 2},
                                           Radio_Case{{false, false, false}, 0},
                                           Radio_Case{{false, false, false, true}, 0},
                                           Radio_Case{{true}, 1}));

TEST(DialogControls, TextsAreCutToTheLimitBothWays) {
  Sample_Dialog sample;
  Dialog_Controls controls = Show_Form(sample.dialog);
  EXPECT_EQ(controls.edit_limit, 9);
  EXPECT_EQ(controls.edits[1], "012345678");
  controls.edits[0] = "1234567890123";
  Store_Form(controls, sample.dialog);
  EXPECT_EQ(sample.rec->Get_Edit_Text(1), "123456789");
}

TEST(DialogControls, ControlNumbersNameTheirIndices) {
  Sample_Dialog sample;
  const Dialog_Controls controls = Show_Form(sample.dialog);
  int g = 0, k = 0;
  EXPECT_EQ(controls.Edit_Index(103), 3);
  EXPECT_EQ(controls.Edit_Index(104), 0);
  EXPECT_EQ(controls.Check_Index(202), 2);
  EXPECT_EQ(controls.Check_Index(203), 0);
  EXPECT_EQ(controls.List_Index(1001), 1);
  EXPECT_EQ(controls.List_Index(1002), 0);
  EXPECT_TRUE(controls.Radio_Index(402, g, k));
  EXPECT_EQ(g * 10 + k, 22);
  EXPECT_FALSE(controls.Radio_Index(304, g, k));
  EXPECT_FALSE(controls.Radio_Index(201, g, k));
}

}  // namespace
}  // namespace meltora::testing
