// Command 607 on an example study: the yield lines listed, the working copy kept across
// switches, and what "Valider" and "Annuler" leave.
#include "dialogs/yield_dialog.h"

#include <gmock/gmock.h>

#include "dialogs/study_window_fixture.h"
#include "foundation/matrices.h"
#include "platform/file_services.h"
#include "support/temp_dir.h"
#include "text/name_list.h"

namespace meltora::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

using Yield_Dialog_Test = Study_Window_Test;

std::vector<double> Column(const Mat_Reel& m, int j) {
  return {m.Get(1, j), m.Get(2, j)};
}

TEST_F(Yield_Dialog_Test, ListsTheYieldLinesAndShowsTheFirst) {
  Main_Win& win = Open();
  ui_.dialog_scripts.push_back(Press_Cancel());
  Cmd_Yields(win);
  const Shown_Dialog& shown = Shown();
  EXPECT_EQ(shown.resource, "RDFonte");
  EXPECT_EQ(shown.Text(101), "SELECTION MATIERE");
  EXPECT_EQ(shown.Text(102), "RENDEMENTS FONTE MATIERE SELECTIONNEE");
  EXPECT_EQ(shown.Text(104), "Rendement SILICIUM");
  EXPECT_EQ(shown.Text(106), "Rendement MANGANESE");
  EXPECT_EQ(shown.Text(108), "Attention ! Respectez :  0 < Valeur saisie < 1  !");
  // One item per column of the yield matrix: the two families, then the additions.
  const std::vector<std::string>& items = shown.Items(1001);
  ASSERT_EQ(static_cast<int>(items.size()), Model().Yield_Matrix().GetCols());
  EXPECT_EQ(items[0], "FERRAILLES");
  EXPECT_EQ(items[1], "FONTES");
  EXPECT_EQ(items[3], "Ferro-silicium 75");
  EXPECT_THAT(shown.Selected(1001), ElementsAre(1));
  EXPECT_EQ(shown.Text(103), "FERRAILLES");
  EXPECT_EQ(shown.Text(105), "0.8500");
  EXPECT_EQ(shown.Text(107), "0.8000");
  EXPECT_THAT(ui_.scrolled_to, ElementsAre(Line_Of("5 -")));
}

TEST_F(Yield_Dialog_Test, TypedYieldSurvivesSwitchingAndIsStoredOnValider) {
  Main_Win& win = Open();
  std::string shown_back;
  ui_.dialog_scripts.push_back([&shown_back](Dialog_Session& d) {
    d.Type(105, "0.7").Select(1001, {2});
    EXPECT_EQ(d.Text(103), "FONTES");
    EXPECT_EQ(d.Text(105), "0.9000");
    d.Select(1001, {1});
    shown_back = d.Text(105);
    // The line shown when "Valider" is pressed is stored too.
    d.Select(1001, {4}).Type(105, "1.5").Type(107, "x");
    return d.Ok();
  });
  Cmd_Yields(win);
  EXPECT_EQ(shown_back, "0.7000");
  const Mat_Reel& yields = Model().Yield_Matrix();
  EXPECT_THAT(Column(yields, 1), ElementsAre(0.7, 0.8));
  EXPECT_THAT(Column(yields, 2), ElementsAre(0.9, 0.8));
  // Yields outside 0..1 are kept as typed; a field that is not a number keeps its yield.
  EXPECT_THAT(Column(yields, 4), ElementsAre(1.5, 0.85));
  EXPECT_TRUE(win.Modified);
  const auto reread = Reread();
  EXPECT_THAT(Column(reread->Yield_Matrix(), 1), ElementsAre(0.7, 0.8));
  EXPECT_THAT(Column(reread->Yield_Matrix(), 4), ElementsAre(1.5, 0.85));
  EXPECT_THAT(Text_Lines()[Line_Of("$_Nf Ferro-silicium 75") - 1], HasSubstr("1.5000"));
}

TEST_F(Yield_Dialog_Test, CancelDropsTheTypedYields) {
  Main_Win& win = Open();
  const std::vector<std::string> text = Text_Lines();
  ui_.dialog_scripts.push_back([](Dialog_Session& d) {
    d.Type(105, "0.1").Select(1001, {2}).Select(1001, {1});
    EXPECT_EQ(d.Text(105), "0.1000");
    return d.Cancel();
  });
  Cmd_Yields(win);
  EXPECT_THAT(Column(Model().Yield_Matrix(), 1), ElementsAre(0.85, 0.8));
  EXPECT_EQ(Text_Lines(), text);
  EXPECT_FALSE(win.Modified);
}

// A study written by hand without yield lines shows the two families with the class yields,
// as the next rewrite of the study would give them.
TEST_F(Yield_Dialog_Test, StudyWithoutYieldLinesShowsTheFamilies) {
  std::string bytes = Read_Bytes(runtime_.Study("GRISE_VF.D"));
  bytes = bytes.substr(0, bytes.find("$_Nf"));
  Write_Bytes(runtime_.Study("SANS_RDT.D"), bytes);
  Main_Win& win = Open("SANS_RDT.D");
  ASSERT_FALSE(Model().Has_Yields());
  ui_.dialog_scripts.push_back([](Dialog_Session& d) {
    d.Type(105, "0.75");
    return d.Ok();
  });
  Cmd_Yields(win);
  EXPECT_THAT(Shown().Items(1001), ElementsAre("FERRAILLES", "FONTES"));
  EXPECT_NE(Shown().Text(105), "");
  EXPECT_EQ(Reread()->Yield_Matrix().Get(1, 1), 0.75);
}

}  // namespace
}  // namespace meltora::testing
