/*
 * Edits the iron's targets, the optional limits and the constraint rows in one dialog, with the
 * figures taken from the model and the rows from the study text. On OK the figures go into the
 * model, the text is updated, the rows are written into it and the model is read again from the
 * text. The order matters: reading the model again before the text update would lose the typed
 * figures.
 */
#include "dialogs/iron_quality_dialog.h"

#include <optional>

#include "dialogs/commit_data.h"
#include "dialogs/constraint_rows.h"
#include "dialogs/data_dialog.h"
#include "dialogs/scaled_fields.h"
#include "project/project_model.h"
#include "shell/main_win.h"

namespace meltora {
namespace {

// Edits 1 and 2 are the targets, 3 to 5 and 21 to 22 the limits, and 6 to 20 the five rows of
// three texts.
constexpr int kEdits = 22;
constexpr int kEditLen = 30;
// Boxes 1 to 3 and 9 to 10 belong to the limits, 4 to 8 to the rows.
constexpr int kChecks = 10;
constexpr double kPercent = 100.0;

// An optional limit of Gen_Data with its box and field.
struct Limit {
  int check;
  int edit;
  int gen_index;
  int width;
  int decimals;
};
constexpr Limit kLimits[] = {
    {1, 3, 4, 6, 3},  {2, 4, 5, 6, 3},   {3, 5, 6, 6, 3},  // manganese, tin, trace elements
    {9, 21, 2, 5, 0}, {10, 22, 3, 5, 0},                   // scrap share, maximum and minimum
};

// Row r (from 1): box 3 + r, fields 3 + 3r (lower), 4 + 3r (expression), 5 + 3r (upper).
int Row_Check(int r) {
  return 3 + r;
}
// Row 1 starts at edit 6 and row 5 at 18, whose last text, edit 20, ends just before the scrap
// limits.
int Row_Edit(int r) {
  return 3 + 3 * r;
}

void Show_Rows(const Constraint_Rows& rows, Transfer_Rec& rec) {
  for (int r = 1; r <= kConstraintRows; ++r) {
    const Constraint_Row& row = rows[static_cast<std::size_t>(r - 1)];
    rec.Set_Check(Row_Check(r), row.checked);
    rec.Set_Edit_Text(Row_Edit(r), row.texts.lower);
    rec.Set_Edit_Text(Row_Edit(r) + 1, row.texts.expression);
    rec.Set_Edit_Text(Row_Edit(r) + 2, row.texts.upper);
  }
}

// Unchecked rows are returned with their texts too; Write_Constraint_Rows leaves them out, so
// unchecking a row removes its line from the study.
Constraint_Rows Read_Rows(const Transfer_Rec& rec) {
  Constraint_Rows rows;
  for (int r = 1; r <= kConstraintRows; ++r) {
    rows[static_cast<std::size_t>(r - 1)] = {
        rec.Get_Check(Row_Check(r)),
        {rec.Get_Edit_Text(Row_Edit(r)), rec.Get_Edit_Text(Row_Edit(r) + 1),
         rec.Get_Edit_Text(Row_Edit(r) + 2)}};
  }
  return rows;
}

}  // namespace

void Cmd_Iron_Quality(Main_Win& win) {
  if (win.Project_Data() == nullptr || win.Project_Text() == nullptr) return;
  Begin_Acquisition(win, "$_RG", 2);
  Project_Model& model = *win.Project_Data();
  Vect_Reel& quality = model.Quality_Data();
  Vect_Reel& gen = model.Gen_Data();
  Data_Dialog dialog(kIronQualityResource);
  dialog.Set_Edits(kEdits, kEditLen);
  dialog.Set_Checks(kChecks);
  auto rec = dialog.Make_Transfer();
  Show_Scaled(*rec, 1, 6, 3, quality.Get(4), kPercent);
  Show_Scaled(*rec, 2, 6, 3, quality.Get(5), kPercent);
  for (const Limit& l : kLimits) {
    Show_Optional(*rec, l.check, l.edit, l.width, l.decimals, gen.Get(l.gen_index), kPercent);
  }
  Show_Rows(Read_Constraint_Rows(*win.Project_Text()), *rec);
  if (dialog.Execute() != kId_Ok) return;

  Read_Scaled(*rec, 1, *quality.ElementPtr(4), kPercent);
  Read_Scaled(*rec, 2, *quality.ElementPtr(5), kPercent);
  // Element 3 has no field of its own: it takes the value just read into element 4.
  quality.Put(3, quality.Get(4));
  model.Set_Targets(quality.Get(3), quality.Get(5));
  for (const Limit& l : kLimits) {
    Read_Optional(*rec, l.check, l.edit, *gen.ElementPtr(l.gen_index), kPercent);
  }
  win.Update_Project_Text();
  // The constraint lines are edited in the text, and the model read again from it.
  Write_Constraint_Rows(*win.Project_Text(), Read_Rows(*rec));
  // Nothing below uses model, quality or gen, which were bound before the data is read again.
  win.Reread_Project_Data();
  win.Show_Text(win.Project_Text(), std::nullopt);
  // This command does not end with Commit_Data, so it sets the window's state itself.
  win.Modified = true;
  win.Bed_Done = win.Pivot_Done = false;
}

}  // namespace meltora
