// The file commands of the main window: new, open, close, save, save as, show.
#include "foundation/open_print.h"
#include "output/print_output.h"
#include "platform/encoding.h"
#include "platform/fatal_file.h"
#include "platform/file_error.h"
#include "platform/file_services.h"
#include "platform/paths.h"
#include "platform/user_interface.h"
#include "project/project_model.h"
#include "project/project_reader.h"
#include "shell/main_win.h"
#include "text/messages.h"
#include "thermo/compile_thermo.h"

namespace meltora {
namespace {

// An unreadable file gives false, not true: only a file that was read and has no bytes counts as
// empty.
bool File_Empty(const std::string& path) {
  const auto bytes = Read_File_Bytes(path);
  return bytes && bytes->empty();
}

}  // namespace

// Clears in one place all that belongs to a study, for closing as well as before a new or opened
// one. It asks nothing, so callers go through Can_Close first. The two Disable calls also empty
// the study name and the results names in the configuration.
void Main_Win::Close_Data() {
  project_text_.reset();
  Free_Project(project_data_);
  bed_text_.reset();
  pivot_text_.reset();
  computed_ = {};
  page_breaks_.Reset();
  Disable_Data_Menus();
  Disable_Result_Print();
  Modified = Untitled = Data_Open = Bed_Done = Pivot_Done = false;
  // Cmd_New sets no encoding itself, so without this reset a new study would be saved in the
  // encoding of the last one opened.
  study_encoding_ = Study_Encoding::Windows_1252;
  // Shown_Text is a plain pointer that may still point to one of the lists freed above, so it is
  // set to null here. The empty name, unlike an absent one, also rebuilds the caption.
  Show_Text(nullptr, std::string());
}

bool Main_Win::Save_Data() {
  const std::string& name = config_.Data_File_Name;
  // An empty name would send the study to the console, not to a file.
  Set_File_Error(0);
  // The tests run left to right: the text must exist and the name must denote a file before
  // Write_Study dereferences the one and opens the other.
  if (project_text_ == nullptr || name.empty() ||
      Print_Output::Destination_Of(name) != Print_Output::Destination::File ||
      !Write_Study(name, *project_text_, study_encoding_)) {
    UI().Message_Box(
        "Erreur",
        Ansi("Ecriture du fichier ") + Path_Text(name) + " impossible" + Reason_Suffix() + ".",
        Msg_Buttons::Ok, Msg_Icon::Stop);
    return false;
  }
  // Modified is cleared only after a successful write; Can_Close reads it to learn whether the
  // save worked.
  Modified = false;
  Data_Open = true;
  return true;
}

// Reads into a local list first, so slot, file_name and encoding change only when the read has
// succeeded. An encoding pointer selects Read_Study, which reports the encoding found; without it
// the file is read as plain lines.
bool Main_Win::Read_Text_File(std::unique_ptr<Line_List>& slot, std::string& file_name,
                              const std::string& path, Study_Encoding* encoding) {
  bool not_found = true;
  Set_File_Error(0);
  Study_Encoding read_as = Study_Encoding::Windows_1252;
  auto lines = encoding != nullptr ? Read_Study(path, &factory_, not_found, read_as)
                                   : Read_Lines(path, 1, 0, not_found, &factory_);
  // An empty file reads as one empty line: it holds nothing either.
  const bool empty = lines->GetCount() == 0 || (lines->GetCount() == 1 && File_Empty(path));
  if (not_found || empty) {
    // An empty file was read without error, so no system reason is added for it.
    const std::string reason = not_found ? Reason_Suffix() : std::string();
    UI().Message_Box("Erreur",
                     "Lecture du fichier " + Path_Text(path) + " impossible" + reason + ".",
                     Msg_Buttons::Ok, Msg_Icon::None);
    return false;
  }
  file_name = path;
  slot = std::move(lines);
  // Kept for Save_Data, which writes the study back in the encoding it was read in.
  if (encoding != nullptr) *encoding = read_as;
  Show_Text(slot.get(), file_name);
  return true;
}

bool Main_Win::Open_Text_File(std::unique_ptr<Line_List>& slot, std::string& file_name,
                              const std::string& extension, bool offer_current_name,
                              Study_Encoding* encoding) {
  // The dialog starts from the current file's name only when asked to and when that name is longer
  // than two characters; otherwise it starts from a pattern, an asterisk followed by the
  // extension.
  const std::string initial =
      offer_current_name && file_name.size() > 2 ? Last_Component(file_name) : "*" + extension;
  const std::optional<std::string> path = UI().Choose_Open_File(initial);
  if (!path) return false;
  return Read_Text_File(slot, file_name, *path, encoding);
}

// Expects project_text_ and Data_File_Name to be set by a successful Read_Text_File, and the data
// menus to be off after Close_Data.
bool Main_Win::Finish_Open() {
  Untitled = false;
  Data_Open = true;
  Data_Shown = true;
  bool ok = false;
  {
    // The block ends the life of this object as soon as MD returns, before any message box or save
    // below.
    const Fatal_File reading(config_.Data_File_Name);
    project_data_ = MD(&factory_, *project_text_, Names_Of_Bases(), ok);
  }
  // On failure the text stays shown under its name, but the model is freed and the data menus
  // remain off.
  if (!ok) {
    Free_Project(project_data_);
    // No model: nothing may treat the study as loaded.
    Data_Open = false;
    UI().Message_Box("Erreur", Ansi("Lecture données PROJET impossible"), Msg_Buttons::Ok,
                     Msg_Icon::None);
    return false;
  }
  // Data_Open has to be true by now, because Enable_Data_Menus tests it before it enables the
  // computing commands.
  Enable_Data_Menus();
  Disable_Result_Print();
  Bed_Done = Pivot_Done = false;
  Increment = 1;
  const auto scrap = Dos_Date_Time(Base_Path(config_, config_.Scrap_File));
  const auto data = Dos_Date_Time(config_.Data_File_Name);
  // A save follows only a resync that succeeded; a study with errors is not rewritten, as its
  // wrong values would be saved as read.
  if (scrap && data && *data < *scrap && !Check_Open_Study().Has_Errors() && Resync_Bases()) {
    Save_Data();
  }
  return true;
}

void Main_Win::Cmd_New() {
  if (!Can_Close()) return;
  Close_Data();
  Line_List* data_template = bases_.Data_Template();
  const Fatal_File reading(Base_Path(config_, config_.Data_Template));
  if (data_template == nullptr ||
      !Mk_Text_Data(&factory_, true, project_text_, project_data_, *data_template, Sources())) {
    Fatal_Error("Erreur / Mk_Text_Data", Ansi("Initialisation fichier de données impossible"));
  }
  Modified = false;
  // Untitled makes Cmd_Save ask for a path, so the provisional name set below is not written to by
  // a plain save.
  Untitled = true;
  Data_Open = true;
  // Set after Close_Data, which empties this name by way of Disable_Data_Menus.
  config_.Data_File_Name = Path_From_Text(config_.Work_Dir + "Nouveau" + config_.Data_Ext);
  Show_Text(project_text_.get(), config_.Data_File_Name);
  Data_Shown = true;
  Enable_Data_Menus();
  Disable_Result_Print();
  Bed_Done = Pivot_Done = false;
  Increment = 1;
}

void Main_Win::Cmd_Open() {
  if (!Can_Close()) return;
  // Closing comes before the choice of a file, so cancelling the dialog leaves the window with no
  // study open.
  Close_Data();
  if (!Open_Text_File(project_text_, config_.Data_File_Name, config_.Data_Ext, false,
                      &study_encoding_)) {
    return;
  }
  Finish_Open();
}

// Path must not refer to config_.Data_File_Name, which Close_Data empties before the file is read.
bool Main_Win::Open_Study(const std::string& path) {
  if (!Can_Close()) return false;
  Close_Data();
  if (!Read_Text_File(project_text_, config_.Data_File_Name, path, &study_encoding_)) return false;
  return Finish_Open();
}

void Main_Win::Cmd_Close() {
  if (Can_Close()) Close_Data();
}

void Main_Win::Cmd_Save() {
  if (Untitled) {
    Cmd_Save_As();
  } else {
    Save_Data();
  }
}

void Main_Win::Cmd_Save_As() {
  const std::optional<std::string> path = UI().Choose_Save_File("*" + config_.Data_Ext);
  // A cancelled choice leaves Modified set, from which Can_Close sees that nothing was saved.
  if (path) Save_As(*path);
}

bool Main_Win::Save_As(const std::string& path) {
  // Save_Data takes its path from the configuration, so the name has to change before the call.
  config_.Data_File_Name = path;
  Untitled = false;
  const bool saved = Save_Data();
  Show_Text(project_text_.get(), config_.Data_File_Name);
  Disable_Result_Print();
  Increment = 1;
  return saved;
}

void Main_Win::Cmd_Show_Data() {
  Show_Text(project_text_.get(), config_.Data_File_Name);
  Data_Shown = true;
}

void Main_Win::Cmd_Show_Bed_Results() {
  // No encoding is passed, so the results are read as plain lines and the study's encoding is left
  // alone.
  if (Open_Text_File(bed_text_, config_.Bed_Result_Name, config_.Bed_Ext, true)) {
    page_breaks_.Reset();  // they belonged to the computed text
    Enable_Result_Print();
  }
  Data_Shown = false;
}

void Main_Win::Cmd_Show_Pivot_Results() {
  if (Open_Text_File(pivot_text_, config_.Pivot_Result_Name, config_.Pivot_Ext, true)) {
    Enable_Result_Print();
  }
  Data_Shown = false;
}

}  // namespace meltora
