/*
 * Lets the user pick one material and, on acceptance, stores its index, refreshes the displayed
 * text and flags the study as modified and its pivot as not done.
 */
#include "dialogs/reference_dialog.h"

#include <optional>

#include "dialogs/choice_dialog.h"
#include "dialogs/commit_data.h"
#include "platform/dialog_form.h"
#include "project/project_model.h"
#include "shell/main_win.h"

namespace meltora {

void Cmd_Reference(Main_Win& win) {
  Project_Model* model = win.Project_Data();
  if (model == nullptr) return;
  Begin_Acquisition(win, "2 -");
  const Vect_Ent& counts = model->Cat_Counts();
  // A local copy, so cancelling the dialog leaves the model's index as it was.
  int chosen = model->Ref_Index();
  Choice_Dialog dialog("MReference", model->Sel_Names(), counts.Get(1) + counts.Get(2), chosen);
  if (dialog.Execute() != kId_Ok) return;
  model->Set_Ref_Index(chosen);
  win.Update_Project_Text();
  win.Show_Text(win.Project_Text(), std::nullopt);
  win.Modified = true;
  win.Pivot_Done = false;
}

}  // namespace meltora
