// Material base maintenance: the spreadsheet, the refresh of the material files, and the
// question asked before a computation while the spreadsheet may have changed them.
#include <array>

#include "materials/mat_base.h"
#include "materials/read_mat_text.h"
#include "platform/encoding.h"
#include "platform/file_services.h"
#include "platform/user_interface.h"
#include "shell/main_win.h"
#include "shell/spreadsheet.h"
#include "shell/workbook_refresh.h"
#include "thermo/compile_thermo.h"

namespace meltora {

void Main_Win::Cmd_Spreadsheet() {
  const std::vector<std::string> argv = Spreadsheet_Argv(config_);
  if (!UI().Start_Outside_Program(argv)) {
    UI().Message_Box(Ansi("Accès base de données EXCEL"), Spreadsheet_Start_Failure(argv),
                     Msg_Buttons::Ok, Msg_Icon::Stop);
  }
  Set_Command(cmd::kRefresh, true);
  Mat_Files_Current = false;
}

bool Main_Win::Cmd_Refresh() {
  const Workbook_Refresh workbook = Export_Changed_Sheets(config_, Workbook_Converter);
  if (workbook == Workbook_Refresh::Cancelled) return true;
  struct Base_File {
    const std::string* name;
    const char* failure;
  };
  const std::array<Base_File, 3> files = {{
      {&config_.Scrap_File, "Problème mise à jour fichier ferrailles"},
      {&config_.Pig_File, "Problème mise à jour fichier fontes"},
      {&config_.Addition_File, "Problème mise à jour fichier additions"},
  }};
  bool any = false;
  bool all_done = true;
  for (const Base_File& file : files) {
    const std::string text_path = Exported_Text_Path(config_, *file.name);
    if (!Path_Exists(text_path)) continue;
    any = true;
    const bool readable = File_Readable(text_path);
    bool ok = false;
    std::unique_ptr<Mat_Base> base = readable ? Read_Mat_Text(factory_, text_path, ok) : nullptr;
    // A base that cannot be written, or an export that cannot be read, keeps its text file,
    // so that the export is not lost.
    const bool saved = ok && base->Save_File(Base_Path(config_, *file.name)) == 0;
    if (!saved) {
      UI().Message_Box("Erreur", Ansi(file.failure), Msg_Buttons::Ok, Msg_Icon::Stop);
      all_done = false;
    }
    if (saved || (readable && !ok)) Delete_File(text_path);
  }
  if (any) {
    bases_.Ouvre_Bases(config_, Data_Menus_On);
    Limits_Ok = true;
  }
  if (Data_Open && project_data_ != nullptr) Resync_Bases();
  // A workbook whose changes did not all come in stays pending, and 502 stays available.
  const bool current = workbook != Workbook_Refresh::Failed;
  Mat_Files_Current = current;
  Set_Command(cmd::kRefresh, !current);
  if (!all_done || !current) Refresh_Failed = true;
  return all_done && current;
}

bool Main_Win::Ask_Bases_Changed() {
  if (Mat_Files_Current) return true;
  const Msg_Answer answer = UI().Message_Box(
      Ansi("La base de données EXCEL a changé."), "Voulez-vous prendre en compte les changements ?",
      Msg_Buttons::Yes_No_Cancel, Msg_Icon::Question);
  if (answer == Msg_Answer::Cancel) return false;
  if (answer == Msg_Answer::Yes) Cmd_Refresh();
  return true;
}

}  // namespace meltora
