/*
 * Prepares what is needed to open the workbook of the material bases: the command, the sheets with
 * their exported text files, and the message for a failed start. Nothing is started here. The
 * argument list made by Spreadsheet_Argv has the form that Spreadsheet_Start_Failure turns back
 * into text.
 */
#include "shell/spreadsheet.h"

#include "platform/config_data.h"
#include "platform/encoding.h"
#include "platform/paths.h"
#include "platform/program_launch.h"
#include "thermo/compile_thermo.h"

namespace meltora {

std::vector<std::string> Spreadsheet_Argv(const Config_Data& config) {
  std::string program = Native_Path(Path_From_Text(config.Excel_Cmd));
  constexpr std::string_view kExe = ".EXE";
  // The size test leaves out a name that is nothing but ".EXE", and the ending is matched in
  // capitals only. "/usr/bin/localc.EXE" becomes "/usr/bin/localc" when just the latter can be
  // executed; if neither can, the name keeps its ending.
  if (program.size() > kExe.size() && program.ends_with(kExe) && !Is_Executable(program)) {
    std::string bare = program.substr(0, program.size() - kExe.size());
    if (Is_Executable(bare)) program = std::move(bare);
  }
  return {program, Native_Path(Base_Path(config, config.Excel_Workbook))};
}

std::vector<Workbook_Sheet> Workbook_Sheets(const Config_Data& config) {
  return {{"FERRAILLES", Exported_Text_Path(config, config.Scrap_File)},
          {"FONTES", Exported_Text_Path(config, config.Pig_File)},
          {"ADDITIONS", Exported_Text_Path(config, config.Addition_File)}};
}

std::string Spreadsheet_Start_Failure(const std::vector<std::string>& argv) {
  std::string command;
  // Joined with single spaces and no quoting, so the result is for reading, not for running.
  for (const std::string& arg : argv) command += (command.empty() ? "" : " ") + arg;
  return Ansi("Le tableur n'a pas pu être lancé par la commande :\n" + command +
              "\nInstallez LibreOffice Calc : apt-get install libreoffice-calc");
}

}  // namespace meltora
