// The options the window handles itself: the display font, the about box and the printer.
#include <QApplication>
#include <QDir>
#include <QFontDialog>
#include <QLabel>
#include <QPrintDialog>
#include <QPushButton>
#include <QTest>

#include "gui/about_box.h"
#include "gui/main_window.h"
#include "gui/qt_printer.h"
#include "gui/text_view.h"
#include "shell/main_win.h"
#include "window_fixture.h"

namespace meltora::testing {
namespace {

// Answers the font dialog with a face and size, or cancels it.
std::function<void(QWidget*)> Font_Answer(const QString& face, int points, bool ok) {
  // The values are captured by copy because the handler runs later, when the menu opens the dialog
  // and Font_Answer has long returned.
  return [face, points, ok](QWidget* widget) {
    auto* dialog = qobject_cast<QFontDialog*>(widget);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->testOption(QFontDialog::MonospacedFonts));
    QFont font(face);
    font.setPointSize(points);
    dialog->setCurrentFont(font);
    if (ok) {
      dialog->accept();
    } else {
      dialog->reject();
    }
  };
}

// The dialog is cancelled first and accepted second, so both outcomes are compared with the same
// starting size and line unit.
TEST_F(Window_Test, TheChosenFontReachesTheDisplayAndTheConfiguration) {
  Start();
  Choose_Files({runtime_.Study("GRISE_VF.D")});
  Key(Qt::Key_O, Qt::ControlModifier);
  const int unit_before = Win().Font.V_Unit();
  ASSERT_EQ(Win().Config().Font_Size, 10) << "the runtime's configuration";

  // Size 18 differs from both the initial 10 and the later 14, so a cancelled choice that leaked
  // through would show in the checks below.
  modals_.Then(Font_Answer("DejaVu Sans Mono", 18, false));
  Click_Menu(404);
  EXPECT_EQ(Win().Config().Font_Size, 10) << "cancel changes nothing";
  EXPECT_EQ(Win().Font.V_Unit(), unit_before);

  modals_.Then(Font_Answer("DejaVu Sans Mono", 14, true));
  Click_Menu(404);
  ASSERT_TRUE(modals_.All_Answered());
  EXPECT_EQ(Win().Config().Font_Size, 14);
  EXPECT_EQ(Win().Font.Point_Size, 14);
  EXPECT_EQ(Win().Config().Font_Face, "DejaVu Sans Mono");
  const gui::Text_View& view = Window().View();
  // QFont gives a positive pixel size only when the font was set in pixels, and -1 when it was set
  // in points. Font_Height must therefore return a negative height here, which the minus sign
  // turns round.
  EXPECT_EQ(view.Screen_Font().pixelSize(), -Font_Height(14, view.logicalDpiY()));
  EXPECT_GT(Win().Font.V_Unit(), unit_before) << "measured again";
  EXPECT_EQ(Win().Shown_Text, Win().Project_Text()) << "the same text, shown again";
  EXPECT_EQ(Caption(), "Meltora - [ GRISE_VF.D ]");
}

TEST_F(Window_Test, TheAboutBoxNamesTheProgramItsVersionAndItsDataSet) {
  Start();
  QString program, data;
  // The handler runs while the menu click is being served, so capturing the locals by reference is
  // enough. It copies the label texts out because they are checked after the box has closed.
  modals_.Then([&](QWidget* widget) {
    ASSERT_NE(qobject_cast<gui::About_Box*>(widget), nullptr);
    program = widget->findChild<QLabel*>("program")->text();
    data = widget->findChild<QLabel*>("data_set")->text();
    auto* ok = widget->findChild<QPushButton*>("c1");
    ASSERT_NE(ok, nullptr);
    // The ampersand is Qt's mnemonic mark: the button shows OK with K as its shortcut.
    EXPECT_EQ(ok->text(), "O&K");
    QDir().mkpath(MELTORA_SCREENSHOT_DIR);
    widget->grab().save(QString(MELTORA_SCREENSHOT_DIR) + "/about.png");
    QTest::mouseClick(ok, Qt::LeftButton);
  });
  Click_Menu(405);
  ASSERT_TRUE(modals_.All_Answered());
  EXPECT_TRUE(program.contains("Meltora"));
  EXPECT_TRUE(program.contains(gui::Program_Version()));
  EXPECT_FALSE(gui::Program_Version().isEmpty());
  EXPECT_TRUE(data.contains(QString::fromStdString(runtime_.Native()) + "bases"))
      << data.toStdString();
  EXPECT_FALSE(QApplication::activeModalWidget());
}

TEST_F(Window_Test, ThePrinterChoiceOpensTheSystemDialogOnTheWindowsPrinter) {
  Start();
  // Starting from null makes the final comparison fail if the handler never reaches the dialog.
  QPrinter* shown = nullptr;
  modals_.Then([&](QWidget* widget) {
    auto* dialog = qobject_cast<QPrintDialog*>(widget);
    ASSERT_NE(dialog, nullptr);
    shown = dialog->printer();
    dialog->reject();
  });
  Click_Menu(406);
  EXPECT_TRUE(modals_.All_Answered());
  // Addresses are compared, so the dialog must work on the application's own QPrinter and not on
  // another one with equal settings.
  EXPECT_EQ(shown, &App().Printer().Printer());
}

}  // namespace
}  // namespace meltora::testing
