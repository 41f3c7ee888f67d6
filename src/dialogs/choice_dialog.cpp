/*
 * Fills a form from the name list, runs it modally and hands the chosen item's 1-based number back
 * through the caller's variable.
 */
#include "dialogs/choice_dialog.h"

#include <algorithm>

#include "platform/user_interface.h"
#include "text/name_list.h"

namespace meltora {

Choice_Dialog::Choice_Dialog(std::string resource_name, const Name_List& items, int shown,
                             int& result)
    : resource_name_(std::move(resource_name)), items_(items), shown_(shown), result_(result) {}

int Choice_Dialog::Execute() {
  Choice_Form form;
  form.resource_name = resource_name_;
  // Asking for 8 items of a list of 5 shows 5, and a negative number shows none.
  const int shown = std::clamp(shown_, 0, items_.GetCount());
  for (int j = 1; j <= shown; ++j) form.items.push_back(items_.Get(j));
  form.chosen = result_;
  if (UI().Run_Choice(form) != kId_Ok) return kId_Cancel;
  result_ = form.chosen >= 1 && form.chosen <= shown ? form.chosen : 0;
  return kId_Ok;
}

}  // namespace meltora
