/*
 * Turns the findings of a study check into something the user sees. Without a window, each finding
 * becomes a console line that names the file; with one, they are gathered into a single box.
 */
#include "shell/study_report.h"

#include "platform/encoding.h"
#include "platform/paths.h"
#include "platform/user_interface.h"

namespace meltora {

void Report_Study_Check(const Study_Check& check, const std::string& path) {
  if (check.findings.empty()) return;
  const std::string file = Path_Text(path);
  User_Interface& ui = UI();
  if (!ui.Has_Window()) {
    for (const Study_Finding& finding : check.findings)
      ui.Console_Line(Finding_Text(file, finding));
    return;
  }
  // The file once, then a line per finding.
  std::string text = "Fichier " + file + "\n\n";
  for (const Study_Finding& finding : check.findings) {
    // A finding with no line of its own has 0 or less here and goes without the "ligne" prefix.
    if (finding.line > 0) text += "ligne " + std::to_string(finding.line) + " : ";
    text += Finding_Body(finding) + "\n";
  }
  // One error is enough for the stop box, even if the other findings are warnings.
  if (check.Has_Errors()) {
    text += Ansi("\nCorrigez l'étude : le calcul n'est pas fait.");
    ui.Message_Box(Ansi("Etude à corriger"), text, Msg_Buttons::Ok, Msg_Icon::Stop);
  } else {
    ui.Message_Box("Avertissements", text, Msg_Buttons::Ok, Msg_Icon::Exclamation);
  }
}

}  // namespace meltora
