// The study dialogs on real widgets: each opened from the menu on an example study, filled in
// by control number with the mouse and the keyboard, validated; then the study saved and read
// back, and a computation that uses the values.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "gui/main_window.h"
#include "gui/qt_text.h"
#include "gui/template_dialog.h"
#include "platform/encoding.h"
#include "project/project_model.h"
#include "project/project_reader.h"
#include "shell/main_win.h"
#include "shell/standard_factory.h"
#include "text/line_list.h"
#include "text/name_list.h"
#include "window_fixture.h"

namespace meltora::testing {
namespace {

// The fixture opens a study in the real window, queues what to do in each modal dialog, and reads
// the outcome back in two ways. Saved writes the study and rebuilds a model from the file, so a
// value that stayed in memory would be missed there; Bed_Line computes the optimal bed and returns
// one line of its report. A test calls Open_Study first, which sets the path that Saved reads,
// then In_Dialog once for each expected dialog, in order, and only then sends the menu command.
class Study_Dialogs_Test : public Window_Test {
 protected:
  void Open_Study(const std::string& name) {
    Start();
    // The file choice is queued before Ctrl+O, which asks for it.
    Choose_Files({runtime_.Study(name)});
    Key(Qt::Key_O, Qt::ControlModifier);
    // A failure here returns from Open_Study only and leaves path_ empty; the calling test still
    // continues.
    ASSERT_EQ(Caption(), "Meltora - [ " + name + " ]");
    path_ = runtime_.Study(name);
  }

  // Button 1 with the mouse, or Return or Escape sent to the widget that has the focus.
  enum class End { Click_Ok, Enter, Escape };
  // The next modal window is the dialog captioned title: act runs on it, its screenshot is
  // saved, then it ends as `end` says.
  void In_Dialog(const char* title, const std::string& shot, std::function<void(QDialog&)> act,
                 End end = End::Click_Ok) {
    // Everything is captured by value because In_Dialog returns before the dialog opens. Only the
    // pointer of title is copied, so it must outlive the call, as a string literal does.
    modals_.Then([=](QWidget* widget) {
      auto* dialog = qobject_cast<QDialog*>(widget);
      ASSERT_NE(dialog, nullptr);
      EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8(title));
      act(*dialog);
      QDir().mkpath(MELTORA_SCREENSHOT_DIR);
      EXPECT_TRUE(dialog->grab().save(QString(MELTORA_SCREENSHOT_DIR) + "/" +
                                      QString::fromStdString(shot)));
      // Looked up after act, so a handler can choose the widget that receives the closing key. The
      // dialog itself gets it when no widget has the focus.
      QWidget* focus = dialog->focusWidget() != nullptr ? dialog->focusWidget() : dialog;
      switch (end) {
        case End::Click_Ok:
          QTest::mouseClick(Control<QPushButton>(*dialog, 1), Qt::LeftButton);
          break;
        case End::Enter:
          QTest::keyClick(focus, Qt::Key_Return);
          break;
        case End::Escape:
          QTest::keyClick(focus, Qt::Key_Escape);
          break;
      }
    });
  }

  template <class W>
  static W* Control(const QDialog& dialog, int number) {
    W* widget = gui::Find_Control_As<W>(&dialog, number);
    // A non-fatal check, since ASSERT macros cannot be used in a function that returns a value.
    EXPECT_NE(widget, nullptr) << number;
    return widget;
  }
  static QString Text(const QDialog& dialog, int number) {
    return Control<QLineEdit>(dialog, number)->text();
  }
  // The field's text replaced by what is typed (ASCII).
  static void Type(const QDialog& dialog, int number, const char* text) {
    QLineEdit* edit = Control<QLineEdit>(dialog, number);
    edit->setFocus();
    // Selecting all first makes the first typed character replace the old text.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
  }
  static void Click(const QDialog& dialog, int number) {
    QTest::mouseClick(Control<QWidget>(dialog, number), Qt::LeftButton);
  }
  static bool Checked(const QDialog& dialog, int number) {
    return Control<QCheckBox>(dialog, number)->isChecked();
  }
  // A click on the list's item holding name.
  static void Click_Item(const QDialog& dialog, int number, const char* name) {
    auto* list = Control<QListWidget>(dialog, number);
    const auto found = list->findItems(QString::fromUtf8(name), Qt::MatchExactly);
    // Stops before found[0] is read when the name is absent or appears twice.
    ASSERT_EQ(found.size(), 1) << name;
    // The row must be in view, or its rectangle would lie outside the viewport and the click would
    // miss it.
    list->scrollToItem(found[0]);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(found[0]).center());
  }

