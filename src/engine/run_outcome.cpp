/*
 * Shows the one message box that explains a failed run, testing the causes in a fixed order so
 * that a material fault hides diverging returns and either of them hides the solver's code.
 */
#include "engine/run_outcome.h"

#include "platform/encoding.h"
#include "platform/user_interface.h"
#include "text/messages.h"

namespace meltora {

std::string No_Solution_Caption() {
  return Ansi("Pas de solution trouvée");
}

void Show_Run_Failure(const std::string& caption, const Run_Outcome& outcome,
                      const std::string& details) {
  if (outcome.Solved()) return;
  if (!outcome.material_fault.empty()) {
    UI().Message_Box(caption, outcome.material_fault, Msg_Buttons::Ok, Msg_Icon::None);
    return;
  }
  if (outcome.returns_diverge) {
    UI().Message_Box(caption,
                     Ansi("Taux de retours trop élevé : les oligo-éléments des retours "
                          "s'accumulent sans limite dans la fonte."),
                     Msg_Buttons::Ok, Msg_Icon::None);
    return;
  }
  if (details.empty()) {
    Msg_With_Number(caption, Ansi("Erreur SIMPLEXE n°"), outcome.code, 1, -1);
    return;
  }
  // The blank after the label is written here, while Msg_With_Number above gets the label without
  // one; code 3 reads "n° 3" with the details below.
  UI().Message_Box(caption,
                   Ansi("Erreur SIMPLEXE n° ") + std::to_string(outcome.code) + "\n" + details,
                   Msg_Buttons::Ok, Msg_Icon::None);
}

}  // namespace meltora
