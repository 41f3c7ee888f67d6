/*
 * Passes three model values through a dialog and, once it is accepted, derives the gas costs from
 * them before committing the study.
 */
#include "dialogs/valuation_dialog.h"

#include "dialogs/commit_data.h"
#include "dialogs/data_dialog.h"
#include "project/project_model.h"
#include "shell/main_win.h"

namespace meltora {

void Cmd_Valuation(Main_Win& win) {
  Project_Model* model = win.Project_Data();
  if (model == nullptr) return;
  Begin_Acquisition(win, "3 -");
  Data_Dialog dialog("V_Gaz_Vent");
  dialog.Set_Edits(3, 10);
  auto rec = dialog.Make_Transfer();
  Vect_Reel& valor = model->Valor_Data();
  for (int k = 1; k <= 3; ++k) rec->Set_Edit_Real(k, 10, 2, valor.Get(k));
  if (dialog.Execute() != kId_Ok) return;
  for (int k = 1; k <= 3; ++k) {
    // Preloaded with the stored value, so a field that is not a number writes that value back.
    double value = valor.Get(k);
    rec->Get_Edit_Real(k, value);
    valor.Put(k, value);
  }
  model->Compute_Gas_Costs();
  Commit_Data(win);
}

}  // namespace meltora
