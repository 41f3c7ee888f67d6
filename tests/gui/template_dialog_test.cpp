// The template binder on real widgets: a data dialog opened on a test template, used with the
// mouse and the keyboard, then validated or cancelled.
#include "gui/template_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "dialogs/data_dialog.h"
#include "support/sample_dialog.h"

namespace meltora::gui {
namespace {

using testing::Sample_Dialog;

// The tests show a Template_Dialog on a form, act on its widgets with synthetic mouse and key
// events, and check what reaches the form's transfer record. Most use Open, which shows the dialog
// without blocking, so the test can act step by step and read Result once it has closed. The last
// two use the blocking run functions, so their actions are scheduled on a timer beforehand.
// Control numbers identify the widgets. The record counts list items and radio buttons from 1,
// whereas Qt counts rows from 0.
class Template_Dialog_Test : public ::testing::Test {
 protected:
  // The template of the dialog, shown as the modal run shows it.
  std::unique_ptr<Template_Dialog> Open(Dialog_Form& form) {
    auto shown = std::make_unique<Template_Dialog>(nullptr, form);
    EXPECT_TRUE(shown->Loaded());
    shown->Dialog()->show();
    // Waits until the window is on screen, so that clicks aimed at item rectangles find a laid-out
    // list.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(shown->Dialog()));
    return shown;
  }
  template <class W>
  static W* Control(const Template_Dialog& shown, int number) {
    W* widget = qobject_cast<W*>(shown.Control(number));
    // Not fatal, because ASSERT macros cannot be used in a function that returns a value.
    EXPECT_NE(widget, nullptr) << number;
    return widget;
  }
  static void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }
  static void Click_Item(QListWidget* list, int row) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
  }
  static void Retype(QLineEdit* edit, const char* text) {
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
  }
  // Must stay declared before the three members below: members are initialized in declaration
  // order, and those refer into this one.
  Sample_Dialog sample_;
  Data_Dialog& dialog_ = sample_.dialog;
  // Does not own the record; sample_ does.
  Transfer_Rec* rec_ = sample_.rec.get();
  std::unique_ptr<Name_List>& items_ = sample_.items;
};

TEST_F(Template_Dialog_Test, OpensShowingTheRecord) {
  auto shown = Open(dialog_);
  EXPECT_EQ(shown->Dialog()->windowTitle(), QString::fromUtf8("Essai des dialogues"));
  EXPECT_EQ(Control<QLineEdit>(*shown, 101)->text(), "12.500");
  EXPECT_EQ(Control<QLineEdit>(*shown, 102)->text(), "012345678");
  EXPECT_EQ(Control<QLineEdit>(*shown, 102)->maxLength(), 9);
  EXPECT_FALSE(Control<QCheckBox>(*shown, 201)->isChecked());
  EXPECT_TRUE(Control<QCheckBox>(*shown, 202)->isChecked());
  EXPECT_TRUE(Control<QRadioButton>(*shown, 302)->isChecked());
  // Neither button of the second group is checked at opening; the record gives 0 for such a group.
  EXPECT_FALSE(Control<QRadioButton>(*shown, 401)->isChecked());
  EXPECT_FALSE(Control<QRadioButton>(*shown, 402)->isChecked());
  auto* list = Control<QListWidget>(*shown, 1001);
  ASSERT_EQ(list->count(), 6);
  EXPECT_EQ(list->item(5)->text(), "CARBONATE DE CALCIUM");
  std::vector<int> selected;
  for (QListWidgetItem* item : list->selectedItems()) selected.push_back(list->row(item) + 1);
  // Sorted because selectedItems promises no order. The added 1 turns rows 1 and 4 into items 2
  // and 5.
  std::sort(selected.begin(), selected.end());
  EXPECT_EQ(selected, (std::vector<int>{2, 5}));

  const QString dir = QStringLiteral(MELTORA_SCREENSHOT_DIR);
  QDir().mkpath(dir);
  EXPECT_TRUE(shown->Dialog()->grab().save(dir + "/template_dialog.png"));
}

