#pragma once
// Command 607 "Rendements fonte": the iron yields of silicon and manganese of each yield line
// of section 5, edited one line at a time on a working copy of the yield matrix.
#include <memory>

#include "dialogs/data_dialog.h"
#include "foundation/matrices.h"

namespace meltora {

class Main_Win;
class Name_List;

class Yield_Dialog : public Data_Dialog {
 public:
  // names: the yield lines, in the column order of yields (row 1 silicon, row 2 manganese).
  // Both must outlive the dialog.
  Yield_Dialog(const Name_List& names, const Mat_Reel& yields);

  // The record with its labels and the list, the first line shown.
  std::unique_ptr<Transfer_Rec> Prepare();
  // A new selection in the list: the shown line's fields go into the working copy, then the
  // selected line is shown.
  bool Reacts_To(int control) const override;
  void Notify(int control) override;
  // The fields of the shown line into the working copy (a field that is not a number leaves
  // its yield unchanged).
  void Store_Material();

  int Current() const { return current_; }
  const Mat_Reel& Working() const { return working_; }

 private:
  void Show_Material();
  // The selected list item, 1 when none is.
  int Selected() const;

  const Name_List& names_;
  Mat_Reel working_;
  int current_ = 1;
};

// Opens the dialog on the study's yield lines (a study without them gets the default ones
// first); on "Valider" the working copy replaces the yields and the study is rewritten.
void Cmd_Yields(Main_Win& win);

}  // namespace meltora
