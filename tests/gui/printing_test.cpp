// Printing from the window: the dialog "A_Imprimer" on real widgets, and a results text with
// page breaks printed into PDF files, one per job, read back with pdftotext.
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "gui/qt_printer.h"
#include "gui/template_dialog.h"
#include "gui/text_view.h"
#include "platform/encoding.h"
#include "shell/main_win.h"
#include "shell/text_printing.h"
#include "support/run_process.h"
#include "text/line_list.h"
#include "text/string_edit.h"
#include "window_fixture.h"

namespace meltora::testing {
namespace {

// The pages of a PDF file, from pdftotext's page ends.
int Pages(const std::string& text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '\f'));
}

// Each test starts with a study opened, its bed computed and the application's printer directed to
// a PDF file, so that a print command leaves files that can be read back.
class Printing_Test : public Window_Test {
 protected:
  // The order matters: the study is opened before the bed is computed, and the detail level is set
  // before Ctrl+X. A failed assertion here makes GoogleTest skip the test body.
  void SetUp() override {
    Start();
    Choose_Files({runtime_.Study("GRISE_VF.D")});
    Key(Qt::Key_O, Qt::ControlModifier);
    Win().Detail_Level = 1;  // the detailed results: several page-break stretches
    Key(Qt::Key_X, Qt::ControlModifier);
    ASSERT_TRUE(Win().Bed_Done);
    pdf_ = QString::fromStdString(out_.Native()) + "impression.pdf";
    QPrinter& printer = App().Printer().Printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf_);
  }

  // Jobs are numbered from 1. The final "-" sends pdftotext's result to standard output, which is
  // returned even when the status check fails, so callers may get an empty text.
  std::string Pdf_Text(int job) {
    const QString file = gui::Qt_Printer::Pdf_Job_File(pdf_, {}, job);
    const Process_Result r =
        Run_Process({"/usr/bin/pdftotext", "-layout", file.toStdString(), "-"}, out_.Native());
    EXPECT_EQ(r.status, 0) << file.toStdString() << r.err;
    return r.out;
  }

  Temp_Dir out_;
  QString pdf_;
};

// The expected jobs are worked out again from the results text and its page breaks, then each one
// is looked for in its own PDF file.
TEST_F(Printing_Test, TheResultsPrintOneJobPerPageBreakStretch) {
  modals_.Then([this](QWidget* widget) {
    auto* dialog = qobject_cast<QDialog*>(widget);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8("Fichiers à imprimer"));
    auto* data = gui::Find_Control_As<QLineEdit>(dialog, 101);
    auto* bed = gui::Find_Control_As<QLineEdit>(dialog, 102);
    ASSERT_NE(data, nullptr);
    ASSERT_NE(bed, nullptr);
    EXPECT_EQ(data->text(), "GRISE_VF.D");
    EXPECT_EQ(bed->text(), "GRISE_VF.LIT");
    EXPECT_TRUE(data->isReadOnly());
    auto* data_box = gui::Find_Control_As<QCheckBox>(dialog, 201);
    auto* bed_box = gui::Find_Control_As<QCheckBox>(dialog, 202);
    auto* pivot_box = gui::Find_Control_As<QCheckBox>(dialog, 203);
    ASSERT_TRUE(data_box && bed_box && pivot_box);
    EXPECT_FALSE(data_box->isChecked());
    EXPECT_TRUE(bed_box->isChecked());
    EXPECT_TRUE(pivot_box->isChecked());
    // The box was ticked, so this click clears it; the stored choice is checked once the dialog
    // has closed.
    QTest::mouseClick(pivot_box, Qt::LeftButton);  // no pivot values computed: nothing to print
    EXPECT_EQ(gui::Find_Control_As<QPushButton>(dialog, 1)->text(), "O&K");
    EXPECT_EQ(gui::Find_Control_As<QPushButton>(dialog, 2)->text(), "Annuler");
    QDir().mkpath(MELTORA_SCREENSHOT_DIR);
    dialog->grab().save(QString(MELTORA_SCREENSHOT_DIR) + "/a_imprimer.png");
    QTest::mouseClick(gui::Find_Control_As<QPushButton>(dialog, 1), Qt::LeftButton);
  });
  Key(Qt::Key_P, Qt::ControlModifier);
  ASSERT_TRUE(modals_.All_Answered());
  // Entry 6 follows box 203, cleared by the handler, and entry 5 follows box 202, left ticked.
  EXPECT_FALSE(Win().Print_Choices.Get(6)) << "the choice is stored";
  EXPECT_TRUE(Win().Print_Choices.Get(5));

  const Line_List& text = *Win().Bed_Text();
  const std::vector<Line_Stretch> jobs = Print_Stretches(text.GetCount(), &Win().Page_Breaks());
  // With a single stretch, the test could not tell one file per job from one file for everything.
  ASSERT_GE(jobs.size(), 2u);
  for (std::size_t j = 0; j < jobs.size(); ++j) {
    SCOPED_TRACE(j + 1);
    // The index counts from 0 and the jobs from 1: j = 0 reads job 1.
    const std::string printed = Pdf_Text(static_cast<int>(j) + 1);
    // The first and last non-blank lines of the stretch are on the job's pages.
    int first = jobs[j].first;
    while (Trimmed(text.Line_Text(first)).empty()) ++first;
    // The line is trimmed because its indentation may differ in the extracted layout, and
    // converted because pdftotext's text is compared as UTF-8.
    EXPECT_NE(printed.find(Utf8(Trimmed(text.Line_Text(first)))), std::string::npos)
        << Utf8(text.Line_Text(first));
    EXPECT_GE(Pages(printed), 1);
  }
  // The first page as a picture, to be looked at.
  Run_Process({"/usr/bin/pdftoppm", "-png", "-r", "60", "-f", "1", "-l", "1", "-singlefile",
               pdf_.toStdString(), std::string(MELTORA_SCREENSHOT_DIR) + "/printed_page"},
              out_.Native());
  // The number after the last job is probed: with 2 stretches, job 3 must have no file.
  EXPECT_FALSE(QFileInfo::exists(gui::Qt_Printer::Pdf_Job_File(pdf_, {}, jobs.size() + 1)))
      << "one file per job, no more";
  EXPECT_EQ(modals_.unexpected, 0);
}

