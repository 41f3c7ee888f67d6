// A data dialog's run: what its controls show when it opens, what OK stores back, what Cancel
// leaves, and a dialog that changes its fields while it runs.
#include "dialogs/data_dialog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "dialogs/choice_dialog.h"
#include "support/name_lists.h"
#include "support/sample_dialog.h"
#include "support/scripted_ui.h"

namespace meltora::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The order of the members matters. ui_ comes before scoped_, which is built from it and is
// destroyed first. dialog_ and rec_ only point into sample_, so sample_ has to be declared ahead
// of them; neither owns anything.
class Data_Dialog_Test : public ::testing::Test {
 protected:
  Data_Dialog_Test() : scoped_(ui_) {}

  Scripted_UI ui_;
  Scoped_UI scoped_;
  Sample_Dialog sample_;
  Data_Dialog& dialog_ = sample_.dialog;
  Transfer_Rec* rec_ = sample_.rec.get();
};

TEST_F(Data_Dialog_Test, OpensShowingTheRecord) {
  ui_.dialog_scripts.push_back(Press_Cancel());
  dialog_.Execute();
  ASSERT_EQ(ui_.dialogs.size(), 1u);
  const Shown_Dialog& shown = ui_.dialogs[0];
  EXPECT_EQ(shown.resource, "Essai");
  EXPECT_EQ(shown.Text(101), "12.500");
  // The field holds Edit_Len - 1 characters.
  EXPECT_EQ(shown.Text(102), "012345678");
  EXPECT_EQ(shown.Text(103), "Fonte ");
  EXPECT_FALSE(shown.Is_Checked(201));
  EXPECT_TRUE(shown.Is_Checked(202));
  EXPECT_FALSE(shown.Is_Checked(301));
  EXPECT_TRUE(shown.Is_Checked(302));
  EXPECT_FALSE(shown.Is_Checked(303));
  // Selection 0: no button of the group checked.
  EXPECT_FALSE(shown.Is_Checked(401));
  EXPECT_FALSE(shown.Is_Checked(402));
  EXPECT_EQ(shown.Items(1001).size(), 6u);
  EXPECT_EQ(shown.Items(1001)[5], "CARBONATE DE CALCIUM");
  // Selected gives positions counted from 1, while Items is a vector indexed from 0: the selected
  // 5 is Items(1001)[4], not the "CARBONATE DE CALCIUM" checked above.
  EXPECT_THAT(shown.Selected(1001), ElementsAre(2, 5));
  // Asking for a control the dialog does not have throws instead of giving an empty text, so a
  // wrong number in a test cannot pass for an empty field.
  EXPECT_THROW(shown.Text(104), std::out_of_range);
}

TEST_F(Data_Dialog_Test, OkStoresWhatTheControlsHold) {
  ui_.dialog_scripts.push_back([](Dialog_Session& d) {
    // "12,5" has a comma and will not read as a number, and the 12 letters typed in 103 are more
    // than the field holds.
    d.Type(101, "12,5").Type(103, "abcdefghijkl").Check_Box(201, true).Check_Box(202, false);
    d.Click_Radio(303).Select(1001, {});
    return d.Ok();
  });
  EXPECT_EQ(dialog_.Execute(), kId_Ok);
  EXPECT_EQ(ui_.dialogs[0].result, kId_Ok);
  // The variable is given a value before the call so that the check after it shows that a failed
  // read leaves it alone.
  double value = 12.5;
  EXPECT_FALSE(rec_->Get_Edit_Real(1, value));
  EXPECT_EQ(value, 12.5);
  EXPECT_EQ(rec_->Get_Edit_Text(2), "012345678");
  // The field holds nine characters, so "abcdefghijkl" is cut after the "i".
  EXPECT_EQ(rec_->Get_Edit_Text(3), "abcdefghi");
  EXPECT_TRUE(rec_->Get_Check(1));
  EXPECT_FALSE(rec_->Get_Check(2));
  EXPECT_EQ(rec_->Get_Radio(1), 3);
  // No button of the second group was clicked, so it goes back as 0, no selection, just as it
  // opened.
  EXPECT_EQ(rec_->Get_Radio(2), 0);
  // The list was given an empty selection. The record still has one flag for each of the six
  // items, all cleared, including those of items 2 and 5.
  EXPECT_EQ(sample_.List_Flags(), std::vector<std::uint8_t>(6, 0));
}

