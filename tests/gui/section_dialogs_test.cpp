// The valuation, thermochemical and yield dialogs on real widgets: opened from the menu on an
// example study, typed into, validated, and the optimal bed computed with the new values.
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <cmath>
#include <sstream>

#include "dialog_window_fixture.h"
#include "foundation/matrices.h"
#include "platform/encoding.h"
#include "platform/file_services.h"
#include "project/project_model.h"
#include "shell/main_win.h"
#include "support/temp_dir.h"

namespace meltora::testing {
namespace {

using Section_Dialogs_Test = Dialog_Window_Test;

// Each test queues a handler with In_Dialog, then sends the menu command that opens the dialog,
// because the handler has to be waiting when the dialog appears. The handler checks the fields,
// types new values and presses button 1. The test then follows the value outward: into the
// window's model, and through command 201 into the text of the optimal bed. Where a computation
// comes first, its report is the baseline that the later one must differ from.
TEST_F(Section_Dialogs_Test, ValuationReachesTheOptimalBed) {
  Open_Study();
  Click_Menu(201);
  const double cost_before = Last_Number(Bed_Report(), Ansi("Coût total du lit"));
  In_Dialog("V_Gaz_Vent", [](QDialog& d) {
    EXPECT_EQ(Text(d, 101), "7.50");
    EXPECT_EQ(Text(d, 102), "3.00");
    EXPECT_EQ(Text(d, 103), "0.00");
    Retype(d, 101, "30");
    Click(d, 1);
  });
  Click_Menu(605);
  EXPECT_TRUE(modals_.All_Answered());
  EXPECT_TRUE(Win().Modified);
  EXPECT_FALSE(Win().Bed_Done);

  Click_Menu(201);
  ASSERT_TRUE(Win().Bed_Done);
  const std::string report = Bed_Report();
  EXPECT_NE(Line_With(report, "Vent (EUR/kNm3").find(" 30 "), std::string::npos);
  EXPECT_GT(Last_Number(report, Ansi("Coût total du lit")), cost_before + 10.0);
  // The computation saved the study with the new value.
  EXPECT_NE(Read_Bytes(runtime_.Study("GRISE_VF.D")).find("30.0"), std::string::npos);
}

// On the study that offers silica sand, so that a larger slag can be made.
TEST_F(Section_Dialogs_Test, ThermochemicalParametersReachTheOptimalBed) {
  Open_Study("OLIGOS.D");
  In_Dialog("D_Thermo", [](QDialog& d) {
    EXPECT_EQ(Text(d, 101), "25");
    EXPECT_EQ(Text(d, 106), "48");
    EXPECT_EQ(Text(d, 108), "380");
    EXPECT_EQ(Text(d, 109), "0.55");
    auto* box = qobject_cast<QCheckBox*>(Control(d, 201));
    // A fatal assertion returns from this handler only, so the test goes on after Click_Menu.
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(Text(d, 110), "60.00");
    Retype(d, 101, "450");
    Retype(d, 110, "75");
    Click(d, 1);
  });
  Click_Menu(606);
  EXPECT_TRUE(modals_.All_Answered());
  EXPECT_EQ(Win().Project_Data()->Temp_Data().Get(1), 450.0);
  // The typed 75 is stored divided by 1000, as 0.075, while the 450 above is kept as typed.
  EXPECT_DOUBLE_EQ(Win().Project_Data()->Quality_Data().Get(2), 0.075);

  Click_Menu(201);
  ASSERT_TRUE(Win().Bed_Done);
  const std::string report = Bed_Report();
  EXPECT_DOUBLE_EQ(Last_Number(report, "vent aux tuy"), 450.0);
  // The slag equals the typed minimum exactly, so the limit is what holds the optimum there.
  EXPECT_DOUBLE_EQ(Last_Number(report, Ansi("Quantité de laitier")), 75.0);
}

// Without a minimum the quantity field is grayed; checking the box opens it.
TEST_F(Section_Dialogs_Test, MinimumSlagIsTypedOnceItsBoxIsChecked) {
  Open_Study();
  In_Dialog("D_Thermo", [](QDialog& d) {
    QWidget* field = Control(d, 110);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(Text(d, 110), "0.00");
    EXPECT_FALSE(field->isEnabled());
    // The box acts while the dialog is still running. It must be clicked before the typing, since
    // a disabled field takes no keys.
    Click(d, 201);
    EXPECT_TRUE(field->isEnabled());
    Retype(d, 110, "35");
    Click(d, 1);
  });
  Click_Menu(606);
  EXPECT_TRUE(modals_.All_Answered());
  EXPECT_DOUBLE_EQ(Win().Project_Data()->Quality_Data().Get(2), 0.035);

  In_Dialog("D_Thermo", [](QDialog& d) {
    EXPECT_TRUE(Control(d, 110)->isEnabled());
    EXPECT_EQ(Text(d, 110), "35.00");
    Click(d, 201);
    EXPECT_FALSE(Control(d, 110)->isEnabled());
    Click(d, 1);
  });
  Click_Menu(606);
  EXPECT_TRUE(modals_.All_Answered());
  // Unchecking the box stores -1, meaning no minimum, even though the field last showed 35.00.
  EXPECT_EQ(Win().Project_Data()->Quality_Data().Get(2), -1.0);
}

TEST_F(Section_Dialogs_Test, YieldTypedForOneLineReachesTheOptimalBed) {
  Open_Study();
  Click_Menu(201);
  const std::string fesi = "Ferro-silicium 75";
  const std::string before = Line_With(Bed_Report(), fesi);
  In_Dialog("RDFonte", [&fesi](QDialog& d) {
    QListWidget* list = List(d, 1001);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->item(0)->text(), "FERRAILLES");
    EXPECT_EQ(Selected_Row(d, 1001), 0);
    EXPECT_EQ(Text(d, 103), "FERRAILLES");
    EXPECT_EQ(Text(d, 108), "Attention ! Respectez :  0 < Valeur saisie < 1  !");
    // Rows count from 0 and matrix columns from 1, so row 3 is column 4 in the check after the
    // dialog.
    Click_Item(d, 1001, 3);
    EXPECT_EQ(Text(d, 103).toStdString(), fesi);
    EXPECT_EQ(Text(d, 105), "0.9000");
    Retype(d, 105, "0.5");
    // Moving to another row and back proves that 0.5 was kept for its own line and not merely left
    // in the field.
    Click_Item(d, 1001, 1);
    EXPECT_EQ(Text(d, 103), "FONTES");
    Click_Item(d, 1001, 3);
    EXPECT_EQ(Text(d, 105), "0.5000");
    Click(d, 1);
  });
  Click_Menu(607);
  EXPECT_TRUE(modals_.All_Answered());
  EXPECT_EQ(Win().Project_Data()->Yield_Matrix().Get(1, 4), 0.5);

  Click_Menu(201);
  ASSERT_TRUE(Win().Bed_Done);
  // Half of its silicon reaches the iron: the bed charges another quantity of it.
  const auto quantity = [](const std::string& line) {
    // The name ends in "75", so the text two characters after that match starts with the price,
    // followed by the quantity.
    std::istringstream words(line.substr(line.find("75") + 2));
    double price = 0, kg = 0;
    words >> price >> kg;
    return kg;
  };
  // The absolute difference is taken because the quantity may move either way; it must exceed 1 to
  // count as a change.
  EXPECT_GT(std::abs(quantity(Line_With(Bed_Report(), fesi)) - quantity(before)), 1.0);
}

}  // namespace
}  // namespace meltora::testing
