// Command 604 through the scripted interface, with its warning on inconsistent limits.
#include "dialogs/price_dialog.h"

#include "dialogs/preselection_dialog.h"
#include "dialogs/study_dialog_fixture.h"

namespace meltora::testing {
namespace {

using ::testing::ElementsAre;
using Price_Test = Study_Dialog_Test;

// What the fields show for one material: category, name, price and the four limits as
// (checked, text) in the order min ratio, min mass, max ratio, max mass.
struct Shown_Material {
  std::string category;
  std::string name;
  std::string price;
  std::vector<std::pair<bool, std::string>> limits;
};

Shown_Material Material_Of(const Shown_Dialog& d) {
  Shown_Material m{d.Text(103), d.Text(104), d.Text(106), {}};
  for (const auto& [check, edit] :
       std::vector<std::pair<int, int>>{{201, 110}, {202, 113}, {203, 117}, {204, 120}}) {
    m.limits.emplace_back(d.Is_Checked(check), d.Text(edit));
  }
  return m;
}

TEST_F(Price_Test, ShowsTheLabelsAndTheFirstMaterial) {
  Open("GRISE_VF.D");
  const Shown_Dialog d = Run(Cmd_Prices_Limits, "Prix_Lim", Press_Cancel());
  const std::vector<std::pair<int, std::string>> labels = {{101, "SELECTION MATIERE"},
                                                           {102, "DONNEES MATIERE SELECTIONNEE"},
                                                           {105, "Prix"},
                                                           {107, "EUR / t"},
                                                           {108, "Quantité minimale imposée :"},
                                                           {109, "Ratio"},
                                                           {111, "kg / tfl"},
                                                           {112, "Masse annuelle"},
                                                           {114, "kt / an"},
                                                           {115, "Quantité maximale permise"},
                                                           {116, "Ratio"},
                                                           {118, "kg / tfl"},
                                                           {119, "Masse annuelle"},
                                                           {121, "kt / an"}};
  for (const auto& [control, text] : labels) EXPECT_EQ(d.Text(control), Ansi(text)) << control;
  EXPECT_EQ(d.Items(1001).size(), 8u);
  EXPECT_THAT(d.Selected(1001), ElementsAre(1));
  const Shown_Material m = Material_Of(d);
  EXPECT_EQ(m.category, "Ferraille ");
  EXPECT_EQ(m.name, "E3 lourde");
  EXPECT_EQ(m.price, "380.0");
  for (const auto& limit : m.limits) EXPECT_EQ(limit, std::make_pair(false, std::string("0.0")));
  EXPECT_THAT(ui_.scrolled_to, ElementsAre(Line_Of("2 -")));
}

// Each material shows its category, and its limits by the rules of minima and maxima.
TEST_F(Price_Test, ShowsEachMaterialWhenSelected) {
  Open("GRISE_VF.D");
  // 3 scraps, 2 pig irons and 1 addition.
  Run(Cmd_Preselection, "MSelect", [](Dialog_Session& d) {
    d.Select(1001, {1, 2, 5});
    d.Select(1003, {11});  // Réfractaire usé
    return d.Ok();
  });
  ASSERT_THAT(Model().Cat_Counts().Elements(), ElementsAre(3, 2, 1));
  std::vector<Shown_Material> shown;
  Run(Cmd_Prices_Limits, "Prix_Lim", [&shown](Dialog_Session& d) {
    for (int j = 1; j <= 6; ++j) {
      d.Select(1001, {j});
      shown.push_back(Material_Of(d));
    }
    return d.Cancel();
  });
  ASSERT_EQ(shown.size(), 6u);
  const std::vector<std::string> categories = {"Ferraille ", "Ferraille ", "Ferraille ",
                                               "Fonte ",     "Fonte ",     ""};
  for (std::size_t j = 0; j < 6; ++j) EXPECT_EQ(shown[j].category, categories[j]) << j;
  // Bocages: maximum ratio 300. Réfractaire usé: minimum and maximum ratio 8.
  EXPECT_EQ(shown[4].name, Ansi("Bocages mécaniques"));
  EXPECT_EQ(shown[4].limits[2], std::make_pair(true, std::string("300.0")));
  EXPECT_EQ(shown[5].limits[0], std::make_pair(true, std::string("8.0")));
  EXPECT_EQ(shown[5].limits[2], std::make_pair(true, std::string("8.0")));
  EXPECT_EQ(shown[5].limits[1], std::make_pair(false, std::string("0.0")));
}

TEST_F(Price_Test, ValuesTypedForSeveralMaterialsAreStoredOnValidation) {
  Open("OLIGOS.D");
  const int bocages = Model().Sel_Names().Find_Name(Ansi("Bocages mécaniques"), false);
  ASSERT_EQ(bocages, 8);
  Shown_Material back;
  Run(Cmd_Prices_Limits, "Prix_Lim", [&back](Dialog_Session& d) {
    // Material 1: maximum ratio 0 checked stays 0; minimum ratio 0 checked means none.
    d.Type(106, "395.5").Check_Box(201, true).Type(110, "0").Check_Box(203, true).Type(117, "0");
    d.Select(1001, {2}).Type(106, "410").Check_Box(202, true).Type(113, "1.5");
    d.Select(1001, {1});
    back = Material_Of(d);  // the working copy of material 1
    // Bocages: the annual maximum unchecked; a checked minimum ratio that is not a number
    // keeps its value (none here), a price that is not a number too.
    d.Select(1001, {8}).Check_Box(204, false).Type(106, "3,5e");
    d.Check_Box(201, true).Type(110, "beaucoup");
    d.Select(1001, {9}).Type(117, "abc");  // Blocs moteurs: maximum ratio 250, checked
    return d.Ok();
  });
  EXPECT_EQ(back.price, "395.5");
  EXPECT_EQ(back.limits[0], std::make_pair(false, std::string("0.0")));
  EXPECT_EQ(back.limits[2], std::make_pair(true, std::string("0.0")));
  Expect_Committed();
  EXPECT_TRUE(win_->Limits_Ok);

  const auto saved = Saved();
  for (const Project_Model* m : {&Model(), saved.get()}) {
    EXPECT_DOUBLE_EQ(m->Price_Data().Get(1), 395.5);
    EXPECT_DOUBLE_EQ(m->Min_Ratio().Get(1), -1.0);
    EXPECT_DOUBLE_EQ(m->Max_Ratio().Get(1), 0.0);
    EXPECT_DOUBLE_EQ(m->High_Bound().Get(1), 0.0);
    EXPECT_DOUBLE_EQ(m->Price_Data().Get(2), 410.0);
    EXPECT_DOUBLE_EQ(m->Min_Mass().Get(2), 1.5);
    EXPECT_DOUBLE_EQ(m->Low_Bound().Get(2), 1.5 / 32.0);
    EXPECT_DOUBLE_EQ(m->Price_Data().Get(bocages), 360.0);
    EXPECT_DOUBLE_EQ(m->Max_Mass().Get(bocages), -1.0);
    EXPECT_DOUBLE_EQ(m->High_Bound().Get(bocages), kNoHighBound);
    EXPECT_DOUBLE_EQ(m->Min_Ratio().Get(bocages), -1.0);
    EXPECT_DOUBLE_EQ(m->Max_Ratio().Get(9), 250.0);
  }
}

TEST_F(Price_Test, CancelAfterTypingForSeveralMaterialsChangesNothing) {
  Open("GRISE_VF.D");
  Expect_Cancel_Changes_Nothing(Cmd_Prices_Limits, "Prix_Lim", [](Dialog_Session& d) {
    d.Select(1001, {2}).Type(106, "999").Select(1001, {3}).Type(106, "1").Check_Box(204, true);
    return d.Ok();
  });
}

// Seven materials whose maximum is below their minimum: six names in the warning, and no
// computation until the limits are consistent again.
TEST_F(Price_Test, InconsistentLimitsAreShownAndStopTheComputations) {
  Open("GRISE_VF.D");
  Run(Cmd_Prices_Limits, "Prix_Lim", [](Dialog_Session& d) {
    for (int j = 1; j <= 7; ++j) {
      d.Select(1001, {j}).Check_Box(201, true).Type(110, "100").Check_Box(203, true);
      d.Type(117, "50");
    }
    return d.Ok();
  });
  ASSERT_EQ(ui_.dialogs.size(), 2u);
  const Shown_Dialog& warning = ui_.dialogs[1];
  EXPECT_EQ(warning.resource, "LIM_NVAL");
  const Name_List& names = Model().Sel_Names();
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(warning.Text(100 + i), names.Get(i)) << i;
  EXPECT_THROW(warning.Text(107), std::out_of_range);
  EXPECT_FALSE(ui_.commands.at(201));
  EXPECT_FALSE(ui_.commands.at(202));
  EXPECT_FALSE(win_->Computing_Enabled());
  EXPECT_EQ(win_->Cmd_Optimal_Bed(), Command_End::Cancelled);
  EXPECT_EQ(win_->Cmd_Pivot_Values(), Command_End::Cancelled);
  Expect_Committed();

  // Consistent again: the computations come back.
  Run(Cmd_Prices_Limits, "Prix_Lim", [](Dialog_Session& d) {
    for (int j = 1; j <= 7; ++j) d.Select(1001, {j}).Check_Box(203, false);
    return d.Ok();
  });
  EXPECT_EQ(ui_.dialogs.size(), 3u) << "no warning";
  EXPECT_TRUE(ui_.commands.at(201));
  EXPECT_TRUE(win_->Computing_Enabled());
}

TEST_F(Price_Test, OpeningAStudyOrReopeningTheBasesLiftsTheStop) {
  const auto make_inconsistent = [this] {
    Run(Cmd_Prices_Limits, "Prix_Lim", [](Dialog_Session& d) {
      return d.Check_Box(201, true).Type(110, "100").Check_Box(203, true).Type(117, "50").Ok();
    });
    EXPECT_FALSE(win_->Computing_Enabled());
  };
  Open("GRISE_VF.D");
  make_inconsistent();
  ui_.answers.push_back(Msg_Answer::No);  // the unsaved-changes question
  ASSERT_TRUE(win_->Open_Study(path_));
  EXPECT_TRUE(win_->Computing_Enabled());
  EXPECT_TRUE(ui_.commands.at(201));

  make_inconsistent();
  // An exported material file taken in reopens the bases.
  Write_Bytes(runtime_->Base("FERRAILLES.TXT"), Read_Bytes(Source_File("data/FERRAILLES.TXT")));
  win_->Cmd_Refresh();
  EXPECT_TRUE(win_->Computing_Enabled());
  EXPECT_TRUE(ui_.commands.at(201));
}

// Consistent limits do not enable computations that the missing bases forbid.
TEST_F(Price_Test, ConsistentLimitsWithoutTheBasesKeepTheComputationsGrayed) {
  Start_Without_Pig_Base();
  Open("GRISE_VF.D");
  Run(Cmd_Prices_Limits, "Prix_Lim", Press_Ok());
  EXPECT_TRUE(win_->Limits_Ok);
  EXPECT_FALSE(ui_.commands.at(201));
  EXPECT_FALSE(ui_.commands.at(202));
}

TEST_F(Price_Test, WithoutMaterialsSaysSoAndOpensNothing) {
  win_->Cmd_New();
  ui_.messages.clear();
  Cmd_Prices_Limits(*win_);
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].caption, Ansi("Erreur : Aucune matière sélectionnée"));
  EXPECT_EQ(ui_.messages[0].text,
            Ansi("Sélectionnez des matières avec la commande \"Pré-sélection matières\""));
  EXPECT_TRUE(ui_.dialogs.empty());
  EXPECT_FALSE(win_->Modified);
}

}  // namespace
}  // namespace meltora::testing
