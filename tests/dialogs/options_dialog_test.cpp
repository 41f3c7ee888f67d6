// Command 401: the calculation options shown from the main window and set from the dialog.
#include "dialogs/options_dialog.h"

#include <gmock/gmock.h>

#include "dialogs/study_window_fixture.h"

namespace meltora::testing {
namespace {

using Options_Dialog_Test = Study_Window_Test;

TEST_F(Options_Dialog_Test, OpensOnTheCurrentOptions) {
  struct Case {
    std::int16_t level;
    bool increment_names;
    std::int16_t increment;
    int checked_level, checked_names;
  };
  // Buttons 301 to 303 stand for levels 1 to 3, and 401 and 402 for Name_Increment false and true.
  const Case cases[] = {{3, false, 1, 303, 401}, {1, true, 12, 301, 402}};
  for (const Case& c : cases) {
    Main_Win& win = Open();
    win.Detail_Level = c.level;
    win.Name_Increment = c.increment_names;
    win.Increment = c.increment;
    ui_.dialog_scripts.push_back(Press_Cancel());
    Cmd_Options(win);
    const Shown_Dialog& shown = Shown();
    EXPECT_EQ(shown.resource, "Options");
    // All five buttons are checked, not just the expected ones, so that a second button left on in
    // either group would fail.
    for (int button : {301, 302, 303, 401, 402}) {
      EXPECT_EQ(shown.Is_Checked(button), button == c.checked_level || button == c.checked_names)
          << button;
    }
    EXPECT_EQ(shown.Text(101), std::to_string(c.increment));
  }
}

TEST_F(Options_Dialog_Test, ValidatedChoicesBecomeTheOptions) {
  struct Case {
    int level_button, names_button;
    std::string increment;
    std::int16_t level;
    bool increment_names;
    std::int16_t increment_after;
  };
  const Case cases[] = {
      {301, 402, "7", 1, true, 7},
      {303, 401, "x7", 3, false, 1},  // not a number: the increment stays
      {302, 401, "12345", 2, false, 12345},
  };
  for (const Case& c : cases) {
    Main_Win& win = Open();
    // The case is captured by reference, which holds because the script runs inside Cmd_Options,
    // before the loop moves on.
    ui_.dialog_scripts.push_back([&c](Dialog_Session& d) {
      d.Click_Radio(c.level_button).Click_Radio(c.names_button).Type(101, c.increment);
      return d.Ok();
    });
    Cmd_Options(win);
    EXPECT_EQ(win.Detail_Level, c.level) << c.increment;
    EXPECT_EQ(win.Name_Increment, c.increment_names) << c.increment;
    EXPECT_EQ(win.Increment, c.increment_after) << c.increment;
    // The options are the window's: the study is not touched.
    EXPECT_FALSE(win.Modified);
  }
}

TEST_F(Options_Dialog_Test, CancelKeepsTheOptions) {
  Main_Win& win = Open();
  ui_.dialog_scripts.push_back([](Dialog_Session& d) {
    // Each choice differs from the value the window starts with (level 2, no name increment,
    // increment 1), so any option stored despite Cancel would show below.
    d.Click_Radio(303).Click_Radio(402).Type(101, "9");
    return d.Cancel();
  });
  Cmd_Options(win);
  EXPECT_EQ(win.Detail_Level, 2);
  EXPECT_FALSE(win.Name_Increment);
  EXPECT_EQ(win.Increment, 1);
}

}  // namespace
}  // namespace meltora::testing
