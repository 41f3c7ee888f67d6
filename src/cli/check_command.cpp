/*
 * Checks one study and turns the findings into an exit status. Check_Command reads the lines,
 * checks them against the names held by the bases, has the findings reported, then prints the two
 * counts. A study that cannot be read ends the command before any check.
 */
#include <iostream>

#include "cli/cli_commands.h"
#include "platform/encoding.h"
#include "project/study_check.h"
#include "project/study_file.h"
#include "shell/main_win.h"
#include "shell/study_report.h"
#include "text/line_list.h"

namespace meltora {
namespace {

// For zero, the first letter picks the French gender: "erreur" gives "aucune erreur",
// "avertissement" gives "aucun avertissement". Another word starting with e must be feminine for
// this to hold.
std::string Counted(int n, const char* one, const char* many) {
  if (n == 0) return std::string("aucun") + (one[0] == 'e' ? "e " : " ") + one;
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

int Check_Command(Main_Win& win, const Cli_Options& options) {
  const std::string& path = options.arguments[0];
  bool not_found = true;
  Study_Encoding encoding = Study_Encoding::Windows_1252;
  const auto lines = Read_Study(path, &win.Factory(), not_found, encoding);
  if (not_found) {
    std::cerr << "meltora-cli : lecture impossible de " << options.arguments[0] << '\n';
    return kExitFailure;
  }
  // Missing bases only bring a notice; the check goes on and the exit status still depends on
  // errors alone.
  if (!win.Bases_Ok()) {
    std::cerr << "meltora-cli : les bases ne sont pas chargées : les noms des matières ne sont "
                 "pas vérifiés\n";
  }
  const Study_Check check = Check_Study(*lines, win.Names_Of_Bases());
  Report_Study_Check(check, path);
  std::cout << options.arguments[0] << " : "
            << Counted(check.Count(Finding_Level::Error), "erreur", "erreurs") << ", "
            << Counted(check.Count(Finding_Level::Warning), "avertissement", "avertissements")
            << '\n';
  return check.Has_Errors() ? kExitFailure : kExitOk;
}

}  // namespace meltora
