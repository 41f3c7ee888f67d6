/*
 * Edits the general figures and the returns of the study through one table that ties each field to
 * a vector, an element and a display factor. Showing and reading walk the same table, so a typed
 * value goes back to the element it came from. Nothing is read back on Cancel.
 */
#include "dialogs/general_data_dialog.h"

#include <iterator>

#include "dialogs/commit_data.h"
#include "dialogs/data_dialog.h"
#include "dialogs/scaled_fields.h"
#include "project/project_model.h"
#include "shell/main_win.h"

namespace meltora {
namespace {

constexpr int kWidth = 10;

struct Field {
  int edit;
  bool returns;  // Return_Data, else Gen_Data
  int index;
  double factor;
  int decimals;
};

constexpr Field kFields[] = {
    {1, false, 1, 1.0, 3},  {2, false, 7, 1.0, 0},  {3, false, 8, 1.0, 0}, {4, true, 1, 100.0, 2},
    {5, true, 2, 100.0, 2}, {6, true, 3, 100.0, 2}, {7, true, 4, 1.0, 2},
};

Vect_Reel& Vector_Of(Project_Model& model, const Field& f) {
  return f.returns ? model.Return_Data() : model.Gen_Data();
}

}  // namespace

void Cmd_General_Data(Main_Win& win) {
  if (win.Project_Data() == nullptr) return;
  Begin_Acquisition(win, "1 -");
  Project_Model& model = *win.Project_Data();
  Data_Dialog dialog(kGeneralDataResource);
  // The count comes from the table, so a new row there also brings its edit into the record.
  dialog.Set_Edits(static_cast<int>(std::size(kFields)), kWidth);
  auto rec = dialog.Make_Transfer();
  for (const Field& f : kFields) {
    Show_Scaled(*rec, f.edit, kWidth, f.decimals, Vector_Of(model, f).Get(f.index), f.factor);
  }
  if (dialog.Execute() != kId_Ok) return;
  for (const Field& f : kFields) {
    // Writes straight into the model's element, which is why it waits for OK.
    Read_Scaled(*rec, f.edit, *Vector_Of(model, f).ElementPtr(f.index), f.factor);
  }
  // The annual limits of the materials are shares of the annual production.
  model.Compute_Bounds();
  Commit_Data(win);
}

}  // namespace meltora
