/*
 * Edits a two-row matrix of yields one column at a time. The working copy holds all the edits, and
 * current_ says which column the two value fields belong to, so the fields must be stored before
 * current_ moves. Prepare comes before Execute, and a last Store_Material before the working copy
 * is taken.
 */
#include "dialogs/yield_dialog.h"

#include "dialogs/commit_data.h"
#include "project/project_model.h"
#include "project/project_writer.h"
#include "shell/main_win.h"
#include "text/name_list.h"

namespace meltora {
namespace {

constexpr int kEdits = 8;
constexpr int kEditLen = 50;
constexpr int kNameField = 3;
// The field of each row of the matrix: 105 silicon, 107 manganese.
constexpr int kYieldFields[] = {5, 7};
// Four decimals, as the study file holds them, so that showing a yield never rounds it.
constexpr int kYieldWidth = 6;
constexpr int kYieldDecimals = 4;
constexpr int kList = 1;

}  // namespace

Yield_Dialog::Yield_Dialog(const Name_List& names, const Mat_Reel& yields)
    : Data_Dialog("RDFonte"), names_(names) {
  // The yields are copied, so edits stay out of the model if the dialog is cancelled; the names
  // are only referenced.
  working_.Assign(yields);
  Set_Edits(kEdits, kEditLen);
  Set_Lists(1);
}

std::unique_ptr<Transfer_Rec> Yield_Dialog::Prepare() {
  auto rec = Make_Transfer();
  rec->Set_Edit_Text(1, "SELECTION MATIERE");
  rec->Set_Edit_Text(2, "RENDEMENTS FONTE MATIERE SELECTIONNEE");
  rec->Set_Edit_Text(4, "Rendement SILICIUM");
  rec->Set_Edit_Text(6, "Rendement MANGANESE");
  rec->Set_Edit_Text(8, "Attention ! Respectez :  0 < Valeur saisie < 1  !");
  // The single flag selects item 1; Set_List leaves the items beyond it unselected.
  rec->Set_List(kList, names_, Vect_Bool{true});
  Show_Material();
  return rec;
}

int Yield_Dialog::Selected() const {
  Vect_Bool flags;
  Transfer()->Get_List_Sel(kList, flags);
  for (int j = 1; j <= flags.GetCount(); ++j) {
    if (flags.Get(j)) return j;
  }
  return 1;
}

void Yield_Dialog::Show_Material() {
  Transfer_Rec& rec = *Transfer();
  current_ = Selected();
  // Rewrites all the flags so that they agree with current_, also when nothing was selected and
  // Selected fell back to 1.
  for (int j = 1; j <= List_Item_Count(kList); ++j) Store_List_Selected(kList, j, j == current_);
  rec.Set_Edit_Text(kNameField, names_.Get(current_));
  for (int row = 1; row <= 2; ++row) {
    // The matrix may have fewer rows or columns than the dialog can show; such a yield gets an
    // empty field, and Store_Material skips it.
    const bool known = row <= working_.GetRows() && current_ <= working_.GetCols();
    const int field = kYieldFields[row - 1];
    if (known) {
      rec.Set_Edit_Real(field, kYieldWidth, kYieldDecimals, working_.Get(row, current_));
    } else {
      rec.Set_Edit_Text(field, "");
    }
  }
}

void Yield_Dialog::Store_Material() {
  const Transfer_Rec& rec = *Transfer();
  for (int row = 1; row <= 2; ++row) {
    if (row > working_.GetRows() || current_ > working_.GetCols()) continue;
    // Starts from the working value, which is what gets put back when the field does not parse.
    double yield = working_.Get(row, current_);
    rec.Get_Edit_Real(kYieldFields[row - 1], yield);
    working_.Put(row, current_, yield);
  }
}

bool Yield_Dialog::Reacts_To(int control) const {
  return control == List_Control(kList);
}

void Yield_Dialog::Notify(int control) {
  // Choosing the line already shown changes nothing, so its fields keep the text as typed.
  if (control != List_Control(kList) || Selected() == current_) return;
  // The order matters: storing writes to the column in current_, which Show_Material then moves to
  // the new selection.
  Store_Material();
  Show_Material();
}

void Cmd_Yields(Main_Win& win) {
  Project_Model* model = win.Project_Data();
  if (model == nullptr) return;
  Begin_Acquisition(win, "5 -");
  // What the next rewrite of the study would give it, so the dialog shows what the file holds.
  if (!model->Has_Yields()) Set_Default_Yields(*model, win.Sources().thermo);
  Yield_Dialog dialog(model->Yield_Names(), model->Yield_Matrix());
  auto rec = dialog.Prepare();
  if (dialog.Execute() != kId_Ok) return;
  // Notify stores a line only when the user leaves it, so the line still shown at acceptance has
  // to be stored here or its edits would be lost.
  dialog.Store_Material();
  model->Yield_Matrix().Assign(dialog.Working());
  Commit_Data(win);
}

}  // namespace meltora
