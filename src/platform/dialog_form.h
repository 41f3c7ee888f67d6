#pragma once
// What a modal dialog shows and reads back, as the user-interface layer sees it: the controls
// of a dialog template, addressed by number. The dialogs' own classes provide it.
#include <string>
#include <vector>

namespace meltora {

// The results of a modal run.
inline constexpr int kId_Ok = 1;
inline constexpr int kId_Cancel = 2;

// Control numbers in a dialog template (i, k, g from 1).
inline constexpr int Edit_Control(int i) {
  return 100 + i;
}
inline constexpr int Check_Control(int i) {
  return 200 + i;
}
inline constexpr int Radio_Control(int g, int k) {
  return 200 + 100 * g + k;
}
inline constexpr int List_Control(int k) {
  return 1000 + k;
}

// The values of a data dialog. A run shows them in the controls when the dialog opens and, on
// OK, stores the controls' values back; Cancel stores nothing.
class Dialog_Form {
 public:
  virtual ~Dialog_Form() = default;

  virtual const std::string& Resource_Name() const = 0;

  virtual int Edit_Count() const = 0;
  // The most characters an edit field holds.
  virtual int Edit_Limit() const = 0;
  virtual const std::string& Edit_Text(int i) const = 0;
  virtual void Store_Edit_Text(int i, const std::string& text) = 0;

  virtual int Check_Count() const = 0;
  virtual bool Checked(int i) const = 0;
  virtual void Store_Check(int i, bool checked) = 0;

  virtual int Radio_Count() const = 0;
  // The number of buttons of group g.
  virtual int Radio_Size(int g) const = 0;
  // The chosen button of group g, 0 for none.
  virtual int Radio_Choice(int g) const = 0;
  virtual void Store_Radio_Choice(int g, int k) = 0;

  virtual int List_Count() const = 0;
  // The control number of list k.
  virtual int List_Control_Number(int k) const { return List_Control(k); }
  virtual int List_Item_Count(int k) const = 0;
  virtual const std::string& List_Item(int k, int j) const = 0;
  virtual bool List_Selected(int k, int j) const = 0;
  virtual void Store_List_Selected(int k, int j, bool selected) = 0;

  // Whether the dialog reacts while it runs to a control's notification: a list's selection
  // changed, a radio button was clicked, or a button other than OK and Cancel was pressed. Only
  // then are the controls' values stored before Notify and shown again after it, so that Notify can
  // change what the fields show. A dialog that reacts to nothing stores nothing before OK.
  virtual bool Reacts_To(int /*control*/) const { return false; }
  virtual void Notify(int /*control*/) {}
};

// A single-choice list dialog: the items shown in order and the 1-based chosen item (0 for
// none). A run selects `chosen` when it opens and, on OK, stores the selection into it.
struct Choice_Form {
  std::string resource_name;
  std::vector<std::string> items;
  int chosen = 0;
};

}  // namespace meltora
