#pragma once
// A data dialog as a test's user sees it: what it shows, addressed by control number (101 an
// edit field, 201 a check box, 301 a radio button, 1001 a list), and the things a person does
// in it before pressing OK or Cancel.
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/dialog_controls.h"
#include "platform/dialog_form.h"

namespace meltora::testing {

// The controls of one run as they were when the dialog opened, and how the run ended.
struct Shown_Dialog {
  std::string resource;
  Dialog_Controls controls;
  int result = kId_Cancel;

  const std::string& Text(int control) const { return controls.edits.at(Edit(control)); }
  bool Is_Checked(int control) const {
    int g = 0, k = 0;
    if (controls.Radio_Index(control, g, k)) return controls.radios[g - 1][k - 1];
    return controls.checks.at(Check(control));
  }
  const std::vector<std::string>& Items(int control) const {
    return controls.list_items.at(List(control));
  }
  // The selected items of a list, 1-based, in order.
  std::vector<int> Selected(int control) const {
    std::vector<int> items;
    const std::vector<bool>& flags = controls.list_selected.at(List(control));
    for (std::size_t j = 0; j < flags.size(); ++j) {
      if (flags[j]) items.push_back(static_cast<int>(j) + 1);
    }
    return items;
  }

 protected:
  std::size_t Edit(int control) const { return Found(controls.Edit_Index(control), control); }
  std::size_t Check(int control) const { return Found(controls.Check_Index(control), control); }
  std::size_t List(int control) const { return Found(controls.List_Index(control), control); }
  static std::size_t Found(int index, int control) {
    if (index == 0) throw std::out_of_range("no control " + std::to_string(control));
    return static_cast<std::size_t>(index - 1);
  }
};

// A running dialog: reads give what the controls show now; each action changes them as the
// window would (a field keeps at most its limit, one radio button per group, a list
// selection, a radio button and a push button notify a dialog that reacts to them).
class Dialog_Session : public Shown_Dialog {
 public:
  explicit Dialog_Session(Dialog_Form& form) : form_(form) {
    resource = form.Resource_Name();
    controls = Show_Form(form);
  }

  // Replaces the text of an edit field.
  Dialog_Session& Type(int control, const std::string& text) {
    controls.edits[Edit(control)] = text.substr(0, static_cast<std::size_t>(controls.edit_limit));
    return *this;
  }
  // Checks or unchecks a box.
  Dialog_Session& Check_Box(int control, bool checked) {
    controls.checks[Check(control)] = checked;
    return *this;
  }
  // Clicks a radio button: it is the one checked in its group, then it notifies the dialog.
  Dialog_Session& Click_Radio(int control) {
    int g = 0, k = 0;
    if (!controls.Radio_Index(control, g, k)) Found(0, control);
    std::vector<bool>& buttons = controls.radios[static_cast<std::size_t>(g - 1)];
    buttons.assign(buttons.size(), false);
    buttons[static_cast<std::size_t>(k - 1)] = true;
    return Notify(control);
  }
  // Exactly these 1-based items become selected (none for an empty list), then the list
  // notifies the dialog.
  Dialog_Session& Select(int control, const std::vector<int>& items) {
    std::vector<bool>& flags = controls.list_selected[List(control)];
    flags.assign(flags.size(), false);
    for (int j : items) flags.at(static_cast<std::size_t>(j - 1)) = true;
    return Notify(control);
  }
  // A push button other than OK and Cancel.
  Dialog_Session& Press(int control) { return Notify(control); }

  // The end of a script: OK stores the controls into the form, Cancel nothing.
  int Ok() const { return kId_Ok; }
  int Cancel() const { return kId_Cancel; }
  void Store() { Store_Form(controls, form_); }

 private:
  Dialog_Session& Notify(int control) {
    if (!form_.Reacts_To(control)) return *this;
    Store_Form(controls, form_);
    form_.Notify(control);
    controls = Show_Form(form_);
    return *this;
  }

  Dialog_Form& form_;
};

}  // namespace meltora::testing
