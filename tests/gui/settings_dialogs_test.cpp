// The options, reference material and configuration dialogs on real widgets: opened from the
// menu, changed, and a computation that follows them.
#include <QCheckBox>
#include <QListWidget>
#include <QRadioButton>
#include <sstream>

#include "dialog_window_fixture.h"
#include "gui/qt_text.h"
#include "platform/config_data.h"
#include "platform/encoding.h"
#include "platform/paths.h"
#include "project/project_model.h"
#include "shell/main_win.h"
#include "support/temp_dir.h"
#include "text/name_list.h"

namespace meltora::testing {
namespace {

using Settings_Dialogs_Test = Dialog_Window_Test;

// The tests change settings through their dialogs, then run a bed or pivot computation to see that
// the results follow. Each handler is queued before the menu command that opens its dialog, and a
// message box that follows needs its answer queued after it. What was accepted is checked in the
// window's state, in the result's file name or in its text. Checked reads check boxes and radio
// buttons alike, and gives false for a control that is missing or is not a button.
bool Checked(const QDialog& d, int number) {
  auto* button = qobject_cast<QAbstractButton*>(Dialog_Window_Test::Control(d, number));
  return button != nullptr && button->isChecked();
}

TEST_F(Settings_Dialogs_Test, OptionsNameAndShortenTheResults) {
  Open_Study();
  Click_Menu(201);
  const std::size_t full_length = Bed_Report().size();
  In_Dialog("Options", [](QDialog& d) {
    EXPECT_TRUE(Checked(d, 302));
    EXPECT_TRUE(Checked(d, 401));
    EXPECT_EQ(Text(d, 101), "1");
    Click(d, 303);
    Click(d, 402);
    Retype(d, 101, "7");
    Click(d, 1);
  });
  Click_Menu(401);
  EXPECT_TRUE(modals_.All_Answered());
  EXPECT_EQ(Win().Detail_Level, 3);

  Click_Menu(201);
  // The typed 7 becomes the two-digit suffix of the result's name. Computing then moves the
  // increment on to 8, which the reopened dialog shows.
  EXPECT_EQ(Last_Component(Win().Config().Bed_Result_Name), "GRISE_07.LIT");
  EXPECT_LT(Bed_Report().size(), full_length);
  EXPECT_EQ(Win().Increment, 8);

  // Opened again, the dialog shows the options as they now are.
  In_Dialog("Options", [](QDialog& d) {
    EXPECT_TRUE(Checked(d, 303));
    EXPECT_TRUE(Checked(d, 402));
    EXPECT_EQ(Text(d, 101), "8");
    Click(d, 2);
  });
  Click_Menu(401);
  EXPECT_TRUE(modals_.All_Answered());
}

// The pivot values' last line of differences: one number per metallic material.
std::vector<double> Differences(const std::string& report) {
  const std::string line =
      Dialog_Window_Test::Line_With(report, Ansi("Ecart à la matière de référence     (EUR/t)"));
  // The values start after the parenthesis that closes the unit in the label.
  std::istringstream words(line.substr(line.find(')') + 1));
  std::vector<double> values;
  // Reading stops at the first word that is not a number, or at the end of the line.
  for (double v = 0; words >> v;) values.push_back(v);
  return values;
}

TEST_F(Settings_Dialogs_Test, ReferenceMaterialLeadsThePivotValues) {
  Open_Study();
  const Project_Model& model = *Win().Project_Data();
  // The dialog lists the materials of the first two categories only, so their sum is the expected
  // row count.
  const int metallic = model.Cat_Counts().Get(1) + model.Cat_Counts().Get(2);
  const std::string second = model.Sel_Names().Get(2);
  In_Dialog("MReference", [metallic, &second](QDialog& d) {
    QListWidget* list = List(d, 1001);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count(), metallic);
    EXPECT_EQ(Selected_Row(d, 1001), 0);
    // Names count from 1 and rows from 0: name 2 is row 1, and choosing that row gives a Ref_Index
    // of 2.
    EXPECT_EQ(list->item(1)->text(), gui::To_Qt(second));
    Click_Item(d, 1001, 1);
    Click(d, 1);
  });
  Click_Menu(402);
  EXPECT_TRUE(modals_.All_Answered());
  EXPECT_EQ(Win().Project_Data()->Ref_Index(), 2);

  Click_Menu(202);
  ASSERT_TRUE(Win().Pivot_Done);
  const std::vector<double> differences = Differences(Pivot_Report());
  ASSERT_EQ(static_cast<int>(differences.size()), metallic);
  // The reference differs from itself by zero. The first material, selected when the dialog
  // opened, must now show a difference, which proves that the reference moved.
  EXPECT_EQ(differences[1], 0.0);
  EXPECT_NE(differences[0], 0.0);
}

TEST_F(Settings_Dialogs_Test, ConfigurationWrittenAndUsedForTheResults) {
  Open_Study();
  In_Dialog("Config", [](QDialog& d) {
    EXPECT_EQ(Text(d, 101), "localc.EXE");
    EXPECT_EQ(Text(d, 108), ".D");
    EXPECT_EQ(Text(d, 109), ".LIT");
    EXPECT_FALSE(Checked(d, 201));
    // Typed without its dot; the file read back below holds ".RES".
    Retype(d, 109, "RES");
    Click(d, 201);
    Click(d, 1);
  });
  // Answers the message box that comes after the dialog, hence queued second.
  modals_.Click("OK");
  Click_Menu(403);
  EXPECT_TRUE(modals_.All_Answered());
  ASSERT_EQ(modals_.seen.size(), 1u);
  EXPECT_EQ(modals_.seen[0].title, "Fichier de configuration");
  EXPECT_EQ(modals_.seen[0].text, "Sauvegarde OK");
  EXPECT_TRUE(Win().Bases_Ok());

  Config_Data written;
  // Reading the file into a fresh Config_Data checks what was written to disk, not what the window
  // holds in memory.
  ASSERT_TRUE(Rd_Config(Win().Config_Path(), written));
  EXPECT_EQ(written.Bed_Ext, ".RES");

  Click_Menu(201);
  ASSERT_TRUE(Win().Bed_Done);
  EXPECT_EQ(Last_Component(Win().Config().Bed_Result_Name), "GRISE_VF.RES");
  EXPECT_FALSE(Read_Bytes(Win().Config().Bed_Result_Name).empty());
}

}  // namespace
}  // namespace meltora::testing
