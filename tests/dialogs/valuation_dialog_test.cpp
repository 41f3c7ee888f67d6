// Command 605 on an example study: the valuation shown, stored, and the gas costs that follow.
#include "dialogs/valuation_dialog.h"

#include <gmock/gmock.h>

#include "dialogs/study_window_fixture.h"

namespace meltora::testing {
namespace {

using ::testing::ElementsAre;

using Valuation_Dialog_Test = Study_Window_Test;

std::vector<double> Gas_Costs(const Project_Model& model) {
  const Vect_Reel& prices = model.Price_Data();
  const int h = model.Material_Count();
  return {prices.Get(h + 1), prices.Get(h + 2), prices.Get(h + 3)};
}

TEST_F(Valuation_Dialog_Test, ValidatedValuesReachTheGasCostsAndTheText) {
  Main_Win& win = Open();
  const std::vector<double> before = Gas_Costs(Model());
  ui_.dialog_scripts.push_back([](Dialog_Session& d) {
    d.Type(101, "12.5").Type(102, "4,5").Type(103, "2");
    return d.Ok();
  });
  Cmd_Valuation(win);

  const Shown_Dialog& shown = Shown();
  EXPECT_EQ(shown.resource, "V_Gaz_Vent");
  EXPECT_EQ(shown.Text(101), "7.50");
  EXPECT_EQ(shown.Text(102), "3.00");
  EXPECT_EQ(shown.Text(103), "0.00");
  EXPECT_THAT(ui_.scrolled_to, ElementsAre(Line_Of("3 -")));

  // A comma is not a decimal point: the gas treatment cost stays.
  EXPECT_THAT(Model().Valor_Data().Elements(), ElementsAre(12.5, 3.0, 2.0));
  // The costs in memory are those the rewritten file gives when it is read again.
  const auto reread = Reread();
  EXPECT_THAT(reread->Valor_Data().Elements(), ElementsAre(12.5, 3.0, 2.0));
  const std::vector<double> after = Gas_Costs(Model());
  const std::vector<double> expected = Gas_Costs(*reread);
  for (int k = 0; k < 3; ++k) EXPECT_DOUBLE_EQ(after[k], expected[k]) << k;
  EXPECT_NE(after[0], before[0]);
  EXPECT_NE(after[1], before[1]);
  EXPECT_TRUE(win.Modified);
  EXPECT_FALSE(win.Bed_Done);
}

TEST_F(Valuation_Dialog_Test, CancelChangesNothing) {
  Main_Win& win = Open();
  win.Bed_Done = true;
  const std::vector<std::string> text = Text_Lines();
  const std::vector<double> costs = Gas_Costs(Model());
  ui_.dialog_scripts.push_back([](Dialog_Session& d) {
    d.Type(101, "99");
    return d.Cancel();
  });
  Cmd_Valuation(win);
  EXPECT_THAT(Model().Valor_Data().Elements(), ElementsAre(7.5, 3.0, 0.0));
  EXPECT_EQ(Gas_Costs(Model()), costs);
  EXPECT_EQ(Text_Lines(), text);
  EXPECT_FALSE(win.Modified);
  EXPECT_TRUE(win.Bed_Done);
}

}  // namespace
}  // namespace meltora::testing
