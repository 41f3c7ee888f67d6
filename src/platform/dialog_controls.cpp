/*
 * Copies a form's values into a plain snapshot of control states when a dialog opens, and copies
 * the snapshot back on OK. Numbers count from 1 while the vectors count from 0, so a number is
 * range-tested before it is shifted to a vector position. Storing walks only what both sides hold:
 * fields, boxes, groups or lists that the snapshot lacks keep their values in the form.
 */
#include "platform/dialog_controls.h"

#include <algorithm>

namespace meltora {
namespace {

// Testing i >= 1 first keeps a negative number from turning into a huge unsigned one.
int Index_In(int i, std::size_t count) {
  return i >= 1 && static_cast<std::size_t>(i) <= count ? i : 0;
}

// Needs i >= 1, since 0 would wrap round to the largest size_t.
std::size_t Slot(int i) {
  return static_cast<std::size_t>(i - 1);
}

// A negative limit counts as 0 and gives an empty text.
std::string Cut(const std::string& text, int limit) {
  return text.substr(0, static_cast<std::size_t>(std::max(limit, 0)));
}

}  // namespace

int Dialog_Controls::Edit_Index(int control) const {
  return Index_In(control - Edit_Control(0), edits.size());
}

int Dialog_Controls::Check_Index(int control) const {
  return Index_In(control - Check_Control(0), checks.size());
}

int Dialog_Controls::List_Index(int control) const {
  const auto found = std::find(list_numbers.begin(), list_numbers.end(), control);
  return found == list_numbers.end() ? 0 : static_cast<int>(found - list_numbers.begin()) + 1;
}

bool Dialog_Controls::Radio_Index(int control, int& group, int& button) const {
  if (control < Radio_Control(1, 1)) return false;
  // Control 302 gives g = (302 - 200) / 100 = 1 and k = 302 - 300 = 2; control 400 gives k = 0 and
  // is refused below.
  const int g = (control - Radio_Control(0, 0)) / 100;
  const int k = control - Radio_Control(g, 0);
  // The group is tested first because Slot(g) then indexes radios.
  if (Index_In(g, radios.size()) == 0 || Index_In(k, radios[Slot(g)].size()) == 0) return false;
  group = g;
  button = k;
  return true;
}

Dialog_Controls Show_Form(const Dialog_Form& form) {
  Dialog_Controls c;
  for (int i = 1; i <= form.Check_Count(); ++i) c.checks.push_back(form.Checked(i));
  for (int g = 1; g <= form.Radio_Count(); ++g) {
    std::vector<bool> buttons(static_cast<std::size_t>(std::max(form.Radio_Size(g), 0)), false);
    const int chosen = form.Radio_Choice(g);
    if (Index_In(chosen, buttons.size()) != 0) buttons[Slot(chosen)] = true;
    c.radios.push_back(std::move(buttons));
  }
  c.edit_limit = form.Edit_Limit();
  for (int i = 1; i <= form.Edit_Count(); ++i)
    c.edits.push_back(Cut(form.Edit_Text(i), c.edit_limit));
  for (int k = 1; k <= form.List_Count(); ++k) {
    std::vector<std::string> items;
    std::vector<bool> selected;
    for (int j = 1; j <= form.List_Item_Count(k); ++j) {
      items.push_back(form.List_Item(k, j));
      selected.push_back(form.List_Selected(k, j));
    }
    c.list_numbers.push_back(form.List_Control_Number(k));
    c.list_items.push_back(std::move(items));
    c.list_selected.push_back(std::move(selected));
  }
  return c;
}

void Store_Form(const Dialog_Controls& c, Dialog_Form& form) {
  for (int i = 1; i <= form.Edit_Count() && Index_In(i, c.edits.size()) != 0; ++i) {
    form.Store_Edit_Text(i, Cut(c.edits[Slot(i)], form.Edit_Limit()));
  }
  for (int i = 1; i <= form.Check_Count() && Index_In(i, c.checks.size()) != 0; ++i) {
    form.Store_Check(i, c.checks[Slot(i)]);
  }
  for (int g = 1; g <= form.Radio_Count() && Index_In(g, c.radios.size()) != 0; ++g) {
    const std::vector<bool>& buttons = c.radios[Slot(g)];
    const int tested = std::min(form.Radio_Size(g), static_cast<int>(buttons.size()));
    int chosen = 0;
    for (int k = 1; k <= tested && chosen == 0; ++k) {
      if (buttons[Slot(k)]) chosen = k;
    }
    form.Store_Radio_Choice(g, chosen);
  }
  for (int k = 1; k <= form.List_Count() && Index_In(k, c.list_selected.size()) != 0; ++k) {
    const std::vector<bool>& selected = c.list_selected[Slot(k)];
    for (int j = 1; j <= form.List_Item_Count(k); ++j) {
      // An item without a flag in the snapshot is stored as unselected, so no earlier selection
      // survives.
      form.Store_List_Selected(k, j, Index_In(j, selected.size()) != 0 && selected[Slot(j)]);
    }
  }
}

}  // namespace meltora
