// A scrap analysis that cannot be oxidised, from the main window: one message naming the
// scrap, no results, the program still running with its database as it was.
#include <gtest/gtest.h>

#include "platform/encoding.h"
#include "shell/main_win.h"
#include "shell/standard_factory.h"
#include "support/edited_scrap_file.h"
#include "support/runtime_dir.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"
#include "thermo/thermo_base.h"

namespace meltora::testing {
namespace {

TEST(Scrap_Analysis_Command, AScrapThatCannotBeOxidisedIsOneMessageAndNoResults) {
  Runtime_Dir runtime;
  Scripted_UI ui;
  const Scoped_UI scoped(ui);
  // Oxygen 35 %, iron lowered to keep 100 %.
  const std::string file = Scrap_File_With_E3("62.788   0.180   0.200", "35.100   0.500");
  ASSERT_FALSE(file.empty());
  Write_Bytes(runtime.Base("FERRAILLES.TXT"), file);
  Main_Win win(Standard_Factory(), runtime.Absolute_Config());
  win.Cmd_Refresh();
  ASSERT_TRUE(win.Open_Study(runtime.Study("GRISE_VF.D")));
  ui.messages.clear();

  const std::string why = Ansi(
      "Ferraille E3 lourde : son analyse a plus d'oxygène que son fer, son silicium et son "
      "aluminium ne peuvent en prendre.");
  EXPECT_EQ(win.Cmd_Optimal_Bed(), Command_End::No_Results);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].caption, Ansi("Pas de solution trouvée"));
  EXPECT_EQ(ui.messages[0].text, why);
  EXPECT_FALSE(win.Bed_Done);
  const Thermo_Base& thermo = win.Bases().Thermo();
  EXPECT_EQ(&thermo.Working_Matrix(Class_Kind::State), &thermo.Reference_Matrix(Class_Kind::State));

  ui.messages.clear();
  EXPECT_EQ(win.Cmd_Pivot_Values(), Command_End::No_Results);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].caption, Ansi("Recherche lit de référence sans résultat"));
  EXPECT_EQ(ui.messages[0].text, why);
}

}  // namespace
}  // namespace meltora::testing
