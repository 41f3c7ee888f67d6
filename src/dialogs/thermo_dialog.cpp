#include "dialogs/thermo_dialog.h"

#include "dialogs/commit_data.h"
#include "dialogs/data_dialog.h"
#include "project/project_model.h"
#include "shell/main_win.h"

namespace meltora {
namespace {

constexpr int kFields = 10;
constexpr int kTemperatures = 5;
constexpr int kBasicityField = 9;
constexpr int kSlagField = 10;
constexpr int kSlagCheck = 1;
constexpr double kSlagFactor = 1000.0;
constexpr double kNotSet = -1.0;

// Fields 106 to 108 show Comb_Data 1 to 3: the combustion index in %, the oxygen in Nm3 per
// tonne, the wall losses × 1000.
double Comb_Shown(int k, double x) {
  return k == 1 ? x * 100.0 : k == 2 ? x * 1000.0 / kOxygenDensity : x * 1000.0;
}
double Comb_Stored(int k, double shown) {
  return k == 1 ? shown / 100.0 : k == 2 ? kOxygenDensity * shown / 1000.0 : shown / 1000.0;
}

void Fill(const Project_Model& model, Transfer_Rec& rec) {
  for (int k = 1; k <= kTemperatures; ++k) rec.Set_Edit_Real(k, 10, 0, model.Temp_Data().Get(k));
  for (int k = 1; k <= 3; ++k) {
    rec.Set_Edit_Real(kTemperatures + k, 10, 0, Comb_Shown(k, model.Comb_Data().Get(k)));
  }
  rec.Set_Edit_Real(kBasicityField, 10, 2, model.Quality_Data().Get(1));
  const double slag = model.Quality_Data().Get(2);
  rec.Set_Check(kSlagCheck, slag > 0);
  rec.Set_Edit_Real(kSlagField, 10, 2, slag > 0 ? slag * kSlagFactor : 0.0);
}

// The minimum slag quantity: the field when the box is checked and the field is above 0; the
// previous value when the box is checked, the field is not a number and that value was set;
// otherwise not set.
double Slag_Read(const Transfer_Rec& rec, double previous) {
  if (!rec.Get_Check(kSlagCheck)) return kNotSet;
  double typed = 0.0;
  if (!rec.Get_Edit_Real(kSlagField, typed)) return previous > 0 ? previous : kNotSet;
  return typed > 0 ? typed / kSlagFactor : kNotSet;
}

void Read(const Transfer_Rec& rec, Project_Model& model) {
  for (int k = 1; k <= kTemperatures; ++k) {
    double t = 0.0;
    if (rec.Get_Edit_Real(k, t)) model.Temp_Data().Put(k, t);
  }
  for (int k = 1; k <= 3; ++k) {
    double shown = 0.0;
    if (rec.Get_Edit_Real(kTemperatures + k, shown)) {
      model.Comb_Data().Put(k, Comb_Stored(k, shown));
    }
  }
  Vect_Reel& quality = model.Quality_Data();
  double basicity = quality.Get(1);
  rec.Get_Edit_Real(kBasicityField, basicity);
  quality.Put(1, basicity);
  quality.Put(2, Slag_Read(rec, quality.Get(2)));
}

}  // namespace

void Cmd_Thermo_Params(Main_Win& win) {
  Project_Model* model = win.Project_Data();
  if (model == nullptr) return;
  Begin_Acquisition(win, "4 -");
  Data_Dialog dialog("D_Thermo");
  dialog.Set_Edits(kFields, 10);
  dialog.Set_Checks(1);
  auto rec = dialog.Make_Transfer();
  Fill(*model, *rec);
  if (dialog.Execute() != kId_Ok) return;
  Read(*rec, *model);
  Commit_Data(win);
}

}  // namespace meltora
