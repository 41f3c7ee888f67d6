/*
 * Fills the dialog from the window's stored choices and, once it is accepted, writes the boxes
 * back before printing, so the choices are kept even when there is no printer.
 */
#include "dialogs/print_files.h"

#include "dialogs/data_dialog.h"
#include "platform/paths.h"
#include "shell/main_win.h"
#include "shell/print_files.h"

namespace meltora {

void Print_Files(Main_Win& win, int set) {
  const Config_Data& config = win.Config();
  Data_Dialog dialog("A_Imprimer");
  dialog.Set_Edits(3, 50);
  dialog.Set_Checks(4);
  auto rec = dialog.Make_Transfer();
  rec->Set_Edit_Text(1, Path_Text(Last_Component(config.Data_File_Name)));
  rec->Set_Edit_Text(2, Path_Text(Last_Component(config.Bed_Result_Name)));
  rec->Set_Edit_Text(3, Path_Text(Last_Component(config.Pivot_Result_Name)));
  // With set 3, boxes 1 to 3 stand for Print_Choices 4 to 6; box 4 is one flag that both sets
  // share.
  for (int k = 1; k <= 3; ++k) rec->Set_Check(k, win.Print_Choices.Get(set + k));
  rec->Set_Check(4, win.Print_Charts);
  if (dialog.Execute() != kId_Ok) return;
  for (int k = 1; k <= 3; ++k) win.Print_Choices.Put(set + k, rec->Get_Check(k));
  win.Print_Charts = rec->Get_Check(4);
  if (win.Printer != nullptr) Print_Chosen_Files(win, *win.Printer, set);
}

}  // namespace meltora
