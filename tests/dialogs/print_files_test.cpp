// The two print commands through the dialog "A_Imprimer": what it offers, the choices it
// stores on OK and on Cancel, and the texts printed in order with their page breaks.
#include "dialogs/print_files.h"

#include <gtest/gtest.h>

#include "platform/encoding.h"

#include "shell/main_win.h"
#include "shell/print_files.h"
#include "shell/standard_factory.h"
#include "shell/text_printing.h"
#include "support/runtime_dir.h"
#include "support/scripted_ui.h"
#include "text/line_list.h"

namespace meltora::testing {
namespace {

// Checks printing without a printer: the fixture opens an example study and computes both results,
// then each test runs Print_Files with scripted answers and looks at Print_Choices and at the jobs
// a recording printer collected. A Job is one Print_Job call, its lines counted from 1 with the
// last included. Its equality lets a test compare the whole list of jobs, order included.
struct Job {
  std::string title;
  int first;
  int last;
  bool operator==(const Job&) const = default;
};

// Keeps the title and line range of each job and leaves the text itself aside; commands are
// counted apart, as one command may send several jobs.
class Recording_Printer : public Text_Printer {
 public:
  void Start_Command() override { ++commands; }
  void Print_Job(const std::string& title, const Line_List&, int first, int last) override {
    jobs.push_back({title, first, last});
  }
  int commands = 0;
  std::vector<Job> jobs;
};

class Print_Files_Test : public ::testing::Test {
 protected:
  Print_Files_Test() : scoped_(ui_) {
    win_ = std::make_unique<Main_Win>(Standard_Factory(), runtime_.Absolute_Config());
    win_->Printer = &printer_;
    EXPECT_TRUE(win_->Open_Study(runtime_.Study("GRISE_VF.D")));
    // Set before the bed is computed: the test of the printed stretches needs the page breaks of
    // the detailed results.
    win_->Detail_Level = 1;
    EXPECT_EQ(win_->Cmd_Optimal_Bed(), Command_End::Done);
    EXPECT_EQ(win_->Cmd_Pivot_Values(), Command_End::Done);
    ui_.messages.clear();
  }

  // The order of the members matters: scoped_ is built from ui_, and win_, which holds a pointer
  // to printer_, comes last so that it is destroyed first.
  Runtime_Dir runtime_;
  Scripted_UI ui_;
  Scoped_UI scoped_;
  Recording_Printer printer_;
  std::unique_ptr<Main_Win> win_;
};

TEST_F(Print_Files_Test, TheDialogOffersTheFileNamesAndTheChoicesOfItsSet) {
  // No script is queued for either dialog, so both end as cancelled.
  Print_Files(*win_, kResultPrintSet);
  ASSERT_EQ(ui_.dialogs.size(), 1u);
  const Shown_Dialog& shown = ui_.dialogs[0];
  EXPECT_EQ(shown.resource, "A_Imprimer");
  EXPECT_EQ(shown.Text(101), "GRISE_VF.D");
  EXPECT_EQ(shown.Text(102), "GRISE_VF.LIT");
  EXPECT_EQ(shown.Text(103), "GRISE_VF.PIV");
  EXPECT_FALSE(shown.Is_Checked(201));
  EXPECT_TRUE(shown.Is_Checked(202));
  EXPECT_TRUE(shown.Is_Checked(203));

  Print_Files(*win_, kDataPrintSet);
  EXPECT_TRUE(ui_.dialogs[1].Is_Checked(201));
  EXPECT_FALSE(ui_.dialogs[1].Is_Checked(202));
  EXPECT_FALSE(ui_.dialogs[1].Is_Checked(203));
  EXPECT_TRUE(printer_.jobs.empty()) << "both cancelled";
}

TEST_F(Print_Files_Test, OkStoresTheChoicesAndPrintsTheChosenTextsInOrder) {
  // Box 202 is left alone and stays checked, so the three boxes end as true, true, false in
  // choices 4 to 6; the data set has 1 to 3.
  ui_.dialog_scripts.push_back([](Dialog_Session& d) {
    d.Check_Box(201, true).Check_Box(203, false);
    return d.Ok();
  });
  Print_Files(*win_, kResultPrintSet);
  EXPECT_EQ(win_->Print_Choices.Get(4), true);
  EXPECT_EQ(win_->Print_Choices.Get(5), true);
  EXPECT_EQ(win_->Print_Choices.Get(6), false);
  EXPECT_TRUE(win_->Print_Choices.Get(1)) << "the other set keeps its own";

  // The study in one job, then the results at their page breaks.
  const Config_Data& config = win_->Config();
  const int bed_lines = win_->Bed_Text()->GetCount();
  // Without a page break the results would not be split, and the comparison below would prove
  // little.
  ASSERT_GT(win_->Page_Breaks().GetCount(), 0) << "the detailed results have page breaks";
  // Titled by the files' names, in the code page of printed text.
  std::vector<Job> expected = {{Ansi(config.Data_File_Name), 1, win_->Project_Text()->GetCount()}};
  for (const Line_Stretch& s : Print_Stretches(bed_lines, &win_->Page_Breaks())) {
    expected.push_back({Ansi(config.Bed_Result_Name), s.first, s.last});
  }
  EXPECT_EQ(printer_.jobs, expected);
  // One command, however many jobs it sent.
  EXPECT_EQ(printer_.commands, 1);
}

TEST_F(Print_Files_Test, CancelStoresNothingAndAllUncheckedPrintsNothing) {
  ui_.dialog_scripts.push_back([](Dialog_Session& d) {
    d.Check_Box(201, true);
    return d.Cancel();
  });
  Print_Files(*win_, kDataPrintSet);
  EXPECT_TRUE(win_->Print_Choices.Get(1));
  EXPECT_FALSE(win_->Print_Choices.Get(2));

  // OK with nothing checked still stores the choices: choice 1 goes from true to false.
  ui_.dialog_scripts.push_back([](Dialog_Session& d) {
    d.Check_Box(201, false).Check_Box(202, false).Check_Box(203, false);
    return d.Ok();
  });
  Print_Files(*win_, kDataPrintSet);
  EXPECT_FALSE(win_->Print_Choices.Get(1));
  EXPECT_TRUE(printer_.jobs.empty());
}

}  // namespace
}  // namespace meltora::testing
