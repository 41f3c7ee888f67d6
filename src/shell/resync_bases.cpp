// The study brought in line with the reopened bases.
#include "engine/preselection.h"
#include "project/project_model.h"
#include "shell/main_win.h"
#include "text/name_list.h"

namespace meltora {
namespace {

// flags[i]: name i of the base is one the study selects (any case).
void Select_In(const Name_List& base_names, const Name_List& selected, Vect_Bool& flags) {
  flags.SetCount(base_names.GetCount());
  for (int i = 1; i <= base_names.GetCount(); ++i) {
    flags.Put(i, selected.Find_Name(base_names.Get(i), true) > 0);
  }
}

}  // namespace

void Main_Win::Resync_Bases() {
  // Without all the bases the rebuild would drop the materials of a missing one.
  if (project_data_ == nullptr || !Bases_Ok()) return;
  Project_Model& model = *project_data_;
  const Name_List& scrap = *bases_.Names(Base_Kind::Scrap);
  const Name_List& pig = *bases_.Names(Base_Kind::Pig);
  const Name_List& additions = *bases_.Names(Base_Kind::Addition);
  Vect_Bool scrap_flags, pig_flags, addition_flags;
  Select_In(scrap, model.Sel_Names(), scrap_flags);
  Select_In(pig, model.Sel_Names(), pig_flags);
  Select_In(additions, model.Sel_Names(), addition_flags);
  UpdatePreselection(model, {scrap, scrap_flags}, {pig, pig_flags}, {additions, addition_flags},
                     bases_.Thermo());
  Update_Project_Text();
  Show_Text(project_text_.get(), config_.Data_File_Name);
  Data_Shown = true;
  Modified = true;
  Bed_Done = Pivot_Done = false;
}

}  // namespace meltora
