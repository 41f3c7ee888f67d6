#include <gtest/gtest.h>

#include "platform/encoding.h"
#include "support/scripted_ui.h"
#include "text/messages.h"

namespace meltora {
namespace {

using namespace meltora::testing;

// Runs Fatal_Error and returns the exception that ends the program.
Fatal_Exit Fatal_Of(const std::string& unit, const std::string& message) {
  try {
    Fatal_Error(unit, message);
  } catch (const Fatal_Exit& exit) {
    return exit;
  }
  ADD_FAILURE() << "Fatal_Error returned";
  return Fatal_Exit("", "");
}

TEST(FatalError, WithAWindowShowsTwoBoxesThenEnds) {
  Scripted_UI ui(true);
  Scoped_UI scope(ui);
  const std::string message = Ansi("Pb lecture enthalpie réduction.");
  const Fatal_Exit exit = Fatal_Of("Mel_Ent \\ Mth", message);
  const std::string title = Ansi("Erreur fatale, unité Mel_Ent \\ Mth");
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[0].caption, title);
  EXPECT_EQ(ui.messages[0].text, message);
  EXPECT_EQ(ui.messages[0].buttons, Msg_Buttons::Ok);
  EXPECT_EQ(ui.messages[1].caption, "");
  EXPECT_EQ(ui.messages[1].text, "Quittez l application");
  EXPECT_EQ(ui.messages[1].buttons, Msg_Buttons::Ok);
  EXPECT_TRUE(ui.console.empty());
  EXPECT_EQ(exit.Title(), title);
  EXPECT_EQ(exit.Message(), message);
}

TEST(FatalError, WithoutAWindowWritesTheTwoTextsOnTheConsole) {
  Scripted_UI ui(false);
  Scoped_UI scope(ui);
  const Fatal_Exit exit = Fatal_Of("Mel_Out / Out_Init ", "Fichier canevas sorties incomplet. 2.");
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(ui.console, (std::vector<std::string>{Ansi("Erreur fatale, unité Mel_Out / Out_Init "),
                                                  "Fichier canevas sorties incomplet. 2."}));
  EXPECT_EQ(Fatal_Of("", "x").Title(), "Erreur fatale");
}

TEST(MsgWithNumber, AppendsTheFormattedValueWhenAWidthIsGiven) {
  Scripted_UI ui(true);
  Scoped_UI scope(ui);
  Msg_With_Number("Erreur", Ansi("Erreur SIMPLEXE n°"), 4, 3, -1);
  Msg_With_Number("Info", "Valeur", 2.345, 6, 2);
  Msg_With_Number("Info", "Sans nombre", 7, 0, -1);
  ASSERT_EQ(ui.messages.size(), 3u);
  EXPECT_EQ(ui.messages[0].caption, "Erreur");
  EXPECT_EQ(ui.messages[0].text, Ansi("Erreur SIMPLEXE n°   4"));
  EXPECT_EQ(ui.messages[0].buttons, Msg_Buttons::Ok);
  EXPECT_EQ(ui.messages[1].text, "Valeur   2.35");
  EXPECT_EQ(ui.messages[2].text, "Sans nombre");
}

}  // namespace
}  // namespace meltora
