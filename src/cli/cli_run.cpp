#include "cli/cli_run.h"

#include <iostream>

#include "cli/cli_commands.h"
#include "cli/cli_export.h"
#include "cli/export_bases.h"
#include "cli/scenario_commands.h"
#include "foundation/open_print.h"
#include "platform/encoding.h"
#include "platform/file_services.h"
#include "project/project_model.h"
#include "shell/main_win.h"
#include "shell/new_study_path.h"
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

// The calculation options, as the options dialog sets them once the study is open (opening
// sets the increment back to 1).
void Apply_Options(Main_Win& win, const Cli_Options& options) {
  win.Detail_Level = static_cast<std::int16_t>(options.detail);
  win.Sensitivity = options.sensitivity;
  if (options.increment) {
    win.Name_Increment = true;
    win.Increment = static_cast<std::int16_t>(*options.increment);
  }
}

int Compute(Main_Win& win, const Cli_Options& options) {
  const std::string study = options.arguments[0];
  if (!win.Open_Study(study)) return kExitFailure;
  Apply_Options(win, options);
  if (!win.Computing_Enabled()) return Fail("les bases ne sont pas chargées : rien n'est calculé");
  const bool bed = options.command == "bed";
  const Command_End outcome = bed ? win.Cmd_Optimal_Bed() : win.Cmd_Pivot_Values();
  if (outcome == Command_End::Refused || outcome == Command_End::Invalid_Study) {
    return kExitFailure;
  }
  if (outcome != Command_End::Done) return kExitNoSolution;
  Print_Report(bed ? win.Bed_Text().get() : win.Pivot_Text().get(), options.quiet);
  return Export_Results(win, options, bed);
}

int New_Study(Main_Win& win, const Cli_Options& options) {
  const std::string study = New_Study_Path(win.Config(), options.arguments[0]);
  if (Path_Exists(study)) return Fail(study + " existe déjà : il n'est pas remplacé");
  win.Cmd_New();
  if (!win.Save_As(study)) return kExitFailure;
  std::cout << "Étude créée : " << study << '\n';
  return kExitOk;
}

int Programme(Main_Win& win, const Cli_Options& options) {
  if (!win.Open_Study(options.arguments[0])) return kExitFailure;
  if (!win.Computing_Enabled()) return Fail("les bases ne sont pas chargées : pas de programme");
  if (!win.Study_Fit_For_Computing()) return kExitFailure;
  switch (win.Write_Programme(options.arguments[1])) {
    case LP_Export::Written:
      return kExitOk;
    case LP_Export::Returns_Diverge:
      std::cerr
          << "meltora-cli : le taux de retours ne permet pas d'équilibre : pas de programme\n";
      return kExitNoSolution;
    case LP_Export::Material_Fault:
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
  if (options.command == "check") return Check_Command(win, options);
  return Bases_Command(win, options);
}

// The command ran, but on bases or thermochemical data older than the files given to it.
bool On_Previous_Data(Main_Win& win) {
  return win.Refresh_Failed || win.Bases().Compile_Failed();
}

}  // namespace

int Run_Cli(const Cli_Options& options) {
  // Before any start-up, which would refresh the bases from a newer workbook.
  if (options.command == "export-bases") return Export_Bases(options, Sheet_Converter{});
  Main_Win win(Standard_Factory(), options.config);
  if (!win.Config_Found()) return kExitFailure;
  int status = kExitOk;
  if (options.command == "refresh") {
    // The refresh looks at the bases before the start-up refresh, to say what it compiled.
    status = Refresh_Command(win);
  } else {
    win.Setup_Window();
    status = Dispatch(win, options);
  }
  if (status == kExitOk && On_Previous_Data(win)) {
    status = Fail(
        "les nouvelles données n'ont pas pu être prises en compte : la commande a "
        "utilisé les données précédentes");
  }
  // Quitting: a study that could not be saved is not given up silently.
  if (!win.Can_Close() && status == kExitOk) return kExitFailure;
  return status;
}

}  // namespace meltora
