// A new study filled from the dialogs of sections 3 to 5 and its comments, then saved: the file
// read back holds every value typed.
#include <gmock/gmock.h>

#include "dialogs/comment_command.h"
#include "dialogs/study_window_fixture.h"
#include "dialogs/thermo_dialog.h"
#include "dialogs/valuation_dialog.h"
#include "dialogs/yield_dialog.h"
#include "foundation/matrices.h"
#include "support/temp_dir.h"
#include "text/line_list.h"
#include "text/name_list.h"

namespace meltora::testing {
namespace {

using ::testing::ElementsAre;

using New_Study_Dialogs_Test = Study_Window_Test;

TEST_F(New_Study_Dialogs_Test, EveryValueTypedIsSavedAndReadBack) {
  win_ = std::make_unique<Main_Win>(Standard_Factory(), runtime_.Absolute_Config());
  Main_Win& win = *win_;
  win.Cmd_New();
  ASSERT_TRUE(win.Data_Open);
  // The scripts are taken in the order they are queued, so these four must follow the order of the
  // commands below: valuation, thermal parameters, yields, comments.
  ui_.dialog_scripts.push_back([](Dialog_Session& d) {
    d.Type(101, "8").Type(102, "2.5").Type(103, "4");
    return d.Ok();
  });
  ui_.dialog_scripts.push_back([](Dialog_Session& d) {
    // The typed units differ from the stored ones: 45 is kept as 0.45, 55 as 0.055, and 15 is
    // multiplied by kOxygenDensity / 1000.
    d.Type(101, "500").Type(106, "45").Type(107, "15").Check_Box(201, true).Type(110, "55");
    return d.Ok();
  });
  ui_.dialog_scripts.push_back([](Dialog_Session& d) {
    EXPECT_THAT(d.Items(1001), ElementsAre("FERRAILLES", "FONTES"));
    // 0.82 is typed before the list moves to item 2 and ends in cell (1, 1) of the yield matrix;
    // 0.75 is typed after the move and ends in cell (2, 2).
    d.Type(105, "0.82").Select(1001, {2}).Type(107, "0.75");
    return d.Ok();
  });
  ui_.dialog_scripts.push_back([](Dialog_Session& d) {
    d.Type(101, "ESSAI : cubilot neuf");
    return d.Ok();
  });
  Cmd_Valuation(win);
  Cmd_Thermo_Params(win);
  Cmd_Yields(win);
  Cmd_Comments(win);
  ASSERT_EQ(ui_.dialogs.size(), 4u);

  // The path has to be queued before Cmd_Save, which takes it as the answer to its file question.
  ui_.save_files.push_back(runtime_.Study("ESSAI.D"));
  win.Cmd_Save();
  ASSERT_FALSE(win.Modified);
  bool not_found = false;
  auto saved = Read_Lines(runtime_.Study("ESSAI.D"), 1, 0, not_found, &win.Factory());
  ASSERT_FALSE(not_found);
  EXPECT_EQ(saved->Line_Text(1), "ESSAI : cubilot neuf");
  bool ok = false;
  // The model is built from the lines read back from disk, not taken from the window, so each
  // value below has passed through the saved text.
  auto model = MD(&win.Factory(), *saved, win.Names_Of_Bases(), ok);
  ASSERT_TRUE(ok);
  EXPECT_THAT(model->Valor_Data().Elements(), ElementsAre(8.0, 2.5, 4.0));
  EXPECT_EQ(model->Temp_Data().Get(1), 500.0);
  EXPECT_DOUBLE_EQ(model->Comb_Data().Get(1), 0.45);
  EXPECT_DOUBLE_EQ(model->Comb_Data().Get(2), 15 * kOxygenDensity / 1000);
  EXPECT_DOUBLE_EQ(model->Quality_Data().Get(2), 0.055);
  EXPECT_EQ(model->Yield_Matrix().Get(1, 1), 0.82);
  EXPECT_EQ(model->Yield_Matrix().Get(2, 2), 0.75);
}

}  // namespace
}  // namespace meltora::testing
