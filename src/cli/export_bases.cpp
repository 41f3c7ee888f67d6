/*
 * Converts the configured workbook's sheets to text files and reports each outcome on standard
 * error. The configuration gives both the workbook path and the sheet list, so it is read first,
 * and a missing configuration, a missing workbook or a failed conversion ends the command.
 */
#include "cli/export_bases.h"

#include <iostream>

#include "materials/workbook_export.h"
#include "platform/config_data.h"
#include "platform/encoding.h"
#include "platform/file_services.h"
#include "shell/main_win.h"
#include "shell/spreadsheet.h"
#include "thermo/compile_thermo.h"

namespace meltora {

int Export_Bases(const Cli_Options& options, const Sheet_Converter& converter) {
  const std::string config_path = options.config.empty() ? kDefaultConfigName : options.config;
  Config_Data config;
  if (!Rd_Config(config_path, config)) {
    std::cerr << "meltora-cli : fichier de configuration introuvable : " << config_path << '\n';
    return kExitFailure;
  }
  const std::string workbook = Base_Path(config, config.Excel_Workbook);
  if (!File_Readable(workbook)) {
    std::cerr << "meltora-cli : classeur introuvable : " << workbook << '\n';
    return kExitFailure;
  }
  const std::vector<Workbook_Sheet> sheets = Workbook_Sheets(config);
  const Workbook_Export result = Export_Workbook(converter, workbook, sheets);
  if (!result.converted) {
    std::cerr << Utf8(Conversion_Failure_Text(result, converter, workbook)) << '\n';
    return kExitFailure;
  }
  int status = kExitOk;
  // The same index reads sheets and result.sheets, so both must keep the same order.
  for (std::size_t k = 0; k < sheets.size(); ++k) {
    if (result.sheets[k].state == Sheet_State::Written) {
      std::cerr << "meltora-cli : " << sheets[k].text_path << " écrit\n";
    } else {
      std::cerr << Utf8(Sheet_Failure_Text(result.sheets[k], workbook, sheets[k])) << '\n';
      // One failed sheet is enough for a failure status, but the loop goes on so that the
      // remaining sheets are still reported.
      status = kExitFailure;
    }
  }
  std::cerr << "meltora-cli : conversion du classeur en " << result.run.elapsed.count() << " ms\n";
  return status;
}

}  // namespace meltora
