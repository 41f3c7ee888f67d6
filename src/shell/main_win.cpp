/*
 * Holds the state of the main window and keeps its flags, menu states, caption and shown text in
 * step with one another. Construction reads the configuration and opens the bases; the file
 * commands then load a study, and the enable and disable methods translate that into available
 * commands. A computation runs through one common sequence that checks, saves, names the results,
 * computes and shows them. Shown text is borrowed from the lists the window owns, so a list that
 * is freed must also stop being shown.
 */
#include "shell/main_win.h"

#include <algorithm>

#include "platform/config_folders.h"
#include "platform/encoding.h"
#include "platform/file_services.h"
#include "platform/paths.h"
#include "platform/user_interface.h"
#include "project/project_model.h"
#include "shell/result_names.h"
#include "thermo/compile_thermo.h"

namespace meltora {

Main_Win::Main_Win(Obj_Factory& factory, std::string config_path)
    : factory_(factory),
      config_path_(config_path.empty() ? kDefaultConfigName : std::move(config_path)),
      bases_(factory) {
  config_found_ = Rd_Config(config_path_, config_);
  if (!config_found_) {
    // Without a configuration there are no bases to open: only this is said.
    UI().Message_Box("Pb initialisation",
                     "Fichier de configuration introuvable : " + Absolute_Path(config_path_),
                     Msg_Buttons::Ok, Msg_Icon::None);
    return;
  }
  // Must precede the opening of the bases, which takes its settings from the same configuration.
  Anchor_Folders(config_, config_path_);
  bases_.Ouvre_Bases(config_, Data_Menus_On);
}

// The order is spelled out because members left to themselves are destroyed in reverse order of
// declaration, which would free the texts before the bases.
Main_Win::~Main_Win() {
  bases_.Release();
  bed_text_.reset();
  pivot_text_.reset();
  project_text_.reset();
  Free_Project(project_data_);
}

void Main_Win::Setup_Window() {
  Init_Display_Font(Font, config_);
  const auto scrap = Dos_Date_Time(Base_Path(config_, config_.Scrap_File));
  const auto workbook = Dos_Date_Time(Base_Path(config_, config_.Excel_Workbook));
  // Both dates must exist: if either file is missing, no refresh is started.
  if (scrap && workbook && *workbook > *scrap) Cmd_Refresh();
}

void Main_Win::Set_Command(int id, bool enabled) { UI().Set_Command_Enabled(id, enabled); }

void Main_Win::Set_Data_Commands(bool enabled) {
  // The loops rely on consecutive ids: this one covers 103 to 107, which leaves New and Open (101
  // and 102) available without a study.
  for (int id = cmd::kClose; id <= cmd::kShowData; ++id) Set_Command(id, enabled);
  Set_Command(cmd::kReference, enabled);
  for (int id = cmd::kFirstAcquisition; id <= cmd::kLastAcquisition; ++id) {
    Set_Command(id, enabled);
  }
}

void Main_Win::Enable_Data_Menus() {
  // When the menus are already on, nothing below runs, and Limits_Ok keeps its value.
  if (Data_Menus_On) return;
  Data_Menus_On = true;
  Limits_Ok = true;
  Set_Data_Commands(true);
  // Together with the two flags just set, these tests amount to Computing_Enabled().
  if (Data_Open && Bases_Ok()) Set_Computing_Commands(true);
}

void Main_Win::Disable_Data_Menus() {
  if (Data_Menus_On) {
    Data_Menus_On = false;
    Set_Data_Commands(false);
    Set_Computing_Commands(false);
  }
  // Cleared even when the menus were already off, as after an opening whose model could not be
  // read: the name is set by then but the menus are not.
  config_.Data_File_Name.clear();
}

void Main_Win::Set_Limits_Ok(bool ok) {
  Limits_Ok = ok;
  // True alone does not enable the commands: the menus, the open study and the bases must allow it
  // as well.
  Set_Computing_Commands(Computing_Enabled());
}

void Main_Win::Enable_Result_Print() {
  if (Print_Menu_On) return;
  Print_Menu_On = true;
  Set_Command(cmd::kPrintResults, true);
}

void Main_Win::Disable_Result_Print() {
  if (Print_Menu_On) {
    Print_Menu_On = false;
    Set_Command(cmd::kPrintResults, false);
  }
  // The names go even when printing was already off, so that no results name outlives the study it
  // was made for.
  config_.Bed_Result_Name.clear();
  config_.Pivot_Result_Name.clear();
}

// The text is not copied; it must stay alive until another one is shown. An absent file_name
// leaves the caption alone, while an empty one still sets it.
void Main_Win::Show_Text(const Line_List* text, const std::optional<std::string>& file_name) {
  if (file_name) {
    const std::string component = Path_Text(Last_Component(*file_name));
    caption_ = kProgramTitle;
    if (component.size() > 1) caption_ += " - [ " + component + " ]";
  }
  Shown_Text = text;
  Text_Max_Col = 0;
  Text_Lines = 0;
  if (text != nullptr) {
    std::size_t widest = 0;
    for (std::int32_t n = 1; n <= text->GetCount(); ++n) {
      widest = std::max(widest, text->Line_Text(n).size());
    }
    // The last column counts from 0, so a longest line of 80 characters gives 79, and a text
    // without characters gives -1.
    Text_Max_Col = static_cast<int>(widest) - 1;
    Text_Lines = static_cast<int>(text->GetCount());
  }
  if (file_name) UI().Set_Caption(caption_);
  // Sent last, when the text, its measures and the caption already agree.
  UI().Shown_Text_Changed(file_name.has_value());
}

bool Main_Win::Can_Close() {
  if (!Modified) return true;
  const Msg_Answer answer = UI().Message_Box(
      Ansi("Le fichier ") + Path_Text(config_.Data_File_Name) + Ansi(" a changé"),
      "Voulez-vous enregistrer les changements ?", Msg_Buttons::Yes_No_Cancel, Msg_Icon::Question);
  if (answer == Msg_Answer::Cancel) return false;
  if (answer == Msg_Answer::Yes) {
    // Cmd_Save returns nothing, and for an untitled study its file choice can be cancelled, so the
    // result is read from Modified.
    Cmd_Save();
    // A study that could not be saved is not given up.
    return !Modified;
  }
  return true;
}

void Main_Win::Ensure_Data_Shown() {
  if (Data_Shown) return;
  Show_Text(project_text_.get(), config_.Data_File_Name);
  Data_Shown = true;
}

// The order matters: the check and the question come first because they can end the command before
// anything is saved or renamed, and the save precedes the computation.
Command_End Main_Win::Run_Computing_Command(bool optimal_bed,
                                            const std::function<bool()>& compute) {
  if (!Study_Fit_For_Computing()) return Command_End::Invalid_Study;
  if (!Ask_Bases_Changed()) return Command_End::Cancelled;
  if (Untitled || Modified) Cmd_Save();
  // A computation without results keeps the previous results and their names.
  const std::string bed_name = config_.Bed_Result_Name;
  const std::string pivot_name = config_.Pivot_Result_Name;
  // Both names are made here although only one is used, so both are put back if the command fails.
  Make_Result_Names(config_, Name_Increment, Increment);
  const bool free =
      Results_Name_Free(optimal_bed ? config_.Bed_Result_Name : config_.Pivot_Result_Name);
  // The short circuit keeps compute from running when its results file would replace an input;
  // free then tells Refused from No_Results.
  if (!free || !compute()) {
    config_.Bed_Result_Name = bed_name;
    config_.Pivot_Result_Name = pivot_name;
    return free ? Command_End::No_Results : Command_End::Refused;
  }
  const std::unique_ptr<Line_List>& text = optimal_bed ? bed_text_ : pivot_text_;
  Show_Text(text.get(), optimal_bed ? config_.Bed_Result_Name : config_.Pivot_Result_Name);
  Data_Shown = false;
  Enable_Result_Print();
  if (optimal_bed) {
    Bed_Done = true;
    // The number advances only after a successful bed, so a failed run uses none up, and pivot
    // values computed before the next bed are named with the same number.
    if (Name_Increment) ++Increment;
  } else {
    Pivot_Done = true;
  }
  return Command_End::Done;
}

bool Main_Win::Results_Name_Free(const std::string& result_name) {
  // Input_Replaced_By gives the input file that the results would overwrite, or nothing when there
  // is none.
  const auto input = Input_Replaced_By(config_, config_path_, result_name);
  if (!input) return true;
  UI().Message_Box("Erreur",
                   Ansi("Le fichier de résultats ") + Path_Text(result_name) +
                       Ansi(" serait écrit sur le fichier d'entrée ") + Path_Text(*input) +
                       Ansi(" : rien n'est calculé."),
                   Msg_Buttons::Ok, Msg_Icon::Stop);
  return false;
}

Base_Names Main_Win::Names_Of_Bases() const {
  // The values are matched by position, so this order has to follow that of the members of
  // Base_Names.
  return {bases_.Names(Base_Kind::Scrap), bases_.Names(Base_Kind::Pig),
          bases_.Names(Base_Kind::Addition)};
}

Writer_Sources Main_Win::Sources() const {
  Writer_Sources sources;
  sources.bases = Names_Of_Bases();
  if (bases_.Thermo().Bound()) {
    // These are addresses inside bases_, so the result must be used before the bases are released
    // or reopened. Without bound thermo data the member keeps its default.
    sources.thermo = {&bases_.Thermo().Class_Yield_Iron(), &bases_.Thermo().Elt_Names()};
  }
  return sources;
}

}  // namespace meltora