TEST_F(Template_Dialog_Test, WhatThePersonDidIsStoredOnOk) {
  auto shown = Open(dialog_);
  Retype(Control<QLineEdit>(*shown, 101), "20.5");
  // Twelve letters are typed into a field limited to nine, so "abcdefghi" is what gets stored.
  Retype(Control<QLineEdit>(*shown, 102), "abcdefghijkl");
  // Clicks toggle: 201 was off and ends on, 202 was on and ends off.
  Click(Control<QCheckBox>(*shown, 201));
  Click(Control<QCheckBox>(*shown, 202));
  // The two groups share a parent and stay apart.
  Click(Control<QRadioButton>(*shown, 303));
  Click(Control<QRadioButton>(*shown, 401));
  auto* list = Control<QListWidget>(*shown, 1001);
  // Rows 1 and 4 were selected at opening, so clicking them deselects them. Row 0 is then the only
  // one left, giving the flags 1, 0, 0, 0, 0, 0.
  Click_Item(list, 1);
  Click_Item(list, 4);
  Click_Item(list, 0);
  Click(Control<QPushButton>(*shown, kId_Ok));
  EXPECT_EQ(shown->Result(), kId_Ok);
  EXPECT_EQ(rec_->Get_Edit_Text(1), "20.5");
  EXPECT_EQ(rec_->Get_Edit_Text(2), "abcdefghi");
  // Field 3 was never touched and keeps its text, trailing space included.
  EXPECT_EQ(rec_->Get_Edit_Text(3), "Fonte ");
  EXPECT_TRUE(rec_->Get_Check(1));
  EXPECT_FALSE(rec_->Get_Check(2));
  // The record holds the position within the group: 303 is the third button of its group and 401
  // the first of the other.
  EXPECT_EQ(rec_->Get_Radio(1), 3);
  EXPECT_EQ(rec_->Get_Radio(2), 1);
  EXPECT_EQ(sample_.List_Flags(), (std::vector<std::uint8_t>{1, 0, 0, 0, 0, 0}));
}

TEST_F(Template_Dialog_Test, EnterIsOkAndEmptySelectionsStayEmpty) {
  auto shown = Open(dialog_);
  auto* list = Control<QListWidget>(*shown, 1001);
  // Deselects the two rows that were selected at opening, leaving the list with no selection.
  Click_Item(list, 1);
  Click_Item(list, 4);
  QLineEdit* edit = Control<QLineEdit>(*shown, 101);
  Retype(edit, "7");
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(shown->Result(), kId_Ok);
  EXPECT_EQ(rec_->Get_Edit_Text(1), "7");
  EXPECT_EQ(rec_->Get_Radio(2), 0);
  // No selection is stored as one zero flag for each of the six items, not as an empty vector.
  EXPECT_EQ(sample_.List_Flags(), std::vector<std::uint8_t>(6, 0));
}

TEST_F(Template_Dialog_Test, EscapeAndCancelStoreNothing) {
  // Both ways out run on the same record. The second round opens a new dialog on it, so it also
  // depends on the first having stored nothing.
  for (const bool escape : {true, false}) {
    auto shown = Open(dialog_);
    Retype(Control<QLineEdit>(*shown, 101), "99");
    Click(Control<QCheckBox>(*shown, 201));
    Click(Control<QRadioButton>(*shown, 402));
    Click_Item(Control<QListWidget>(*shown, 1001), 0);
    if (escape) {
      QTest::keyClick(Control<QLineEdit>(*shown, 101), Qt::Key_Escape);
    } else {
      Click(Control<QPushButton>(*shown, kId_Cancel));
    }
    EXPECT_FALSE(shown->Dialog()->isVisible());
    EXPECT_EQ(shown->Result(), kId_Cancel);
    sample_.Expect_Unchanged();
  }
}

// Shows in field 3 the first item selected in the list; button 3 copies field 1 into field 2.
class Reacting_Dialog : public Data_Dialog {
 public:
  explicit Reacting_Dialog(const Name_List& items) : Data_Dialog("Essai") {
    // Fields and lists are declared before Make_Transfer, so that the record is made with places
    // for them.
    Set_Edits(3, 30);
    Set_Lists(1);
    rec = Make_Transfer();
    rec->Set_List(1, items, Vect_Bool{});
  }
  // Only the list and button 3 reach Notify; typing in a field does not.
  bool Reacts_To(int control) const override { return control == List_Control(1) || control == 3; }
  // Works on the record alone, never on widgets. The test below shows that typed text is already
  // in the record when this runs, and that changes made here appear in the fields afterwards.
  void Notify(int control) override {
    ++notifications;
    if (control == 3) {
      rec->Set_Edit_Text(2, rec->Get_Edit_Text(1));
      return;
    }
    Vect_Bool flags;
    rec->Get_List_Sel(1, flags);
    // Takes the first selected item, and leaves field 3 as it was when nothing is selected.
    for (int j = 1; j <= flags.GetCount(); ++j) {
      // List 1 is List_Items[0], while the names inside it count from 1.
      if (flags.Get(j)) return rec->Set_Edit_Text(3, rec->List_Items[0]->Get(j));
    }
  }
  std::unique_ptr<Transfer_Rec> rec;
  int notifications = 0;
};