  // The study written by Ctrl+S and read back from its file.
  std::unique_ptr<Project_Model> Saved() {
    Key(Qt::Key_S, Qt::ControlModifier);
    // The flag falling back to false shows that the save went through before the file is read.
    EXPECT_FALSE(Win().Modified);
    bool not_found = true;
    auto lines = Read_Lines(path_, 1, 0, not_found, &Standard_Factory());
    EXPECT_FALSE(not_found);
    bool ok = false;
    // This model is built from the file's lines, apart from the window's own.
    auto model = MD(&Standard_Factory(), *lines, Win().Names_Of_Bases(), ok);
    EXPECT_TRUE(ok);
    return model;
  }

  // The optimal bed by its key; the first line of the report holding key.
  std::string Bed_Line(const std::string& key) {
    Key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_TRUE(Win().Bed_Done);
    // An empty string means no report here, and no matching line at the end of the function; the
    // check on Bed_Done tells the two apart.
    if (Win().Bed_Text() == nullptr) return {};
    const Line_List& report = *Win().Bed_Text();
    for (std::int32_t n = 1; n <= report.GetCount(); ++n) {
      // The key is converted to the report's encoding first, or accented labels would not match.
      if (report.Line_Text(n).find(Ansi(key)) != std::string::npos) return report.Line_Text(n);
    }
    return {};
  }

  std::string path_;
};

TEST_F(Study_Dialogs_Test, GeneralDataFromTheMenuIsSavedAndComputed) {
  Open_Study("GRISE_VF.D");
  In_Dialog("Données générales", "Gle.png", [](QDialog& d) {
    EXPECT_EQ(Text(d, 101), "18.000");
    EXPECT_EQ(Text(d, 104), "35.00");
    // Tab order follows the control numbers.
    Control<QLineEdit>(d, 101)->setFocus();
    // Starting from 101, each Tab must land on the next number, from 102 up to 107.
    for (int c = 102; c <= 107; ++c) {
      QTest::keyClick(d.focusWidget(), Qt::Key_Tab);
      EXPECT_EQ(d.focusWidget(), Control<QWidget>(d, c)) << c;
    }
    Type(d, 104, "30");
    Type(d, 102, "3200");
  });
  Click_Menu(601);
  EXPECT_TRUE(modals_.All_Answered());
  EXPECT_TRUE(Win().Modified);
  const auto saved = Saved();
  // The typed 30 is a percentage, stored as 0.30, while 3200 is stored unscaled. The bed then
  // shows 300.0, which is 30 % of 1000.
  EXPECT_DOUBLE_EQ(saved->Return_Data().Get(1), 0.30);
  EXPECT_DOUBLE_EQ(saved->Gen_Data().Get(7), 3200.0);
  EXPECT_NE(Bed_Line("Retours de fabrication").find("300.0"), std::string::npos);
}

TEST_F(Study_Dialogs_Test, IronQualityFromTheMenuIsSavedAndComputed) {
  Open_Study("OLIGOS.D");
  In_Dialog(
      "Qualité de la fonte", "Qualite_Fte.png",
      [](QDialog& d) {
        EXPECT_EQ(Text(d, 101), "3.250");
        EXPECT_TRUE(Checked(d, 201));
        EXPECT_EQ(Text(d, 107), "Cu");
        Type(d, 101, "3.40");
        Click(d, 201);         // no manganese equivalent limit
        Type(d, 111, "0.15");  // Cr < 0.15
        Click(d, 207);         // drops "P < 0.08"
        // The test ends with Enter, so the focus is moved from the last clicked box to a text
        // field, where the key will be pressed.
        Control<QLineEdit>(d, 102)->setFocus();
      },
      End::Enter);
  Click_Menu(602);
  EXPECT_TRUE(modals_.All_Answered());
  const auto saved = Saved();
  EXPECT_DOUBLE_EQ(saved->Quality_Data().Get(4), 0.034);
  // An unchecked limit is stored as -1.
  EXPECT_DOUBLE_EQ(saved->Gen_Data().Get(4), -1.0);
  // Cu (two), Cr, Sn + Sb.
  ASSERT_EQ(saved->Constraint_Count(), 4);
  // Cr comes third, after the two Cu constraints, and coefficient 2 holds its limit: 0.15 % as a
  // fraction is 0.0015.
  EXPECT_DOUBLE_EQ(saved->Constraint_Coefs(3).Get(2), 0.0015);
  const std::string contents = Bed_Line("Teneurs (%)");
  EXPECT_NE(contents.find("3.400"), std::string::npos) << contents;
}

