// The start and the end that the acquisition commands share, on an example study: the view at
// the section, the text rewritten from the model, the flags, and the message of a failed
// rewrite.
#include "dialogs/commit_data.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "dialogs/data_dialog.h"
#include "platform/encoding.h"
#include "project/project_model.h"
#include "shell/main_win.h"
#include "shell/standard_factory.h"
#include "support/runtime_dir.h"
#include "support/scripted_ui.h"

namespace meltora::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Runs a small acquisition command on an example study and checks what its shared beginning and
// end do to the window. Begin_Acquisition brings up the study text at a section, a dialog then
// edits one value of the model, and Commit_Data rewrites the text from the model and updates the
// flags. The command returns before the commit unless OK was pressed, so a cancelled dialog leaves
// text, model and flags alone.
std::vector<std::string> Lines(const Line_List& text) {
  std::vector<std::string> lines;
  for (std::int32_t n = 1; n <= text.GetCount(); ++n) lines.push_back(text.Line_Text(n));
  return lines;
}

class Commit_Data_Test : public ::testing::Test {
 protected:
  // The window is created in the body, once scoped_ has been set up around ui_, because opening a
  // study may already show messages.
  Commit_Data_Test() : scoped_(ui_) {
    win_ = std::make_unique<Main_Win>(Standard_Factory(), runtime_.Absolute_Config());
    EXPECT_TRUE(win_->Open_Study(runtime_.Study("GRISE_VF.D")));
    // Drops whatever opening the study displayed, so the tests count only the messages of the
    // command.
    ui_.messages.clear();
  }

  // A command that shows the annual quantity in field 1 and stores it back on OK.
  void Edit_Annual_Quantity() {
    Begin_Acquisition(*win_, "1 -");
    Data_Dialog dialog("Gle");
    dialog.Set_Edits(7, 10);
    auto rec = dialog.Make_Transfer();
    Vect_Reel& gen = win_->Project_Data()->Gen_Data();
    // Field 1 is control 101 of the scripts; with 3 decimals the value 18 appears there as
    // "18.000".
    rec->Set_Edit_Real(1, 10, 3, gen.Get(1));
    if (dialog.Execute() != kId_Ok) return;
    // Starts from the model's value so that a text that is not a number leaves the quantity as it
    // was.
    double quantity = gen.Get(1);
    rec->Get_Edit_Real(1, quantity);
    gen.Put(1, quantity);
    Commit_Data(*win_);
  }

  // Members are destroyed in reverse order, so the window goes first, while the scripted interface
  // and the runtime folder still exist.
  Runtime_Dir runtime_;
  Scripted_UI ui_;
  Scoped_UI scoped_;
  std::unique_ptr<Main_Win> win_;
};

TEST_F(Commit_Data_Test, BeginShowsTheStudyAtItsSection) {
  // Puts another text on view first, so that the checks below prove that Begin_Acquisition brings
  // the study back.
  win_->Show_Text(nullptr, std::string("x"));
  win_->Data_Shown = false;
  Begin_Acquisition(*win_, "1 -");
  EXPECT_TRUE(win_->Data_Shown);
  EXPECT_EQ(win_->Shown_Text, win_->Project_Text());
  // "1 -" is line 9: the view starts after it.
  Begin_Acquisition(*win_, "$_RG", 2);
  // An unknown section does not scroll: three calls leave only two positions.
  Begin_Acquisition(*win_, "7 - ABSENT");
  EXPECT_THAT(ui_.scrolled_to, ElementsAre(9, 21));
}

TEST_F(Commit_Data_Test, OkRewritesTheTextAndForgetsTheResults) {
  win_->Bed_Done = win_->Pivot_Done = true;
  ui_.dialog_scripts.push_back([](Dialog_Session& d) {
    EXPECT_EQ(d.Text(101), "18.000");
    d.Type(101, "24");
    return d.Ok();
  });
  Edit_Annual_Quantity();
  EXPECT_DOUBLE_EQ(win_->Project_Data()->Gen_Data().Get(1), 24.0);
  Line_List& text = *win_->Project_Text();
  ASSERT_GE(Find_Key(text, "$_FQ", false, false), 0);
  // The text is regenerated from the number, not copied from the field.
  EXPECT_THAT(text.Current_Text(), HasSubstr(":    24"));
  EXPECT_TRUE(win_->Modified);
  EXPECT_FALSE(win_->Bed_Done);
  EXPECT_FALSE(win_->Pivot_Done);
  EXPECT_THAT(ui_.messages, IsEmpty());
  EXPECT_EQ(win_->Shown_Text, win_->Project_Text());
}

TEST_F(Commit_Data_Test, CancelAndTextsThatAreNotNumbersChangeNothing) {
  win_->Bed_Done = win_->Pivot_Done = true;
  const std::vector<std::string> before = Lines(*win_->Project_Text());
  ui_.dialog_scripts.push_back([](Dialog_Session& d) {
    d.Type(101, "99");
    return d.Cancel();
  });
  Edit_Annual_Quantity();
  EXPECT_EQ(Lines(*win_->Project_Text()), before);
  EXPECT_DOUBLE_EQ(win_->Project_Data()->Gen_Data().Get(1), 18.0);
  EXPECT_FALSE(win_->Modified);
  EXPECT_TRUE(win_->Bed_Done);
  EXPECT_TRUE(win_->Pivot_Done);

  ui_.dialog_scripts.push_back([](Dialog_Session& d) {
    // The decimal comma is not accepted, so OK goes through with the old 18.
    d.Type(101, "21,5");
    return d.Ok();
  });
  Edit_Annual_Quantity();
  EXPECT_DOUBLE_EQ(win_->Project_Data()->Gen_Data().Get(1), 18.0);
}

TEST_F(Commit_Data_Test, AFailedRewriteIsReportedAndTheSequenceGoesOn) {
  Line_List& text = *win_->Project_Text();
  // Find_Key also makes the line it finds the current one, which the next statement overwrites.
  ASSERT_GE(Find_Key(text, "$_FQ", false, false), 0);
  // Without its "$_FQ" key the line cannot be found again, which makes the rewrite fail.
  text.Set_Current_Text("");
  ui_.dialog_scripts.push_back([](Dialog_Session& d) {
    d.Type(101, "20");
    return d.Ok();
  });
  Edit_Annual_Quantity();
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].caption, Ansi("Fichier de données impropre"));
  EXPECT_EQ(ui_.messages[0].text, Ansi("Problème procédure Mk_Text_Data"));
  EXPECT_EQ(ui_.messages[0].buttons, Msg_Buttons::Ok);
  // The failure concerns the text only: the model keeps the new 20 and the study still counts as
  // modified.
  EXPECT_DOUBLE_EQ(win_->Project_Data()->Gen_Data().Get(1), 20.0);
  EXPECT_TRUE(win_->Modified);
}

}  // namespace
}  // namespace meltora::testing