TEST_F(Template_Dialog_Test, ADialogThatReactsChangesItsFieldsWhileItRuns) {
  Reacting_Dialog reacting(*items_);
  auto shown = Open(reacting);
  // Filling the widgets at opening must not count as an action of the person.
  EXPECT_EQ(reacting.notifications, 0);
  Click_Item(Control<QListWidget>(*shown, 1001), 3);
  EXPECT_EQ(Control<QLineEdit>(*shown, 103)->text(), "COKE");
  EXPECT_EQ(reacting.notifications, 1);
  Retype(Control<QLineEdit>(*shown, 101), "copie");
  Click(Control<QPushButton>(*shown, 3));
  EXPECT_EQ(Control<QLineEdit>(*shown, 102)->text(), "copie");
  // Showing the values again did not notify once more.
  EXPECT_EQ(reacting.notifications, 2);
  // Showing the record again after button 3 must also keep the list's selection.
  EXPECT_TRUE(Control<QListWidget>(*shown, 1001)->item(3)->isSelected());
}

// Presses OK in the modal dialog once it runs.
void Press_Ok_When_Shown() {
  // A timer of 0 ms fires once the event loop runs, here that of the modal dialog. It has to be
  // set before the run, which blocks until the dialog closes.
  QTimer::singleShot(0, [] {
    QWidget* modal = QApplication::activeModalWidget();
    ASSERT_NE(modal, nullptr);
    QTest::mouseClick(Find_Control(modal, kId_Ok), Qt::LeftButton);
  });
}

TEST_F(Template_Dialog_Test, TheModalRunItsHookAndAMissingTemplate) {
  Press_Ok_When_Shown();
  bool hidden_at_ok = false;
  // The hook receives the dialog before it is used. It hides field 3 and records, at the moment of
  // acceptance, whether the field is still hidden.
  const auto hide_field_3 = [&hidden_at_ok](Template_Dialog& shown) {
    shown.Control(103)->hide();
    QObject::connect(shown.Dialog(), &QDialog::accepted, shown.Dialog(),
                     [&hidden_at_ok, &shown] { hidden_at_ok = shown.Control(103)->isHidden(); });
  };
  EXPECT_EQ(Run_Template_Dialog(nullptr, dialog_, hide_field_3), kId_Ok);
  EXPECT_TRUE(hidden_at_ok);
  EXPECT_EQ(rec_->Get_Edit_Text(2), "012345678");
  Data_Dialog missing("Pas_De_Modele");
  auto rec = missing.Make_Transfer();
  // Nothing is scheduled to press a button: without its template the run returns kId_Cancel by
  // itself.
  EXPECT_EQ(Run_Template_Dialog(nullptr, missing), kId_Cancel);
}

TEST(Choice_Dialog_Window, OpensOnTheChosenItemAndTakesTheNewChoice) {
  // The choice counts from 1, so 3 must open on row 2, the item "M3".
  Choice_Form form{"Essai_Choix", {"M1", "M2", "M3", "M4", "M5", "M6", "M7"}, 3};
  int selected_at_open = -1;
  // Capturing a local by reference works because Run_Choice_Dialog returns only after this has
  // run.
  QTimer::singleShot(0, [&selected_at_open] {
    QWidget* modal = QApplication::activeModalWidget();
    ASSERT_NE(modal, nullptr);
    auto* list = Find_Control_As<QListWidget>(modal, 1001);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 7);
    selected_at_open = list->row(list->selectedItems().value(0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(0)).center());
    // Return accepts the row just clicked: row 0 becomes choice 1.
    QTest::keyClick(list, Qt::Key_Return);
  });
  EXPECT_EQ(Run_Choice_Dialog(nullptr, form), kId_Ok);
  EXPECT_EQ(selected_at_open, 2);
  EXPECT_EQ(form.chosen, 1);

  QTimer::singleShot(0, [] { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape); });
  // Set after the timer but before the run, so Escape has a known choice to leave unchanged.
  form.chosen = 5;
  EXPECT_EQ(Run_Choice_Dialog(nullptr, form), kId_Cancel);
  EXPECT_EQ(form.chosen, 5);
}

}  // namespace
}  // namespace meltora::gui
