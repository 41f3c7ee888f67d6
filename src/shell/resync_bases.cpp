// The study brought in line with the reopened bases.
#include "engine/preselection.h"
#include "project/project_model.h"
#include "shell/main_win.h"
#include "platform/encoding.h"
#include "platform/user_interface.h"
#include "text/name_list.h"
#include "text/string_edit.h"

namespace meltora {
namespace {

// flags[i]: name i of the base is one the study selects (any case).
void Select_In(const Name_List& base_names, const Name_List& selected, Vect_Bool& flags) {
  flags.SetCount(base_names.GetCount());
  for (int i = 1; i <= base_names.GetCount(); ++i) {
    flags.Put(i, selected.Find_Name(base_names.Get(i), true) > 0);
  }
}

// The names of before that after lacks, as a list for a message.
std::string Dropped_Names(const Name_List& before, const Name_List& after) {
  std::string list;
  for (int i = 1; i <= before.GetCount(); ++i) {
    if (after.Find_Name(before.Get(i), true) > 0) continue;
    list += (list.empty() ? "" : ", ") + Trimmed(before.Get(i));
  }
  return list;
}

}  // namespace

void Main_Win::Resync_Bases() {
  // Without all the bases the rebuild would drop the materials of a missing one.
  if (project_data_ == nullptr || !Bases_Ok()) return;
  Project_Model& model = *project_data_;
  const Name_List& scrap = *bases_.Names(Base_Kind::Scrap);
  const Name_List& pig = *bases_.Names(Base_Kind::Pig);
  const Name_List& additions = *bases_.Names(Base_Kind::Addition);
  Name_List before;
  before.Assign(model.Sel_Names());
  Vect_Bool scrap_flags, pig_flags, addition_flags;
  Select_In(scrap, model.Sel_Names(), scrap_flags);
  Select_In(pig, model.Sel_Names(), pig_flags);
  Select_In(additions, model.Sel_Names(), addition_flags);
  UpdatePreselection(model, {scrap, scrap_flags}, {pig, pig_flags}, {additions, addition_flags},
                     bases_.Thermo());
  Update_Project_Text();
  const std::string dropped = Dropped_Names(before, model.Sel_Names());
  UI().Message_Box(Ansi("Etude mise à jour selon les bases"),
                   Ansi("L'étude ") + config_.Data_File_Name + Ansi(" suit les bases ; ") +
                       (dropped.empty() ? Ansi("aucune matière retirée.")
                                        : Ansi("matières retirées : ") + dropped + "."),
                   Msg_Buttons::Ok, Msg_Icon::Information);
  Show_Text(project_text_.get(), config_.Data_File_Name);
  Data_Shown = true;
  Modified = true;
  Bed_Done = Pivot_Done = false;
}

}  // namespace meltora
