#pragma once
// A data dialog: a dialog template, named by its resource name, whose controls are moved to and
// from a Transfer_Rec by control number. Edit i is control 100 + i, check box i 200 + i, radio
// button k of group g 200 + 100 g + k, list k 1000 + k; OK is 1 and Cancel 2.
//
// A command fills the record, runs the dialog and reads the record back on OK:
//
//   Data_Dialog dialog("Gle");                   // the template resources/Gle.ui
//   dialog.Set_Edits(7, 10);                     // counts first: 7 fields of 9 characters
//   auto rec = dialog.Make_Transfer();           // then the record
//   rec->Set_Edit_Real(1, 10, 3, gen[1]);        // fill it
//   if (dialog.Execute() != kId_Ok) return;      // modal run: kId_Ok or kId_Cancel
//   rec->Get_Edit_Real(1, gen[1]);               // read back (unchanged when not a number)
//   Commit_Data(win);                            // the common end (commit_data.h)
//
// A dialog with values of its own derives its record from Transfer_Rec and makes it with
// Make_Transfer<My_Rec>(extra constructor arguments...). A dialog that reacts while it runs
// (a list whose selection changes what the fields show) derives from Data_Dialog and
// overrides Reacts_To (which controls) and Notify: the controls' values are in the record when
// Notify is called, and whatever it leaves there is shown again.
//
// Tests script the run through tests/support/scripted_ui.h; the window runs any template
// through src/gui/template_dialog.h.
#include <memory>
#include <string>
#include <utility>

#include "dialogs/transfer_rec.h"
#include "platform/dialog_form.h"

namespace meltora {

class Data_Dialog : public Dialog_Form {
 public:
  // All counts 0 and no record.
  explicit Data_Dialog(std::string resource_name);
  Data_Dialog(const Data_Dialog&) = delete;
  Data_Dialog& operator=(const Data_Dialog&) = delete;

  void Set_Edits(int count, int length);
  void Set_Checks(int count);
  // That many groups, each of 0 buttons until Set_Radio_Size.
  void Set_Radio_Groups(int count);
  void Set_Radio_Size(int group, int buttons);
  void Set_Lists(int count);

  // The record for the current counts, linked to the dialog; the caller owns it and keeps it
  // until the run has ended. Rec derives from Transfer_Rec; args follow the counts and the
  // radio sizes in its constructor.
  template <class Rec = Transfer_Rec, class... Args>
  std::unique_ptr<Rec> Make_Transfer(Args&&... args) {
    auto rec = std::make_unique<Rec>(counts_, radio_sizes_, std::forward<Args>(args)...);
    transfer_ = rec.get();
    return rec;
  }

  // The modal run through the user interface: kId_Ok or kId_Cancel (Cancel without a record).
  int Execute();

  const Dialog_Counts& Counts() const { return counts_; }
  Transfer_Rec* Transfer() const { return transfer_; }

  // The form that the user interface shows.
  const std::string& Resource_Name() const override { return resource_name_; }
  int Edit_Count() const override;
  int Edit_Limit() const override;
  const std::string& Edit_Text(int i) const override;
  void Store_Edit_Text(int i, const std::string& text) override;
  int Check_Count() const override;
  bool Checked(int i) const override;
  void Store_Check(int i, bool checked) override;
  int Radio_Count() const override;
  int Radio_Size(int g) const override;
  int Radio_Choice(int g) const override;
  void Store_Radio_Choice(int g, int k) override;
  int List_Count() const override;
  int List_Item_Count(int k) const override;
  const std::string& List_Item(int k, int j) const override;
  bool List_Selected(int k, int j) const override;
  void Store_List_Selected(int k, int j, bool selected) override;

 private:
  // List k's flags; null outside the lists.
  Vect_Bool* Flags(int k) const;

  std::string resource_name_;
  Dialog_Counts counts_;
  Vect_Ent radio_sizes_;
  Transfer_Rec* transfer_ = nullptr;
};

}  // namespace meltora
