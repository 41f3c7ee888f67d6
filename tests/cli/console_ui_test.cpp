/*
 * Checks the text that Console_UI writes to a stream in place of message boxes, and the answers it
 * gives without asking anyone. Each test collects the output in a string stream and compares it
 * whole, so order, line ends and the UTF-8 conversion of ANSI texts all count.
 */
#include "cli/console_ui.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/encoding.h"

namespace meltora {
namespace {

TEST(Console_UI, MessagesInUtf8AndQuestionsAnsweredWithoutLoss) {
  std::ostringstream err;
  Console_UI ui(err);
  EXPECT_FALSE(ui.Has_Window());
  EXPECT_EQ(ui.Message_Box("Erreur", Ansi("Problème mise à jour fichier fontes"), Msg_Buttons::Ok,
                           Msg_Icon::Stop),
            Msg_Answer::Ok);
  // A question is answered Yes, and the answer is reported on a line of its own.
  EXPECT_EQ(ui.Message_Box(Ansi("Le fichier X.D a changé"),
                           "Voulez-vous enregistrer les changements ?",
                           Msg_Buttons::Yes_No_Cancel, Msg_Icon::Question),
            Msg_Answer::Yes);
  // An empty caption leaves out the colon as well.
  ui.Message_Box("", "Quittez l application", Msg_Buttons::Ok, Msg_Icon::Stop);
  EXPECT_EQ(err.str(),
            "Erreur: Problème mise à jour fichier fontes\n"
            "Le fichier X.D a changé: Voulez-vous enregistrer les changements ?\n"
            "  (meltora-cli répond : Oui)\n"
            "Quittez l application\n");
}

TEST(Console_UI, FatalReportGivesItsTwoTextsThenEnds) {
  std::ostringstream err;
  Console_UI ui(err);
  User_Interface* previous = Set_UI(&ui);
  EXPECT_THROW(Fatal_Report("Mel_Out / Out_Init", "Fichier canevas sorties incomplet. 3."),
               Fatal_Exit);
  // The interface is a local object, so the previous one must be back before it goes out of scope.
  Set_UI(previous);
  EXPECT_EQ(err.str(),
            "Erreur fatale, unité Mel_Out / Out_Init\nFichier canevas sorties incomplet. 3.\n");
}

}  // namespace
}  // namespace meltora
