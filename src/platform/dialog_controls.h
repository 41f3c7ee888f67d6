#pragma once
// The state of a data dialog's controls, and the two moves between them and a form: the set-up
// when the dialog opens and the reading on OK. Every user interface runs its dialogs through
// these, so that the rules live in one place.
#include <string>
#include <vector>

#include "platform/dialog_form.h"

namespace meltora {

struct Dialog_Controls {
  // Edit field i at [i - 1]; none holds more than edit_limit characters.
  int edit_limit = 0;
  std::vector<std::string> edits;
  std::vector<bool> checks;
  // Group g at [g - 1], one flag per button: checked.
  std::vector<std::vector<bool>> radios;
  // List k at [k - 1]: its control number, its items and which of them are selected.
  std::vector<int> list_numbers;
  std::vector<std::vector<std::string>> list_items;
  std::vector<std::vector<bool>> list_selected;

  // The 1-based field, box or list that a control number names; 0 when there is none.
  int Edit_Index(int control) const;
  int Check_Index(int control) const;
  int List_Index(int control) const;
  // Group and button of a radio control number; false when there is none.
  bool Radio_Index(int control, int& group, int& button) const;
};

// The controls as the dialog opens on form: the checked boxes, the chosen button of each group
// (none for 0), the edit texts cut to the limit, the lists with their selected items.
Dialog_Controls Show_Form(const Dialog_Form& form);

// What OK stores: each edit text (cut to the limit), each box's state, the first checked button
// of each group (0 when none is), and for each list exactly its selected items.
void Store_Form(const Dialog_Controls& controls, Dialog_Form& form);

}  // namespace meltora