TEST_F(Study_Dialogs_Test, PreselectionFromTheMenuIsSavedAndComputed) {
  Open_Study("GRISE_VF.D");
  In_Dialog("Pré-sélection des matières premières", "MSelect.png", [](QDialog& d) {
    EXPECT_EQ(Text(d, 101), "  FERRAILLES");
    // Several rows can be selected at once, so each click below toggles its own row and leaves the
    // others alone.
    EXPECT_EQ(Control<QListWidget>(d, 1002)->selectedItems().size(), 2);
    Click_Item(d, 1002, "Bocages mécaniques");  // deselected
    Click_Item(d, 1002, "Blocs moteurs");       // selected
  });
  Click_Menu(603);
  EXPECT_TRUE(modals_.All_Answered());
  const auto saved = Saved();
  // Positions count from 1, and 0 means that the name was not found.
  EXPECT_EQ(saved->Sel_Names().Find_Name(Ansi("Bocages mécaniques"), false), 0);
  EXPECT_EQ(saved->Sel_Names().Find_Name("Blocs moteurs", false), 4);
  // Empty because no line of the report names the deselected material.
  EXPECT_EQ(Bed_Line("Bocages"), "");
}

TEST_F(Study_Dialogs_Test, PricesAndLimitsFromTheMenuAreSavedAndComputed) {
  Open_Study("GRISE_VF.D");
  // Bocages at most 200 kg/tfl; E3 lourde with a maximum below its minimum first.
  In_Dialog("Prix et limites matières premières", "Prix_Lim.png", [](QDialog& d) {
    EXPECT_EQ(Text(d, 107), "EUR / t");
    EXPECT_EQ(Text(d, 103), "Ferraille ");
    Click(d, 201);
    Type(d, 110, "400");
    // Box 203 goes with the maximum in field 117. With 400 as minimum and 100 as maximum, the
    // limits of E3 lourde contradict each other.
    Click(d, 203);
    Type(d, 117, "100");
    // Changing rows loads the limits of the new material into the same fields; the later checks
    // show that those typed for E3 lourde were kept.
    Click_Item(d, 1001, "Bocages mécaniques");
    EXPECT_EQ(Text(d, 103), "Fonte ");
    EXPECT_TRUE(Checked(d, 203));
    EXPECT_EQ(Text(d, 117), "300.0");
    Type(d, 117, "200");
  });
  // Opened by the program after the first dialog is accepted, so both handlers are queued before
  // the single menu command. Only one material is inconsistent, which leaves the second field
  // empty.
  In_Dialog("Limites matières incohérentes", "LIM_NVAL.png", [](QDialog& d) {
    EXPECT_EQ(Text(d, 101), "E3 lourde");
    EXPECT_EQ(Text(d, 102), "");
  });
  Click_Menu(604);
  EXPECT_TRUE(modals_.All_Answered());
  // Both computations stay grayed while the limits are inconsistent, and come back once they are
  // corrected.
  EXPECT_FALSE(Enabled(201));
  EXPECT_FALSE(Enabled(202));
  Key(Qt::Key_X, Qt::ControlModifier);
  EXPECT_FALSE(Win().Bed_Done) << "the accelerator of a grayed command does nothing";

  In_Dialog("Prix et limites matières premières", "Prix_Lim_2.png", [](QDialog& d) {
    // The dialog opens on E3 lourde, so no row has to be clicked before its maximum is removed.
    Click(d, 203);  // E3 lourde: no maximum
  });
  Click_Menu(604);
  EXPECT_TRUE(Enabled(201));
  const auto saved = Saved();
  EXPECT_DOUBLE_EQ(saved->Min_Ratio().Get(1), 400.0);
  // The removed maximum is stored as -1, while the minimum of 400 typed in the first round is
  // still there.
  EXPECT_DOUBLE_EQ(saved->Max_Ratio().Get(1), -1.0);
  EXPECT_DOUBLE_EQ(saved->Max_Ratio().Get(4), 200.0);
  const std::string bocages = Bed_Line("Bocages");
  EXPECT_NE(bocages.find("200.0"), std::string::npos) << bocages;
  EXPECT_EQ(modals_.unexpected, 0);
}

TEST_F(Study_Dialogs_Test, EscapeCancelsAndChangesNothing) {
  Open_Study("GRISE_VF.D");
  // The lambda runs at once and copies the lines before the dialog opens, giving a state to
  // compare with afterwards.
  const std::vector<std::string> before = [this] {
    std::vector<std::string> lines;
    for (std::int32_t n = 1; n <= Win().Project_Text()->GetCount(); ++n) {
      lines.push_back(Win().Project_Text()->Line_Text(n));
    }
    return lines;
  }();
  In_Dialog(
      "Données générales", "Gle_cancel.png", [](QDialog& d) { Type(d, 101, "99"); }, End::Escape);
  Click_Menu(601);
  EXPECT_TRUE(modals_.All_Answered());
  EXPECT_FALSE(Win().Modified);
  // Equal sizes are required before the loop, which reads one line of the window for each saved
  // one.
  ASSERT_EQ(static_cast<std::size_t>(Win().Project_Text()->GetCount()), before.size());
  for (std::size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(Win().Project_Text()->Line_Text(static_cast<std::int32_t>(i) + 1), before[i]);
  }
}

}  // namespace
}  // namespace meltora::testing
