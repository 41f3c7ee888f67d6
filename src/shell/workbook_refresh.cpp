/*
 * Exports to text the workbook's sheets that are out of date, and tells the caller whether
 * anything was exported. File times decide which sheets those are; when there are none, neither a
 * question nor a conversion takes place. An open workbook is settled with the user first, then the
 * changed sheets are converted in one call and each one that was not written gets its own message.
 */
#include "shell/workbook_refresh.h"

#include <filesystem>

#include "materials/workbook_export.h"
#include "platform/config_data.h"
#include "platform/encoding.h"
#include "platform/file_services.h"
#include "platform/paths.h"
#include "platform/user_interface.h"
#include "shell/spreadsheet.h"
#include "thermo/compile_thermo.h"

namespace meltora {
namespace {

namespace fs = std::filesystem;

// a exists and b is missing or older.
bool Newer_Than(const std::string& a, const std::string& b) {
  std::error_code ec;
  const auto a_time = fs::last_write_time(Native_Path(a), ec);
  // A missing workbook is never newer, so nothing is exported; in the return below, an error means
  // that b cannot be read and has to be made. Equal times do not count as newer.
  if (ec) return false;
  const auto b_time = fs::last_write_time(Native_Path(b), ec);
  return ec || a_time > b_time;
}

std::vector<Workbook_Sheet> Changed_Sheets(const Config_Data& config, const std::string& workbook) {
  const std::vector<Workbook_Sheet> sheets = Workbook_Sheets(config);
  // Paired by index with the sheets, so this order must be that of Workbook_Sheets, and a further
  // sheet needs its entry here.
  const std::string* compiled[] = {&config.Scrap_File, &config.Pig_File, &config.Addition_File};
  std::vector<Workbook_Sheet> changed;
  for (std::size_t k = 0; k < sheets.size(); ++k) {
    // The workbook must be newer than both files: a text exported since the last edit is already
    // up to date, even when its compiled base is still old.
    if (Newer_Than(workbook, Base_Path(config, *compiled[k])) &&
        Newer_Than(workbook, sheets[k].text_path)) {
      changed.push_back(sheets[k]);
    }
  }
  return changed;
}

void Error_Box(const std::string& text) {
  UI().Message_Box("Erreur", text, Msg_Buttons::Ok, Msg_Icon::Stop);
}

}  // namespace

Workbook_Refresh Export_Changed_Sheets(const Config_Data& config,
                                       const Sheet_Converter& converter) {
  const std::string workbook = Base_Path(config, config.Excel_Workbook);
  const std::vector<Workbook_Sheet> changed = Changed_Sheets(config, workbook);
  if (changed.empty()) return Workbook_Refresh::Unchanged;
  // A lock file is taken as a sign that the spreadsheet has the workbook open. Yes goes on with
  // the file as it is then on disk, No leaves the present texts in use, and Cancel is passed on to
  // the caller.
  if (Path_Exists(Workbook_Lock_Path(workbook))) {
    const Msg_Answer answer = UI().Message_Box(
        Ansi("Rafraichir fichiers matières"),
        Ansi("Le classeur est ouvert dans le tableur : enregistrez-le avant de rafraîchir."),
        Msg_Buttons::Yes_No_Cancel, Msg_Icon::Question);
    if (answer == Msg_Answer::Cancel) return Workbook_Refresh::Cancelled;
    if (answer == Msg_Answer::No) return Workbook_Refresh::Unchanged;
  }
  const Workbook_Export result = Export_Workbook(converter, workbook, changed);
  if (!result.converted) {
    Error_Box(Conversion_Failure_Text(result, converter, workbook));
    return Workbook_Refresh::Failed;
  }
  bool all = true;
  // result.sheets follows the order of `changed`. The loop goes on after a failure so that each
  // failed sheet is reported; a single one makes the whole result Failed, though other sheets may
  // have been written.
  for (std::size_t k = 0; k < changed.size(); ++k) {
    if (result.sheets[k].state == Sheet_State::Written) continue;
    all = false;
    Error_Box(Sheet_Failure_Text(result.sheets[k], workbook, changed[k]));
  }
  return all ? Workbook_Refresh::Exported : Workbook_Refresh::Failed;
}

}  // namespace meltora
