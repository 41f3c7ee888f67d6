/*
 * Lets the user choose the materials of the study from the three bases, one list per base, and
 * rebuilds the study's selection from the choice. The names, the flags and the dialog's lists run
 * in parallel in the order of kKinds, which is also the order given to UpdatePreselection.
 */
#include "dialogs/preselection_dialog.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "dialogs/commit_data.h"
#include "dialogs/data_dialog.h"
#include "engine/preselection.h"
#include "platform/encoding.h"
#include "platform/user_interface.h"
#include "project/project_model.h"
#include "shell/main_win.h"
#include "text/name_list.h"

namespace meltora {
namespace {

constexpr int kEditLen = 40;
constexpr std::array<Base_Kind, 3> kKinds = {Base_Kind::Scrap, Base_Kind::Pig, Base_Kind::Addition};
constexpr std::array<const char*, 3> kTitles = {"  FERRAILLES", "  FONTES", "  AUTRES MATIERES"};

// The name of the reference material, when the selection holds it.
std::optional<std::string> Reference_Name(const Project_Model& model) {
  const int ref = model.Ref_Index();
  if (ref < 1 || ref > model.Sel_Names().GetCount()) return std::nullopt;
  // Returned as a string of its own, so it survives the rebuild of Sel_Names.
  return model.Sel_Names().Get(ref);
}

}  // namespace

void Cmd_Preselection(Main_Win& win) {
  if (win.Project_Data() == nullptr) return;
  Begin_Acquisition(win, "2 -");
  // Without every base the rebuild would drop the materials of a missing one.
  if (!win.Bases_Ok()) {
    UI().Message_Box(Ansi("Erreur : Pré-sélection matières"),
                     Ansi("Les bases de matières ne sont pas chargées"), Msg_Buttons::Ok,
                     Msg_Icon::Stop);
    return;
  }
  Project_Model& model = *win.Project_Data();
  // Must be taken before the rebuild, since a material's index may change when others enter or
  // leave the selection.
  const std::optional<std::string> reference = Reference_Name(model);
  std::array<const Name_List*, 3> names{};
  std::array<std::unique_ptr<Vect_Bool>, 3> flags;
  Data_Dialog dialog(kPreselectionResource);
  dialog.Set_Edits(3, kEditLen);
  dialog.Set_Lists(3);
  auto rec = dialog.Make_Transfer();
  for (int k = 1; k <= 3; ++k) {
    const auto b = static_cast<std::size_t>(k - 1);
    names[b] = win.Bases().Names(kKinds[b]);
    // The flags outlive the loop: after OK they receive the user's choice and go to the rebuild.
    flags[b] = names[b]->Member_Flags(&model.Sel_Names(), true);
    rec->Set_Edit_Text(k, kTitles[b]);
    rec->Set_List(k, *names[b], *flags[b]);
  }
  if (dialog.Execute() != kId_Ok) return;

  for (int k = 1; k <= 3; ++k) rec->Get_List_Sel(k, *flags[static_cast<std::size_t>(k - 1)]);
  UpdatePreselection(model, {*names[0], *flags[0]}, {*names[1], *flags[1]}, {*names[2], *flags[2]},
                     win.Bases().Thermo());
  if (reference) {
    const int ref = model.Sel_Names().Find_Name(*reference, false);
    // A reference that moved from 5 to 3 gets index 3; one that was deselected is not found, and
    // the first material takes its place.
    model.Set_Ref_Index(ref < 1 ? 1 : ref);
  }
  Commit_Data(win);
}

}  // namespace meltora