TEST_F(Data_Dialog_Test, CancelStoresNothing) {
  ui_.dialog_scripts.push_back([](Dialog_Session& d) {
    // One change for each kind of control, a field, a check box, a radio button and a list, so
    // that a leak through any of them would alter the record.
    d.Type(101, "7").Check_Box(202, false).Click_Radio(401).Select(1001, {1});
    return d.Cancel();
  });
  EXPECT_EQ(dialog_.Execute(), kId_Cancel);
  sample_.Expect_Unchanged();
}

// Without a script, and with the interface of a program without window, the answer is Cancel.
TEST_F(Data_Dialog_Test, NoAnswerIsCancel) {
  EXPECT_EQ(dialog_.Execute(), kId_Cancel);
  Set_UI(nullptr);
  EXPECT_EQ(dialog_.Execute(), kId_Cancel);
  Set_UI(&ui_);
  // Only the first run reached ui_: a dialog without a script is still recorded, but the run with
  // no interface set adds nothing.
  EXPECT_EQ(ui_.dialogs.size(), 1u);
  sample_.Expect_Unchanged();
}

TEST(DataDialog, WithoutARecordDoesNotRun) {
  Scripted_UI ui;
  Scoped_UI scoped(ui);
  // An OK is waiting, so the Cancel below can only come from the missing record. The dialog is not
  // even shown.
  ui.dialog_scripts.push_back(Press_Ok());
  Data_Dialog dialog("Vide");
  EXPECT_EQ(dialog.Execute(), kId_Cancel);
  EXPECT_THAT(ui.dialogs, IsEmpty());
}

// A named script answers its dialog wherever it comes; the others take the list in order.
TEST(DataDialog, ScriptsByNameBeforeTheListInOrder) {
  Scripted_UI ui;
  Scoped_UI scoped(ui);
  ui.dialog_answers["Nommee"] = Press_Ok();
  ui.dialog_scripts = {Press_Cancel(), Press_Ok()};
  Data_Dialog first("Autre"), named("Nommee"), second("Autre");
  // A dialog does not run without a record, so each one gets its own, held here until the end of
  // the test.
  auto a = first.Make_Transfer(), b = named.Make_Transfer(), c = second.Make_Transfer();
  // The first dialog uses up the Cancel, the named one answers OK without touching the list, and
  // the second takes the OK left in it. The last run finds the list empty and gets Cancel, yet it
  // is shown and counts as the fourth.
  EXPECT_EQ(first.Execute(), kId_Cancel);
  EXPECT_EQ(named.Execute(), kId_Ok);
  EXPECT_EQ(second.Execute(), kId_Ok);
  EXPECT_EQ(first.Execute(), kId_Cancel);
  EXPECT_EQ(ui.dialogs.size(), 4u);
}

// A dialog that shows in field 1 the item chosen in its list and keeps, per item, what was
// typed in field 2 while that item was shown.
class Item_Dialog : public Data_Dialog {
 public:
  // The fields and the list are declared before the record is made. Show comes last, as it writes
  // to rec_ and reads notes_. Only item 1 is flagged as selected, in step with current_.
  explicit Item_Dialog(const Name_List& items) : Data_Dialog("Items"), items_(items) {
    Set_Edits(2, 20);
    Set_Lists(1);
    rec_ = Make_Transfer();
    rec_->Set_List(1, items, Vect_Bool{true});
    notes_.assign(static_cast<std::size_t>(items.GetCount()), "");
    Show(1);
  }
  // Only a change of the list calls for Notify. Typing in a field does not, so a note is picked up
  // when the selection next moves.
  bool Reacts_To(int control) const override { return control == List_Control(1); }
  void Notify(int) override {
    Vect_Bool flags;
    rec_->Get_List_Sel(1, flags);
    int chosen = 1;
    while (chosen < flags.GetCount() && !flags.Get(chosen)) ++chosen;
    // The typed note belongs to the item shown until now, so it is stored under the old current_
    // before Show changes current_ and overwrites field 2.
    notes_[static_cast<std::size_t>(current_ - 1)] = rec_->Get_Edit_Text(2);
    Show(chosen);
  }
  std::vector<std::string> notes_;

