#include "cli/cli_run.h"

#include <iostream>

#include "cli/cli_export.h"
#include "cli/export_bases.h"
#include "cli/scenario_commands.h"
#include "foundation/open_print.h"
#include "platform/encoding.h"
#include "platform/file_services.h"
#include "project/project_model.h"
#include "shell/main_win.h"
#include "shell/missing_materials.h"
#include "shell/standard_factory.h"
#include "text/name_list.h"
#include "text/string_edit.h"

namespace meltora {
namespace {

int Fail(const std::string& utf8_text) {
  std::cerr << "meltora-cli : " << utf8_text << '\n';
  return kExitFailure;
}

// The report on standard output.
void Print_Report(const Line_List* report, bool quiet) {
  if (!quiet && report != nullptr) Open_Print("", *report);
}

// A material that no base holds is left out of the run: say so.
void Warn_Missing_Materials(Main_Win& win) {
  for (const std::string& name :
       Materials_Outside_Bases(win.Project_Data()->Sel_Names(), win.Names_Of_Bases())) {
    std::cerr << "meltora-cli : aucune base ne contient la matière \"" << Utf8(Trimmed(name))
              << "\" : elle est laissée de côté\n";
  }
}

// The calculation options, as the options dialog sets them once the study is open (opening
// sets the increment back to 1).
void Apply_Options(Main_Win& win, const Cli_Options& options) {
  win.Detail_Level = static_cast<std::int16_t>(options.detail);
  if (options.increment) {
    win.Name_Increment = true;
    win.Increment = static_cast<std::int16_t>(*options.increment);
  }
}

int Compute(Main_Win& win, const Cli_Options& options) {
  const std::string study = Ansi(options.arguments[0]);
  if (!win.Open_Study(study)) return kExitFailure;
  Apply_Options(win, options);
  if (!win.Computing_Enabled()) return Fail("les bases ne sont pas chargées : rien n'est calculé");
  Warn_Missing_Materials(win);
  const bool bed = options.command == "bed";
  const Command_End outcome = bed ? win.Cmd_Optimal_Bed() : win.Cmd_Pivot_Values();
  if (outcome != Command_End::Done) return kExitNoSolution;
  Print_Report(bed ? win.Bed_Text().get() : win.Pivot_Text().get(), options.quiet);
  return Export_Results(win, options, bed);
}

int New_Study(Main_Win& win, const Cli_Options& options) {
  const std::string study = Ansi(options.arguments[0]);
  if (Path_Exists(study))
    return Fail(options.arguments[0] + " existe déjà : il n'est pas remplacé");
  win.Cmd_New();
  return win.Save_As(study) ? kExitOk : kExitFailure;
}

int Programme(Main_Win& win, const Cli_Options& options) {
  if (!win.Open_Study(Ansi(options.arguments[0]))) return kExitFailure;
  if (!win.Computing_Enabled()) return Fail("les bases ne sont pas chargées : pas de programme");
  Warn_Missing_Materials(win);
  switch (win.Write_Programme(Ansi(options.arguments[1]))) {
    case LP_Export::Written:
      return kExitOk;
    case LP_Export::Returns_Diverge:
      std::cerr
          << "meltora-cli : le taux de retours ne permet pas d'équilibre : pas de programme\n";
      return kExitNoSolution;
    case LP_Export::Not_Written:
      break;
  }
  return Fail("écriture impossible de " + options.arguments[1]);
}

int Dispatch(Main_Win& win, const Cli_Options& options) {
  if (options.command == "bed" || options.command == "pivot") return Compute(win, options);
  if (options.command == "new") return New_Study(win, options);
  if (options.command == "lp") return Programme(win, options);
  if (options.command == "compare") return Compare_Studies(win, options);
  if (options.command == "sweep") return Sweep_Study_Command(win, options);
  // A start-up refresh that failed has said why already.
  if (win.Mat_Files_Current) win.Cmd_Refresh();
  // A workbook that did not come in whole leaves the material files pending.
  return win.Bases_Ok() && win.Mat_Files_Current ? kExitOk : kExitFailure;
}

}  // namespace

int Run_Cli(const Cli_Options& options) {
  // Before any start-up, which would refresh the bases from a newer workbook.
  if (options.command == "export-bases") return Export_Bases(options, Sheet_Converter{});
  Main_Win win(Standard_Factory(), Ansi(options.config));
  win.Setup_Window();
  const int status = Dispatch(win, options);
  // Quitting: a study that could not be saved is not given up silently.
  if (!win.Can_Close() && status == kExitOk) return kExitFailure;
  return status;
}

}  // namespace meltora
