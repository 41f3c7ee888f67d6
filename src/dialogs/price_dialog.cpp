/*
 * Edits the price and four optional limits of the selected materials, one material at a time.
 * Price_Rec holds working copies of the model's vectors; when the list selection changes, Notify
 * stores the fields of the material being left and shows those of the new one. The typed values
 * reach the model only after OK, when the command stores the last material, copies the vectors
 * back, and computes and checks the bounds. Inconsistent limits raise a warning but are still
 * committed, with the result recorded in the window.
 */
#include "dialogs/price_dialog.h"

#include <algorithm>
#include <array>

#include "dialogs/commit_data.h"
#include "engine/preselection.h"
#include "platform/encoding.h"
#include "platform/user_interface.h"
#include "project/project_model.h"
#include "report/category_labels.h"
#include "report/output_template.h"
#include "shell/main_win.h"
#include "text/name_list.h"
#include "thermo/compile_thermo.h"

namespace meltora {
namespace {

constexpr int kEdits = 21;
constexpr int kEditLen = 40;
constexpr int kChecks = 4;
constexpr int kWidth = 8;
constexpr int kDecimals = 1;
constexpr int kPriceEdit = 6;
constexpr int kCategoryEdit = 3;
constexpr int kNameEdit = 4;
constexpr int kWarningNames = 6;
// Below 0, so it fails both tests of Is_Set and can mark a missing minimum or maximum alike.
constexpr double kNotSet = -1.0;

struct Label {
  int edit;
  const char* text;
};
// Edit 7, the price unit, is filled apart.
constexpr Label kLabels[] = {
    {1, "SELECTION MATIERE"},
    {2, "DONNEES MATIERE SELECTIONNEE"},
    {5, "Prix"},
    {8, "Quantité minimale imposée :"},
    {9, "Ratio"},
    {11, "kg / tfl"},
    {12, "Masse annuelle"},
    {14, "kt / an"},
    {15, "Quantité maximale permise"},
    {16, "Ratio"},
    {18, "kg / tfl"},
    {19, "Masse annuelle"},
    {21, "kt / an"},
};

// One limit: its box, its field, its working copy, and whether 0 is a value (the maxima) or
// means no limit (the minima).
struct Limit {
  int check;
  int edit;
  // A pointer to member lets one loop serve all four vectors of a record.
  Vect_Reel Price_Rec::*copy;
  bool zero_is_set;
};
constexpr std::array<Limit, 4> kLimits = {{
    {1, 10, &Price_Rec::Min_Ratio, false},
    {2, 13, &Price_Rec::Min_Mass, false},
    {3, 17, &Price_Rec::Max_Ratio, true},
    {4, 20, &Price_Rec::Max_Mass, true},
}};

// A 0 therefore shows a checked box for a maximum and an unchecked one for a minimum; -1 leaves
// both unchecked.
bool Is_Set(const Limit& l, double value) {
  return l.zero_is_set ? value >= 0.0 : value > 0.0;
}

// Gives the copy exactly n elements, filling with kNotSet where the source is shorter, so that
// positions 1 to n can be read and written later.
void Copy_First(const Vect_Reel& from, int n, Vect_Reel& to) {
  to.SetCount(n);
  for (int i = 1; i <= n; ++i) to.Put(i, from.Get_Or(i, kNotSet));
}

// The first selected item of list 1 (from 1), 0 when none.
int Selected_Item(const Transfer_Rec& rec) {
  const Vect_Bool& flags = *rec.List_Sel[0];
  for (int j = 1; j <= flags.GetCount(); ++j) {
    if (flags.Get(j)) return j;
  }
  return 0;
}

// The first six materials whose maximum is below their minimum, in the warning dialog.
void Warn_Inconsistent(const Name_List& names, const Vect_Ent& wrong) {
  Data_Dialog dialog(kLimitsWarningResource);
  // With nine wrong materials six are shown, with two only two. The length is one more than the
  // name width because it counts one place beyond the characters allowed.
  dialog.Set_Edits(std::min<int>(kWarningNames, wrong.GetCount()), names.GetWidth() + 1);
  auto rec = dialog.Make_Transfer();
  for (int i = 1; i <= dialog.Counts().Edit_Count; ++i)
    rec->Set_Edit_Text(i, names.Get(wrong.Get(i)));
  dialog.Execute();
}

}  // namespace

Price_Rec::Price_Rec(const Dialog_Counts& counts, const Vect_Ent& radio_sizes,
                     const Project_Model& model)
    : Transfer_Rec(counts, radio_sizes) {
  const int n = model.Sel_Names().GetCount();
  Copy_First(model.Price_Data(), n, Price);
  Copy_First(model.Min_Ratio(), n, Min_Ratio);
  Copy_First(model.Max_Ratio(), n, Max_Ratio);
  Copy_First(model.Min_Mass(), n, Min_Mass);
  Copy_First(model.Max_Mass(), n, Max_Mass);
}

Price_Dialog::Price_Dialog(const Project_Model& model, const Category_Labels& labels,
                           const std::string& price_unit)
    : Data_Dialog(kPriceResource), model_(model), labels_(labels) {
  Set_Edits(kEdits, kEditLen);
  Set_Checks(kChecks);
  Set_Lists(1);
  // The counts must be set by now, as the record is built from them. The dialog keeps the record
  // itself, so both last for the whole run.
  rec_ = Make_Transfer<Price_Rec>(model);
  for (const Label& l : kLabels) rec_->Set_Edit_Text(l.edit, Ansi(l.text));
  rec_->Set_Edit_Text(7, price_unit);
  // Marks the first material, which Show_Material then takes as the current one.
  Vect_Bool first{true};
  rec_->Set_List(1, model.Sel_Names(), first);
  Show_Material();
}

void Price_Dialog::Show_Material() {
  const int selected = Selected_Item(*rec_);
  // With nothing selected the first material is shown, so the selection must hold at least one.
  current_ = selected > 0 ? selected : 1;
  Vect_Bool& flags = *rec_->List_Sel[0];
  // Leaves a single item flagged: with 2 and 5 selected, 2 becomes current and 5 is cleared.
  for (int j = 1; j <= flags.GetCount(); ++j) flags.Put(j, j == current_);
  const Vect_Ent& counts = model_.Cat_Counts();
  rec_->Set_Edit_Text(kCategoryEdit,
                      labels_.Get(Material_Category(current_, counts.Get(1), counts.Get(2))));
  rec_->Set_Edit_Text(kNameEdit, model_.Sel_Names().Get(current_));
  rec_->Set_Edit_Real(kPriceEdit, kWidth, kDecimals, rec_->Price.Get_Or(current_, 0.0));
  for (const Limit& l : kLimits) {
    const double value = ((*rec_).*l.copy).Get_Or(current_, kNotSet);
    const bool set = Is_Set(l, value);
    rec_->Set_Check(l.check, set);
    // A limit that is not set shows 0 beside its empty box, not the internal -1.
    rec_->Set_Edit_Real(l.edit, kWidth, kDecimals, set ? value : 0.0);
  }
}

// Saves the fields into the working copies at current_, so it must run before Show_Material moves
// current_ to another material.
void Price_Dialog::Store_Material() {
  if (current_ < 1 || current_ > rec_->Price.GetCount()) return;
  rec_->Get_Edit_Real(kPriceEdit, *rec_->Price.ElementPtr(current_));
  for (const Limit& l : kLimits) {
    double& value = *((*rec_).*l.copy).ElementPtr(current_);
    // Clearing the box removes the limit, whatever its field still holds.
    if (!rec_->Get_Check(l.check)) {
      value = kNotSet;
      continue;
    }
    // A checked limit whose field is not a number keeps its value.
    double typed = 0.0;
    // A typed 0 is stored for a maximum but becomes kNotSet for a minimum, and a negative number
    // becomes kNotSet for both.
    if (rec_->Get_Edit_Real(l.edit, typed)) value = Is_Set(l, typed) ? typed : kNotSet;
  }
}

void Price_Dialog::Notify(int control) {
  // Choosing the current material again changes nothing, so text still being typed is not replaced
  // by the stored values. Clearing the selection counts as a change: the fields are stored and the
  // first material is shown.
  if (control != List_Control(1) || Selected_Item(*rec_) == current_) return;
  Store_Material();
  Show_Material();
}

std::string Price_Unit_Label(Main_Win& win) {
  const Config_Data& config = win.Config();
  const auto words = Read_Unit_Words(win.Factory(), Base_Path(config, config.Result_Template));
  if (!words || (*words)[0].empty()) return "F / f";
  // Joins the first and third words: "A", "B", "C" give "A / C".
  return (*words)[0] + " / " + (*words)[2];
}

void Cmd_Prices_Limits(Main_Win& win) {
  if (win.Project_Data() == nullptr) return;
  Begin_Acquisition(win, "2 -");
  Project_Model& model = *win.Project_Data();
  const Name_List& names = model.Sel_Names();
  // The dialog cannot be built on an empty selection, because it shows material 1 from the start.
  if (names.GetCount() == 0) {
    UI().Message_Box(Ansi("Erreur : Aucune matière sélectionnée"),
                     Ansi("Sélectionnez des matières avec la commande \"Pré-sélection matières\""),
                     Msg_Buttons::Ok, Msg_Icon::None);
    return;
  }
  Price_Dialog dialog(model, win.Labels(), Price_Unit_Label(win));
  if (dialog.Execute() != kId_Ok) return;
  // Notify stores a material only when the selection moves away from it, so the one on screen at
  // OK has still to be stored.
  dialog.Store_Material();

  const Price_Rec& rec = dialog.Rec();
  for (int i = 1; i <= names.GetCount(); ++i) {
    // The working copies were sized to this same count, so Get stays in range for each i.
    model.Price_Data().Put(i, rec.Price.Get(i));
    model.Min_Ratio().Put(i, rec.Min_Ratio.Get(i));
    model.Max_Ratio().Put(i, rec.Max_Ratio.Get(i));
    model.Min_Mass().Put(i, rec.Min_Mass.Get(i));
    model.Max_Mass().Put(i, rec.Max_Mass.Get(i));
  }
  // Follows the copying, so that the bounds, and the check after them, rest on the new limits.
  model.Compute_Bounds();
  std::unique_ptr<Vect_Ent> wrong;
  const bool consistent = CheckBounds(model, wrong);
  if (!consistent) Warn_Inconsistent(names, *wrong);
  win.Set_Limits_Ok(consistent);
  Commit_Data(win);
}

}  // namespace meltora
