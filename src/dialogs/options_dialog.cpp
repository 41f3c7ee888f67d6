#include "dialogs/options_dialog.h"

#include "dialogs/data_dialog.h"
#include "shell/main_win.h"

namespace meltora {
namespace {

constexpr int kDetailGroup = 1;
constexpr int kNameGroup = 2;
constexpr int kPlainNames = 1;  // button 401: the data file's name alone

}  // namespace

void Cmd_Options(Main_Win& win) {
  Data_Dialog dialog("Options");
  dialog.Set_Edits(1, 6);
  dialog.Set_Radio_Groups(2);
  dialog.Set_Radio_Size(kDetailGroup, 3);
  dialog.Set_Radio_Size(kNameGroup, 2);
  auto rec = dialog.Make_Transfer();
  rec->Set_Edit_Int(1, win.Increment);
  rec->Set_Radio(kDetailGroup, win.Detail_Level);
  rec->Set_Radio(kNameGroup, win.Name_Increment ? 2 : kPlainNames);
  if (dialog.Execute() != kId_Ok) return;
  rec->Get_Edit_Int(1, win.Increment);
  // No button chosen (a level that was not 1 to 3 when the dialog opened) keeps the level.
  if (const int level = rec->Get_Radio(kDetailGroup); level != 0) {
    win.Detail_Level = static_cast<std::int16_t>(level);
  }
  win.Name_Increment = rec->Get_Radio(kNameGroup) != kPlainNames;
}

}  // namespace meltora
