// Commands run by id: the shell's own commands, a command without a handler, and the menu items
// behind every command the shell enables or grays.
#include "shell/command_table.h"

#include <gtest/gtest.h>

#include "shell/main_win.h"
#include "shell/menu_resource.h"
#include "shell/standard_factory.h"
#include "support/runtime_dir.h"
#include "support/scripted_ui.h"

namespace meltora::testing {
namespace {

// Runs commands by id through a table, on a real window with scripted answers. The order of the
// members matters: scoped_ installs the interface before win_ is constructed, because the window's
// constructor can already show messages.
class Command_Table_Test : public ::testing::Test {
 protected:
  Command_Table_Test() : scoped_(ui_), win_(Standard_Factory(), runtime_.Absolute_Config()) {
    Register_Shell_Commands(table_);
  }

  Runtime_Dir runtime_;
  Scripted_UI ui_;
  Scoped_UI scoped_;
  Main_Win win_;
  Command_Table table_;
};

TEST_F(Command_Table_Test, ACommandWithoutHandlerSaysSoAndChangesNothing) {
  // File names queued here answer the file choice; command 102 takes this one.
  ui_.open_files.push_back(runtime_.Study("GRISE_VF.D"));
  table_.Run(win_, 102);
  ASSERT_TRUE(win_.Data_Open);
  ui_.messages.clear();
  const std::string caption = win_.Caption();
  const Line_List* shown = win_.Shown_Text;

  for (int id : {601, 604, 608, 401, 402, 403}) {
    SCOPED_TRACE(id);
    ui_.messages.clear();
    table_.Run(win_, id);
    ASSERT_EQ(ui_.messages.size(), 1u);
    // The message is titled with the menu item's own text, without its mnemonic and key, so each
    // id here must also exist in the menu.
    EXPECT_EQ(ui_.messages[0].caption, Plain_Menu_Text(Find_Menu_Item(id)->text));
    EXPECT_EQ(ui_.messages[0].buttons, Msg_Buttons::Ok);
  }
  // Each pass clears the messages, so this is the one left by the last id, 403.
  EXPECT_EQ(ui_.messages[0].caption, "Configuration");
  EXPECT_FALSE(win_.Modified);
  EXPECT_EQ(win_.Caption(), caption);
  EXPECT_EQ(win_.Shown_Text, shown);
}

TEST_F(Command_Table_Test, ShellCommandsRunByIdAndARegistrationReplacesTheHandler) {
  ui_.open_files.push_back(runtime_.Study("GRISE_VF.D"));
  table_.Run(win_, 102);
  EXPECT_EQ(win_.Caption(), "Meltora - [ GRISE_VF.D ]");
  table_.Run(win_, 201);
  EXPECT_TRUE(win_.Bed_Done);
  EXPECT_EQ(win_.Shown_Text, win_.Bed_Text().get());
  table_.Run(win_, 107);
  EXPECT_TRUE(win_.Data_Shown);

  int runs = 0;
  // The handler holds a reference to the local counter, so it is valid only within this test.
  table_.Register(601, [&runs](Main_Win& win) {
    ++runs;
    win.Modified = true;
  });
  ui_.messages.clear();
  table_.Run(win_, 601);
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(win_.Modified);
  EXPECT_TRUE(ui_.messages.empty());
  EXPECT_TRUE(table_.Has(601));
  EXPECT_FALSE(table_.Has(602));
  // Registering an empty function removes the entry, and the command is again one without a
  // handler.
  table_.Register(601, nullptr);
  EXPECT_FALSE(table_.Has(601)) << "withdrawn";
}

TEST_F(Command_Table_Test, EveryCommandTheShellSwitchesIsAMenuItem) {
  ui_.open_files.push_back(runtime_.Study("GRISE_VF.D"));
  // Running several commands in a row collects the ids switched on the way. The map keeps one
  // entry per id, whatever its last state.
  for (int id : {101, 102, 201, 202, 501, 502, 103}) table_.Run(win_, id);
  ASSERT_FALSE(ui_.commands.empty());
  for (const auto& [id, enabled] : ui_.commands) {
    EXPECT_NE(Find_Menu_Item(id), nullptr) << id;
  }
}

TEST(Menu_Resource, LabelsDropTheShownKeyAndPlainTextsTheMnemonic) {
  // The label loses the tab and what follows but keeps the "&", which the menu needs; the plain
  // text loses both.
  EXPECT_EQ(Menu_Label("&Nouveau\tCrtl+N"), "&Nouveau");
  EXPECT_EQ(Plain_Menu_Text("&Valeurs pivot\tCrtl+V"), "Valeurs pivot");
  EXPECT_EQ(Plain_Menu_Text("Fermer"), "Fermer");
  EXPECT_EQ(Find_Menu_Item(0), nullptr);
  EXPECT_EQ(Find_Menu_Item(999), nullptr);
  ASSERT_NE(Find_Menu_Item(608), nullptr) << "items of the sub-popup are found too";
}

}  // namespace
}  // namespace meltora::testing
