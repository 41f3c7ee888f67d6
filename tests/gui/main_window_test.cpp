// The main window as a person uses it: the menu and its keys, opening a study, computing,
// the menu states of each event, quitting with unsaved changes, scrolling, a missing
// configuration and a fatal error.
#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScrollBar>
#include <QTest>
#include <chrono>
#include <filesystem>
#include <set>

#include "gui/main_window.h"
#include "gui/qt_text.h"
#include "gui/text_view.h"
#include "platform/encoding.h"
#include "platform/paths.h"
#include "shell/main_win.h"
#include "support/source_tree.h"
#include "support/temp_dir.h"
#include "text/line_list.h"
#include "window_fixture.h"

namespace meltora::testing {
namespace {

// Enabled_Set and the key check walk this list, so a command added to the menu must be added here
// to be covered.
const std::vector<int> kAllCommands = {101, 102, 103, 104, 105, 601, 602, 603, 604, 605,
                                       606, 607, 608, 107, 106, 1,   201, 202, 203, 301,
                                       302, 303, 401, 402, 403, 404, 406, 405, 501, 502};
// These are enabled as long as a study is open. 402 is also enabled at start, so it appears in
// both sets.
const std::vector<int> kDataCommands = {103, 104, 105, 106, 107, 402, 601,
                                        602, 603, 604, 605, 606, 607, 608};

// The commands enabled now.
std::set<int> Enabled_Set(const gui::Main_Window& window) {
  std::set<int> on;
  for (int id : kAllCommands) {
    if (window.Action(id)->isEnabled()) on.insert(id);
  }
  return on;
}

// Returns the union. The base is taken by value, so the shared constants are not changed.
std::set<int> With(std::set<int> base, const std::set<int>& more) {
  base.insert(more.begin(), more.end());
  return base;
}

// The state before any event. It differs from the state after closing a study by one command, 402.
const std::set<int> kAtStart = {101, 102, 1, 301, 302, 401, 402, 403, 404, 406, 405, 501};

TEST_F(Window_Test, TheMenuHoldsEveryItemWithItsKeysAndStartsInTheResourceState) {
  Start();
  QStringList titles;
  for (QAction* popup : Window().menuBar()->actions()) titles << popup->text();
  EXPECT_EQ(titles, QStringList({QString::fromUtf8("Fichier de données"), "Calcule",
                                 QString::fromUtf8("Résultats"), "Options",
                                 QString::fromUtf8("Matières")}));
  // Every command once, the acquisition items in their own popup.
  for (int id : kAllCommands) ASSERT_NE(Window().Action(id), nullptr) << id;
  // The popup is found through the action itself. value(0) gives null when the action belongs to
  // nothing, which the assertion catches.
  auto* acquisition = qobject_cast<QMenu*>(Window().Action(601)->associatedObjects().value(0));
  ASSERT_NE(acquisition, nullptr);
  EXPECT_EQ(acquisition->title(), "Acquisition");
  EXPECT_EQ(acquisition->actions().size(), 8);

  // Texts keep their mnemonics; the key shown is Qt's own.
  EXPECT_EQ(Window().Action(101)->text(), "&Nouveau");
  EXPECT_EQ(Window().Action(202)->text(), "&Valeurs pivot");
  EXPECT_EQ(Window().Action(303)->text(), "&Imprimer");
  EXPECT_EQ(Window().Action(501)->text(), QString::fromUtf8("Accès base de données EXCEL"));

  // Only commands that have a key enter the map, so comparing whole maps also proves that no other
  // command has one. PortableText keeps the key names independent of the installed translation.
  std::map<int, QString> keys;
  for (int id : kAllCommands) {
    if (!Window().Action(id)->shortcut().isEmpty()) {
      keys[id] = Window().Action(id)->shortcut().toString(QKeySequence::PortableText);
    }
  }
  const std::map<int, QString> accel_mel = {{101, "Ctrl+N"}, {102, "Ctrl+O"}, {104, "Ctrl+S"},
                                            {107, "Ctrl+A"}, {1, "Alt+F4"},   {201, "Ctrl+X"},
                                            {202, "Ctrl+V"}, {303, "Ctrl+P"}};
  EXPECT_EQ(keys, accel_mel);

  EXPECT_EQ(Enabled_Set(Window()), kAtStart);
  EXPECT_EQ(Caption(), "Meltora");
  EXPECT_EQ(modals_.seen.size(), 0u);
}

TEST_F(Window_Test, OpenAStudyAndComputeByKeyAndByMenu) {
  Start();
  // File choices and box answers are queued before the key or click that needs them, since the
  // dialog runs inside that call.
  Choose_Files({runtime_.Study("GRISE_VF.D")});
  Key(Qt::Key_O, Qt::ControlModifier);
  ASSERT_EQ(offered_.size(), 1u);
  EXPECT_TRUE(offered_[0].initial_name.isEmpty()) << "the pattern is offered, not a name";
  EXPECT_TRUE(offered_[0].filter.contains("*.D"));
  EXPECT_EQ(offered_[0].folder, gui::Path_To_Qt(runtime_.Path() + "etudes/")) << "the work folder";
  EXPECT_EQ(Caption(), "Meltora - [ GRISE_VF.D ]");
  EXPECT_EQ(Win().Shown_Text, Win().Project_Text());
  const std::set<int> data(kDataCommands.begin(), kDataCommands.end());
  // Whole sets are compared, so 303 must still be gray: there are no results to print yet.
  EXPECT_EQ(Enabled_Set(Window()), With(kAtStart, With(data, {201, 202, 203})));
  // Painted_Lines describes the last paint, so a paint is forced before it is read.
  Window().View().viewport()->repaint();
  EXPECT_EQ(Window().View().Painted_Lines().first, 1);
  Screenshot("window_study.png");

  // The optimal bed by its accelerator.
  Key(Qt::Key_X, Qt::ControlModifier);
  // One key computes the bed, writes the results file beside the study, shows the text and changes
  // the caption; the checks below follow each of these.
  EXPECT_TRUE(Win().Bed_Done);
  EXPECT_EQ(Caption(), "Meltora - [ GRISE_VF.LIT ]");
  ASSERT_NE(Win().Bed_Text(), nullptr);
  EXPECT_EQ(Win().Shown_Text, Win().Bed_Text().get());
  EXPECT_TRUE(Enabled(303));
  EXPECT_FALSE(Read_Bytes(runtime_.Study("GRISE_VF.LIT")).empty());
  Window().View().viewport()->repaint();
  EXPECT_EQ(Window().View().Painted_Lines().first, 1);
  EXPECT_GT(Window().View().Painted_Lines().last, 10);
  Screenshot("window_results.png");

  // Showing a results file offers the current one, in its folder; cancelled, the view stays.
  Choose_Files({std::nullopt});
  Click_Menu(301);
  EXPECT_EQ(offered_.back().initial_name, "GRISE_VF.LIT");
  EXPECT_EQ(offered_.back().folder, gui::Path_To_Qt(runtime_.Path() + "etudes/"));
  EXPECT_EQ(Win().Shown_Text, Win().Bed_Text().get());

  // The pivot values from the menu; then the study shown again by its key.
  Click_Menu(202);
  EXPECT_TRUE(Win().Pivot_Done);
  EXPECT_EQ(Caption(), "Meltora - [ GRISE_VF.PIV ]");
  EXPECT_EQ(Win().Shown_Text, Win().Pivot_Text().get());
  Key(Qt::Key_A, Qt::ControlModifier);
  EXPECT_TRUE(Win().Data_Shown);
  EXPECT_EQ(Caption(), "Meltora - [ GRISE_VF.D ]");
  // A box that no script was waiting for would be counted here.
  EXPECT_EQ(modals_.unexpected, 0);
}

TEST_F(Window_Test, AStudyWithErrorsIsNotComputedAndItsErrorsAreListed) {
  std::string study = Read_Bytes(runtime_.Study("GRISE_VF.D"));
  const std::string price = Ansi("Coke de fonderie                     650.0");
  // The zeros become letters O at the same length, so the columns of the line do not shift and
  // only the number is wrong.
  study.replace(study.find(price), price.size(),
                Ansi("Coke de fonderie                     7OO.0"));
  const std::string tf = ":  1480";
  study.replace(study.find(tf), tf.size(), ":  l480");
  // Written under its own name, so the example study stays intact and the results file would be
  // FAUTES.LIT.
  Write_Bytes(runtime_.Study("FAUTES.D"), study);
  Start();
  Choose_Files({runtime_.Study("FAUTES.D")});
  Key(Qt::Key_O, Qt::ControlModifier);
  QString shown;
  // A handwritten script, because the box is also saved as a picture. It must record the box
  // itself and press OK, or the key press below would not return.
  modals_.Then([&](QWidget* widget) {
    auto* box = qobject_cast<QMessageBox*>(widget);
    ASSERT_NE(box, nullptr);
    box->grab().save(QString(MELTORA_SCREENSHOT_DIR) + "/study_errors.png");
    modals_.seen.push_back(Record(*box));
    box->button(QMessageBox::Ok)->click();
  });
  Key(Qt::Key_X, Qt::ControlModifier);
  ASSERT_EQ(modals_.seen.size(), 1u);
  EXPECT_EQ(modals_.seen[0].title, QString::fromUtf8("Etude à corriger"));
  const QString text = modals_.seen[0].text;
  // The file once, then each error by its line.
  EXPECT_TRUE(
      text.startsWith("Fichier " + gui::To_Qt(Path_Text(runtime_.Study("FAUTES.D"))) + "\n"));
  // Errors are reported by line number in the study file, with the field's key and the faulty text
  // quoted.
  EXPECT_TRUE(text.contains(
      QString::fromUtf8("\nligne 54 : erreur : $_M : « 7OO.0 » : le prix est un nombre\n")))
      << text.toStdString();
  EXPECT_TRUE(
      text.contains(QString::fromUtf8("\nligne 71 : erreur : $_Tf : « l480 » n'est pas un nombre")))
      << text.toStdString();
  EXPECT_FALSE(Win().Bed_Done);
  EXPECT_EQ(Win().Shown_Text, Win().Project_Text()) << "the study stays shown";
  // Refusing to compute must leave no trace on disk: no results file, and the study byte for byte
  // as it was.
  EXPECT_FALSE(std::filesystem::exists(runtime_.Native() + "etudes/FAUTES.LIT"));
  EXPECT_EQ(Read_Bytes(runtime_.Study("FAUTES.D")), study);
}

TEST_F(Window_Test, AGrayedCommandCannotBeReachedByMenuOrKey) {
  Start();
  // Without a study these keys belong to disabled commands, so no box and no file dialog may
  // appear.
  Key(Qt::Key_X, Qt::ControlModifier);
  Key(Qt::Key_V, Qt::ControlModifier);
  Key(Qt::Key_P, Qt::ControlModifier);
  Key(Qt::Key_S, Qt::ControlModifier);
  Click_Menu(201);
  Click_Menu(103);
  Click_Menu(601);
  EXPECT_FALSE(Win().Bed_Done);
  EXPECT_FALSE(Win().Pivot_Done);
  EXPECT_TRUE(modals_.seen.empty());
  EXPECT_TRUE(offered_.empty());
  EXPECT_EQ(Caption(), "Meltora");
}

TEST_F(Window_Test, MenuStatesFollowEachEventOfTheStateTable) {
  Start();
  const std::set<int> data(kDataCommands.begin(), kDataCommands.end());
  // The state with a study open and nothing computed. Each event below is checked against this set
  // or a small change of it.
  const std::set<int> with_data = With(kAtStart, With(data, {201, 202, 203}));

  Key(Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(Caption(), "Meltora - [ Nouveau.D ]");
  EXPECT_EQ(Enabled_Set(Window()), with_data);

  // Closing grays the reference material too, which the menu enables at start.
  Click_Menu(103);
  EXPECT_EQ(Caption(), "Meltora");
  std::set<int> closed = kAtStart;
  closed.erase(402);
  EXPECT_EQ(Enabled_Set(Window()), closed);
  Window().View().viewport()->repaint();
  const Line_Range none = Window().View().Painted_Lines();
  // A range whose first line is greater than its last is how the view says that it painted
  // nothing.
  EXPECT_GT(none.first, none.last) << "an empty view";

  Choose_Files({runtime_.Study("GRISE_VF.D")});
  Click_Menu(102);
  Key(Qt::Key_X, Qt::ControlModifier);
  // The computation adds just 303, printing, to the set.
  EXPECT_EQ(Enabled_Set(Window()), With(with_data, {303}));

  // Save as forgets the results names.
  Choose_Files({runtime_.Study("COPIE.D")});
  Click_Menu(105);
  EXPECT_EQ(Caption(), "Meltora - [ COPIE.D ]");
  // 303 is gray again: the results belonged to the study under its former name.
  EXPECT_EQ(Enabled_Set(Window()), with_data);

  // A results file shown enables its printing.
  Choose_Files({runtime_.Study("GRISE_VF.LIT")});
  Click_Menu(301);
  EXPECT_TRUE(offered_.back().filter.contains("*.LIT"));
  EXPECT_EQ(Caption(), "Meltora - [ GRISE_VF.LIT ]");
  EXPECT_FALSE(Win().Data_Shown);
  EXPECT_EQ(Enabled_Set(Window()), With(with_data, {303}));

  // The spreadsheet enables the refresh, which grays itself; meanwhile a computation asks
  // first, and Cancel stops it.
  Win().Config().Excel_Cmd = "true";
  Click_Menu(501);
  EXPECT_TRUE(Enabled(502));
  // This flag is what makes the next computation ask. Cancelling must leave it false, so that the
  // question is not lost.
  EXPECT_FALSE(Win().Mat_Files_Current);
  const Line_List* shown = Win().Shown_Text;
  modals_.Click("Annuler");
  Key(Qt::Key_X, Qt::ControlModifier);
  ASSERT_EQ(modals_.seen.size(), 1u);
  EXPECT_EQ(modals_.seen[0].title, QString::fromUtf8("La base de données EXCEL a changé."));
  EXPECT_EQ(modals_.seen[0].text, "Voulez-vous prendre en compte les changements ?");
  EXPECT_EQ(Win().Shown_Text, shown) << "nothing computed";
  EXPECT_FALSE(Win().Mat_Files_Current);
  EXPECT_EQ(Caption(), "Meltora - [ GRISE_VF.LIT ]");
  Click_Menu(502);
  EXPECT_FALSE(Enabled(502));
  // The refresh brings the material files up to date and grays its own command.
  EXPECT_TRUE(Win().Mat_Files_Current);
  EXPECT_EQ(modals_.unexpected, 0);
}

TEST_F(Window_Test, QuittingWithUnsavedChangesAsksAndCancelKeepsEverything) {
  Start();
  Choose_Files({runtime_.Study("GRISE_VF.D")});
  Key(Qt::Key_O, Qt::ControlModifier);
  Win().Modified = true;  // as a validated dialog leaves it
  const std::string before = Read_Bytes(runtime_.Study("GRISE_VF.D"));

  // The answer must be waiting before close(), which asks its question and returns only once it
  // has been answered.
  modals_.Click("Annuler");
  Window().close();
  ASSERT_EQ(modals_.seen.size(), 1u);
  EXPECT_EQ(
      modals_.seen[0].title,
      gui::To_Qt(Ansi("Le fichier ") + Ansi(runtime_.Study("GRISE_VF.D")) + Ansi(" a changé")));
  EXPECT_EQ(modals_.seen[0].text, "Voulez-vous enregistrer les changements ?");
  EXPECT_EQ(modals_.seen[0].buttons.size(), 3);
  for (const char* button : {"&Oui", "&Non", "Annuler"}) {
    EXPECT_TRUE(modals_.seen[0].buttons.contains(button))
        << modals_.seen[0].buttons.join(",").toStdString();
  }
  // Cancel has to stop the close itself: the window stays, and the study remains marked as
  // modified.
  EXPECT_TRUE(Window().isVisible());
  EXPECT_TRUE(Win().Modified);
  EXPECT_EQ(Caption(), "Meltora - [ GRISE_VF.D ]");

  // Quitting by its key, without saving.
  modals_.Click("&Non");
  // Alt+F4 is the key of command 1. The test sends it straight to the application, and it asks the
  // same question as close().
  Key(Qt::Key_F4, Qt::AltModifier);
  EXPECT_EQ(modals_.seen.size(), 2u);
  EXPECT_FALSE(Window().isVisible());
  // After "&Non" the file must hold its old bytes although the study was marked as modified.
  EXPECT_EQ(Read_Bytes(runtime_.Study("GRISE_VF.D")), before);
}

TEST_F(Window_Test, QuittingANewStudyWithYesAsksForItsNameAndSavesIt) {
  Start();
  Key(Qt::Key_N, Qt::ControlModifier);
  Win().Modified = true;
  // One menu click leads to two questions, whether to save and under what name, so both answers
  // are queued beforehand.
  Choose_Files({runtime_.Study("NEUVE.D")});
  modals_.Click("&Oui");
  Click_Menu(1);
  ASSERT_EQ(modals_.seen.size(), 1u);
  ASSERT_FALSE(offered_.empty());
  // The name is asked through a save dialog, because a new study has no file of its own yet.
  EXPECT_TRUE(offered_.back().save);
  EXPECT_EQ(offered_.back().suffix, "D");
  EXPECT_FALSE(Read_Bytes(runtime_.Study("NEUVE.D")).empty());
  EXPECT_FALSE(Window().isVisible());
}

// A results file of n numbered lines.
std::string Long_Text(int n) {
  std::string text;
  for (int i = 1; i <= n; ++i) text += "ligne " + std::to_string(i) + "\r\n";
  return text;
}

TEST_F(Window_Test, KeysScrollAndOnlyTheVisibleLinesArePainted) {
  Start();
  Write_Bytes(runtime_.Study("LONG.LIT"), Long_Text(10000));
  Choose_Files({runtime_.Study("LONG.LIT")});
  Click_Menu(301);
  ASSERT_EQ(Win().Text_Lines, 10000);
  gui::Text_View& view = Window().View();
  QScrollBar* v = view.verticalScrollBar();
  const int unit = Win().Font.V_Unit();
  ASSERT_GT(unit, 0);
  // The scroll range counts lines: the text height, with three extra lines, minus the visible
  // height, divided by the line height. With a unit of 16, no leading and 480 pixels visible,
  // (10003 × 16 − 480) / 16 = 9973.
  EXPECT_EQ(v->maximum(),
            ((10000 + 3) * unit + Win().Font.Ext_Leading - view.viewport()->height()) / unit);

  view.setFocus();
  Key(Qt::Key_End);
  EXPECT_EQ(view.Scroll_Line(), v->maximum());
  EXPECT_EQ(view.Scroll_Column(), 0);
  view.viewport()->repaint();
  EXPECT_EQ(view.Painted_Lines().last, 10000) << "the last line is reached";

  Key(Qt::Key_Home);
  EXPECT_EQ(view.Scroll_Line(), 0);
  Key(Qt::Key_PageDown);
  // A page is the number of whole lines that fit; the division drops a partial line.
  EXPECT_EQ(view.Scroll_Line(), view.viewport()->height() / unit);
  Key(Qt::Key_Down);
  Key(Qt::Key_Down);
  Key(Qt::Key_Up);
  const int line = view.viewport()->height() / unit + 1;
  EXPECT_EQ(view.Scroll_Line(), line);
  Key(Qt::Key_PageUp);
  EXPECT_EQ(view.Scroll_Line(), 1);

  // A paint draws the lines of the client area only.
  view.viewport()->repaint();
  const Line_Range painted = view.Painted_Lines();
  EXPECT_EQ(painted.first, 1);
  EXPECT_EQ(painted.last, view.viewport()->height() / unit + 2);
  // Part of the client area: only its lines.
  view.viewport()->repaint(0, 0, view.viewport()->width(), 2 * unit);
  EXPECT_EQ(view.Painted_Lines().first, 1);
  EXPECT_EQ(view.Painted_Lines().last, 4);

  // A smaller window is measured again: more lines to scroll.
  const int range = v->maximum();
  Window().resize(Window().width(), Window().height() - 10 * unit);
  // The resize event must be handled before the scroll range is read. Ten line heights less to
  // show make ten more steps to scroll.
  QApplication::processEvents();
  EXPECT_EQ(v->maximum(), range + 10);
  EXPECT_EQ(modals_.unexpected, 0);
}

TEST_F(Window_Test, AMissingConfigurationIsReportedAndTheWindowStillOpens) {
  Start(runtime_.Path() + "absent.OPT");
  // The file looked for, and no message about the bases it would have named.
  ASSERT_EQ(modals_.seen.size(), 1u);
  EXPECT_EQ(modals_.seen[0].title, "Pb initialisation");
  EXPECT_EQ(modals_.seen[0].text, gui::To_Qt("Fichier de configuration introuvable : " +
                                             Path_Text(runtime_.Path() + "absent.OPT")));
  EXPECT_EQ(modals_.seen[0].buttons.size(), 1);
  EXPECT_TRUE(Window().isVisible());
  // Without its configuration the program has no bases, so computing stays gray, but the window
  // remains usable.
  EXPECT_FALSE(Win().Bases_Ok());
  EXPECT_FALSE(Enabled(201));
  EXPECT_EQ(Caption(), "Meltora");
}

TEST_F(Window_Test, AFatalErrorAtStartShowsItsTwoBoxesAndEndsBeforeTheWindowOpens) {
  // New thermochemical files are compiled at start: a broken one ends the program.
  Write_Bytes(runtime_.Base("THERMO.txt"), "garbage\r\n");
  // The gas file is a good one, so the broken THERMO.txt alone causes the error.
  Write_Bytes(runtime_.Base("GAZ.txt"), Read_Bytes(Source_File("data/GAZ.txt")));
  modals_.Click("OK");
  modals_.Click("OK");
  // Both answers are queued above, because the boxes appear inside Start, which then leaves by
  // throwing Fatal_Exit.
  EXPECT_THROW(Start(), Fatal_Exit);
  ASSERT_EQ(modals_.seen.size(), 2u);
  EXPECT_EQ(modals_.seen[0].title, QString::fromUtf8("Erreur fatale, unité Mel_Ent / Mth"));
  EXPECT_EQ(modals_.seen[1].text, "Quittez l application");
  // The exception left Start before the application object was stored, so there is no window to
  // ask about its state.
  EXPECT_EQ(app_, nullptr);
}

TEST_F(Window_Test, AFatalErrorShowsItsTwoBoxesAndEndsTheProgram) {
  Start();
  Write_Bytes(runtime_.Study("INCOMPLET.D"), "xxx\r\nyyy\r\n");
  Choose_Files({runtime_.Study("INCOMPLET.D")});
  modals_.Click("OK");
  modals_.Click("OK");
  // Once the window runs, a fatal error does not throw into the test: the window closes and
  // remembers why.
  Key(Qt::Key_O, Qt::ControlModifier);
  ASSERT_EQ(modals_.seen.size(), 2u);
  EXPECT_EQ(modals_.seen[0].title, QString::fromUtf8("Erreur fatale, unité Mel_Ent \\ MD"));
  EXPECT_EQ(modals_.seen[1].text, "Quittez l application");
  EXPECT_TRUE(Window().Ended_By_Fatal_Error());
  EXPECT_FALSE(Window().isVisible());
  Key(Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(modals_.seen.size(), 2u) << "nothing runs after the end";
}

TEST_F(Window_Test, AtStartAWorkbookNewerThanTheScrapBaseRefreshesTheMaterialFiles) {
  Write_Bytes(runtime_.Base("FERRAILLES.TXT"), Read_Bytes(Source_File("data/FERRAILLES.TXT")));
  // The content is no real workbook, which does not matter here: its date decides, and it is not
  // converted.
  Write_Bytes(runtime_.Base("MATIERES.fods"), "classeur");
  // Dates are set explicitly because files written one after the other may carry nearly equal
  // times. An offset in the future places a file after all those the fixture has just made.
  const auto in_hours = [&](const char* name, int hours) {
    std::filesystem::last_write_time(
        Native_Path(runtime_.Base(name)),
        std::filesystem::file_time_type::clock::now() + std::chrono::hours(hours));
  };
  // Newer than the scrap base; the exported scrap file and the two other bases newer still,
  // so that the refresh takes the exported file in without converting the workbook.
  in_hours("MATIERES.fods", 1);
  // Two hours ahead against one for the workbook, so these three count as newer than it.
  for (const char* newer : {"FERRAILLES.TXT", "FONTES.BAS", "ADDITIONS.BAS"}) in_hours(newer, 2);
  Start();
  EXPECT_TRUE(Read_Bytes(runtime_.Base("FERRAILLES.TXT")).empty()) << "converted and deleted";
  EXPECT_TRUE(Win().Bases_Ok());
  // The refresh has already taken place during Start, so its command has nothing left to do and is
  // gray.
  EXPECT_FALSE(Enabled(502));
  EXPECT_EQ(modals_.unexpected, 0);
}

TEST_F(Window_Test, ACommandWithoutItsDialogSaysSoAndChangesNothing) {
  Start();
  // A null handler removes the dialog from the command. This comes after Start, when the
  // application and its command table exist.
  App().Commands().Register(607, nullptr);  // whether its dialog exists or not
  Choose_Files({runtime_.Study("GRISE_VF.D")});
  Key(Qt::Key_O, Qt::ControlModifier);
  modals_.Click("OK");
  Click_Menu(607);
  ASSERT_EQ(modals_.seen.size(), 1u);
  EXPECT_EQ(modals_.seen[0].title, "Rendements fonte");
  EXPECT_TRUE(modals_.seen[0].text.contains("pas encore disponible"));
  // A command that could not run must not mark the study as modified, or quitting would ask to
  // save for nothing.
  EXPECT_FALSE(Win().Modified);
  EXPECT_EQ(Caption(), "Meltora - [ GRISE_VF.D ]");
}

}  // namespace
}  // namespace meltora::testing