 private:
  void Show(int item) {
    current_ = item;
    rec_->Set_Edit_Text(1, items_.Get(item));
    rec_->Set_Edit_Text(2, notes_[static_cast<std::size_t>(item - 1)]);
  }
  // Only a reference is kept, so the list has to outlive the dialog.
  const Name_List& items_;
  std::unique_ptr<Transfer_Rec> rec_;
  // Items count from 1 and notes_ from 0, hence the "- 1" wherever notes_ is indexed.
  int current_ = 1;
};

TEST(DataDialog, ANotifiedDialogChangesWhatItsFieldsShow) {
  Scripted_UI ui;
  Scoped_UI scoped(ui);
  auto items = Name_List_Of({"FONTE HEMATITE", "FERRAILLE E1", "COKE"});
  Item_Dialog dialog(*items);
  std::vector<std::string> seen;
  ui.dialog_scripts.push_back([&seen](Dialog_Session& d) {
    // Choosing item 3 files "note 1" under item 1 and shows COKE with an empty note. Going back
    // files "note 3" under item 3 and brings "note 1" back. Item 2 is never shown, so its note
    // stays empty.
    d.Type(102, "note 1").Select(1001, {3});
    seen.push_back(d.Text(101) + "|" + d.Text(102));
    d.Type(102, "note 3").Select(1001, {1});
    seen.push_back(d.Text(101) + "|" + d.Text(102));
    return d.Ok();
  });
  EXPECT_EQ(dialog.Execute(), kId_Ok);
  EXPECT_EQ(ui.dialogs[0].Text(101), "FONTE HEMATITE");
  EXPECT_THAT(seen, ElementsAre("COKE|", "FONTE HEMATITE|note 1"));
  EXPECT_THAT(dialog.notes_, ElementsAre("note 1", "", "note 3"));
}

class Choice_Dialog_Test : public ::testing::Test {
 protected:
  Choice_Dialog_Test() : scoped_(ui_) {}
  Scripted_UI ui_;
  Scoped_UI scoped_;
  std::unique_ptr<Name_List> items_ = Name_List_Of({"M1", "M2", "M3", "M4", "M5", "M6", "M7"});
};

TEST_F(Choice_Dialog_Test, OpensOnTheResultAndTakesTheChoiceOnOk) {
  int result = 3;
  ui_.choices.push_back(1);
  Choice_Dialog dialog("MReference", *items_, 7, result);
  EXPECT_EQ(dialog.Execute(), kId_Ok);
  ASSERT_EQ(ui_.shown_choices.size(), 1u);
  EXPECT_EQ(ui_.shown_choices[0].resource_name, "MReference");
  EXPECT_EQ(ui_.shown_choices[0].items.size(), 7u);
  // The dialog opens on the value that result had before the run, 3. The queued answer, 1,
  // replaces it only on OK.
  EXPECT_EQ(ui_.shown_choices[0].chosen, 3);
  EXPECT_EQ(result, 1);
}

TEST_F(Choice_Dialog_Test, ShowsTheFirstItemsOnly) {
  int result = 1;
  Choice_Dialog(std::string("MReference"), *items_, 3, result).Execute();
  // A count above the number of items is harmless: 12 asked of a list of seven shows the seven.
  Choice_Dialog(std::string("MReference"), *items_, 12, result).Execute();
  EXPECT_THAT(ui_.shown_choices[0].items, ElementsAre("M1", "M2", "M3"));
  EXPECT_EQ(ui_.shown_choices[1].items.size(), 7u);
}

TEST_F(Choice_Dialog_Test, CancelLeavesTheResultAndNoSelectionGivesZero) {
  int result = 4;
  // An empty optional stands for Cancel, and 0 for OK with nothing selected. The 4 survives the
  // first run and becomes 0 in the second.
  ui_.choices = {std::nullopt, 0};
  Choice_Dialog dialog("MReference", *items_, 7, result);
  EXPECT_EQ(dialog.Execute(), kId_Cancel);
  EXPECT_EQ(result, 4);
  EXPECT_EQ(dialog.Execute(), kId_Ok);
  EXPECT_EQ(result, 0);
}

}  // namespace
}  // namespace meltora::testing