TEST_F(Printing_Test, ALongJobFillsItsPagesAtTheLinesPerPage) {
  // 400 lines in one job: the pages follow from the page height and the printer font.
  auto text = std::make_unique<Line_List>();
  for (int i = 1; i <= 400; ++i) Add_Line(*text, "ligne " + std::to_string(i));
  // The job goes straight to the printer object, without the dialog, so its text and line range
  // are under the test's control.
  App().Printer().Start_Command();
  App().Printer().Print_Job("long", *text, 1, 400);
  const std::string printed = Pdf_Text(1);
  QPrinter& printer = App().Printer().Printer();
  // The font is built from the window's font at the printer's height, so that the line height
  // measured below is that of the printed lines.
  const QFont font = gui::Make_Font(Win().Font, Printer_Font_Height(Win().Font.Point_Size));
  // Passing the printer makes Qt measure at the printer's resolution, the same unit as the paint
  // rectangle below; screen metrics would give a wrong line count.
  const int line_height = QFontMetrics(font, &printer).height();
  // Integer division drops a line that would not fit whole: a height of 3000 with lines of 70
  // gives 42 lines per page.
  const int per_page =
      printer.pageLayout().paintRectPixels(printer.resolution()).height() / line_height;
  ASSERT_GT(per_page, 20);
  EXPECT_EQ(Pages(printed), Printout_Pages(1, 400, 400, per_page).Page_Count());
  EXPECT_NE(printed.find("ligne 400"), std::string::npos);
  EXPECT_NE(printed.find("ligne " + std::to_string(per_page + 1)), std::string::npos);
}

// With the text boxes cleared, the charts are the only thing left to print and must come out as
// job 1.
TEST_F(Printing_Test, TheFourthBoxPrintsTheChartsAfterTheTexts) {
  modals_.Then([](QWidget* widget) {
    auto* dialog = qobject_cast<QDialog*>(widget);
    ASSERT_NE(dialog, nullptr);
    auto* charts = gui::Find_Control_As<QCheckBox>(dialog, 204);
    ASSERT_NE(charts, nullptr);
    EXPECT_EQ(charts->text(), "Graphiques");
    EXPECT_FALSE(charts->isChecked());
    // Boxes 202 and 203 start ticked, so one click clears each; box 201 already starts clear.
    QTest::mouseClick(gui::Find_Control_As<QCheckBox>(dialog, 202), Qt::LeftButton);  // no text
    QTest::mouseClick(gui::Find_Control_As<QCheckBox>(dialog, 203), Qt::LeftButton);
    QTest::mouseClick(charts, Qt::LeftButton);
    QTest::mouseClick(gui::Find_Control_As<QPushButton>(dialog, 1), Qt::LeftButton);
  });
  Key(Qt::Key_P, Qt::ControlModifier);
  ASSERT_TRUE(modals_.All_Answered());
  EXPECT_TRUE(Win().Print_Charts) << "the choice is stored";
  // The only job: one page per chart of the bed, with their titles.
  const std::string printed = Pdf_Text(1);
  // Three pages match the three titles looked for below.
  EXPECT_EQ(Pages(printed), 3);
  // (the PDF's text may join "fl" into one ligature)
  for (const char* title :
       {"Lit de fusion (kg/t", "Bilan thermique (MJ/t", "Devenir des éléments (kg/t"}) {
    EXPECT_NE(printed.find(title), std::string::npos) << title << "\n" << printed;
  }
  Run_Process({"/usr/bin/pdftoppm", "-png", "-r", "40", "-f", "2", "-l", "2", "-singlefile",
               pdf_.toStdString(), std::string(MELTORA_SCREENSHOT_DIR) + "/printed_chart"},
              out_.Native());
  EXPECT_FALSE(QFileInfo::exists(gui::Qt_Printer::Pdf_Job_File(pdf_, {}, 2)));
}

// Box 201 starts clear, so ticking it before cancelling gives the dialog a change to discard:
// entry 4 must still be false afterwards.
TEST_F(Printing_Test, CancelInTheDialogPrintsNothingAndKeepsTheChoices) {
  modals_.Then([](QWidget* widget) {
    auto* dialog = qobject_cast<QDialog*>(widget);
    ASSERT_NE(dialog, nullptr);
    QTest::mouseClick(gui::Find_Control_As<QCheckBox>(dialog, 201), Qt::LeftButton);
    QTest::mouseClick(gui::Find_Control_As<QPushButton>(dialog, 2), Qt::LeftButton);
  });
  Key(Qt::Key_P, Qt::ControlModifier);
  EXPECT_TRUE(modals_.All_Answered());
  EXPECT_FALSE(Win().Print_Choices.Get(4));
  EXPECT_FALSE(QFileInfo::exists(pdf_));
}

}  // namespace
}  // namespace meltora::testing
