#pragma once
// The single-choice list dialog: the first items of a name list in list 1001, one of them
// chosen.
#include <string>

namespace meltora {

class Name_List;

class Choice_Dialog {
 public:
  // Shows the first `shown` items (all when the list has fewer) with item `result` selected.
  // items and result stay the caller's and must outlive the dialog.
  Choice_Dialog(std::string resource_name, const Name_List& items, int shown, int& result);

  // The modal run: on OK result becomes the chosen item (0 when none is); on Cancel it is left
  // as it was. kId_Ok or kId_Cancel.
  int Execute();

 private:
  std::string resource_name_;
  const Name_List& items_;
  int shown_;
  int& result_;
};

}  // namespace meltora
