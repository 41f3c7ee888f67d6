// The study brought in line with the reopened bases.
#include "engine/preselection.h"
#include "platform/encoding.h"
#include "platform/user_interface.h"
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

// The selected names that none of the bases holds: the rebuild drops them.
std::string Dropped_Names(const Name_List& selected, const Name_List* bases[3]) {
  std::string dropped;
  for (int i = 1; i <= selected.GetCount(); ++i) {
    bool found = false;
    for (int k = 0; k < 3; ++k) found = found || bases[k]->Find_Name(selected.Get(i), true) > 0;
    if (!found) dropped += "\n  " + selected.Get(i);
  }
  return dropped;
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
  const Name_List* all[3] = {&scrap, &pig, &additions};
  const std::string dropped = Dropped_Names(model.Sel_Names(), all);
  UpdatePreselection(model, {scrap, scrap_flags}, {pig, pig_flags}, {additions, addition_flags},
                     bases_.Thermo());
  Update_Project_Text();
  Show_Text(project_text_.get(), config_.Data_File_Name);
  if (!dropped.empty()) {
    UI().Message_Box(kProgramTitle,
                     Ansi("Les bases ne contiennent plus ces matières : elles sont retirées de "
                          "l'étude.") + dropped,
                     Msg_Buttons::Ok, Msg_Icon::Information);
  }
  Data_Shown = true;
  Modified = true;
  Bed_Done = Pivot_Done = false;
}

}  // namespace meltora
