// Command 203 on an example study: what the dialog offers and how it follows the choice of
// what is swept, the beds it computes (those of the study as it stands, unsaved edits
// included), and each bad input refused with its reason and the values kept.
#include "dialogs/sweep_dialog.h"

#include "dialogs/commit_data.h"
#include "dialogs/price_dialog.h"
#include "dialogs/study_dialog_fixture.h"
#include "platform/paths.h"
#include "report/bed_values.h"
#include "shell/study_runs.h"
#include "shell/sweep_report.h"
#include "text/string_edit.h"

namespace meltora::testing {
namespace {

constexpr int kFrom = 101, kTo = 102, kStep = 103, kUnit = 104;
constexpr int kPrice = 301, kCarbon = 302, kSilicon = 303, kList = 1001;

class Sweep_Dialog_Test : public Study_Dialog_Test {
 protected:
  // The list item of a preselected material (from 1).
  int Item_Of(const std::string& name) {
    const Name_List& names = Model().Sel_Names();
    for (int i = 1; i <= names.GetCount(); ++i) {
      if (Trimmed(names.Get(i)) == name) return i;
    }
    ADD_FAILURE() << name << " is not preselected";
    return 1;
  }
  // The range typed into the dialog.
  static void Type_Range(Dialog_Session& d, const char* from, const char* to, const char* step) {
    d.Type(kFrom, from).Type(kTo, to).Type(kStep, step);
  }
  static double Number(const Shown_Dialog& d, int control) { return std::stod(d.Text(control)); }
};

TEST_F(Sweep_Dialog_Test, OffersAPriceSweepAroundThePriceAndFollowsTheChoice) {
  Open("GRISE_VF.D");
  const int coke = Item_Of("Coke de fonderie");
  const std::string price_unit = Price_Unit_Label(*win_);
  Shown_Dialog carbon, typed, coke_price;
  const Shown_Dialog opened = Run(Cmd_Sweep, kSweepResource, [&](Dialog_Session& d) {
    d.Click_Radio(kCarbon);
    carbon = d;
    d.Type(kFrom, "3.1").Click_Radio(kSilicon);
    typed = d;
    d.Select(kList, {coke});
    coke_price = d;
    return d.Cancel();
  });
  // A price sweep of the first material, nine points around its price.
  EXPECT_TRUE(opened.Is_Checked(kPrice));
  EXPECT_EQ(opened.Items(kList).size(), static_cast<std::size_t>(Model().Sel_Names().GetCount()));
  EXPECT_EQ(opened.Items(kList)[0], Model().Sel_Names().Get(1));
  EXPECT_EQ(opened.Selected(kList), std::vector<int>{1});
  const double price = Model().Price_Data().Get(1);
  EXPECT_LE(Number(opened, kFrom), price);
  EXPECT_GE(Number(opened, kTo), price);
  EXPECT_EQ((Number(opened, kTo) - Number(opened, kFrom)) / Number(opened, kStep), 8.0);
  for (int unit = kUnit; unit < kUnit + 3; ++unit) EXPECT_EQ(opened.Text(unit), price_unit);

  // The carbon target: a range around the study's own, in %.
  const double target = 100.0 * Model().Carbon_Target();
  EXPECT_LT(Number(carbon, kFrom), target);
  EXPECT_GT(Number(carbon, kTo), target);
  EXPECT_EQ(carbon.Text(kUnit), "%");
  // A range the user has changed stays as typed.
  EXPECT_TRUE(typed.Is_Checked(kSilicon));
  EXPECT_EQ(typed.Text(kFrom), "3.1");
  EXPECT_EQ(typed.Text(kTo), carbon.Text(kTo));
  // Choosing a material chooses its price.
  EXPECT_TRUE(coke_price.Is_Checked(kPrice));
  EXPECT_EQ(coke_price.Text(kUnit), price_unit);
  EXPECT_EQ(win_->Computed().sweep, nullptr) << "cancelled: nothing computed";
}

TEST_F(Sweep_Dialog_Test, SweepsTheStudyAsItStandsLikeSweepStudy) {
  Open("GRISE_VF.D");
  const std::string on_disk = Read_Bytes(path_);
  // An edit not saved, as the prices dialog leaves it: the first scrap dearer.
  Model().Price_Data().Put(1, Model().Price_Data().Get(1) + 20.0);
  Commit_Data(*win_);
  ui_.commands.clear();
  const int coke = Item_Of("Coke de fonderie");
  Run(Cmd_Sweep, kSweepResource, [&](Dialog_Session& d) {
    d.Select(kList, {coke});
    Type_Range(d, "500", "900", "50");
    return d.Ok();
  });
  ASSERT_NE(win_->Computed().sweep, nullptr);
  const Swept_Study& swept = *win_->Computed().sweep;
  EXPECT_EQ(swept.request.kind, Sweep_Kind::Price);
  EXPECT_EQ(swept.request.material, "Coke de fonderie");

  Sweep_Result expected;
  std::string error;
  Study_Runs runs(win_->Factory(), win_->Config(), 2);
  ASSERT_TRUE(Sweep_Study(runs, win_->Factory(), *win_->Project_Text(), win_->Names_Of_Bases(),
                          Sweep_Kind::Price, "Coke de fonderie", {500.0, 900.0, 50.0}, expected,
                          error));
  ASSERT_EQ(swept.result.points.size(), 9u);
  ASSERT_EQ(swept.result.points.size(), expected.points.size());
  for (std::size_t i = 0; i < expected.points.size(); ++i) {
    SCOPED_TRACE(i);
    const Sweep_Point& got = swept.result.points[i];
    EXPECT_EQ(got.value, expected.points[i].value);
    ASSERT_TRUE(got.bed.values && expected.points[i].bed.values);
    EXPECT_EQ(got.bed.values->total_cost, expected.points[i].bed.values->total_cost);
    EXPECT_TRUE(Same_Bed(got.bed, expected.points[i].bed, Sweep_Kind::Price));
  }
  ASSERT_EQ(swept.result.changes.size(), expected.changes.size());
  ASSERT_FALSE(expected.changes.empty());
  for (std::size_t k = 0; k < expected.changes.size(); ++k) {
    EXPECT_EQ(swept.result.changes[k].at, expected.changes[k].at);
  }

  // The table is shown; the study is neither saved nor its commands grayed.
  ASSERT_NE(swept.text, nullptr);
  EXPECT_EQ(win_->Shown_Text, swept.text.get());
  EXPECT_EQ(Texts(*swept.text),
            Texts(*Whole_Lines(Ansi(Sweep_Report(swept.request, expected, Last_Component(path_))),
                               nullptr)));
  EXPECT_FALSE(win_->Data_Shown);
  EXPECT_EQ(Read_Bytes(path_), on_disk);
  EXPECT_TRUE(win_->Modified);
  EXPECT_EQ(ui_.commands.count(201), 0u);
  EXPECT_EQ(ui_.commands.count(203), 0u);

  // The point at the study's own price is the bed the window computes with the edit, not the
  // bed of the study on disk.
  const Sweep_Point& own = swept.result.points[3];
  Sweep_Result disk;
  ASSERT_TRUE(Sweep_Study(runs, win_->Factory(), *Text_Lines(on_disk, nullptr),
                          win_->Names_Of_Bases(), Sweep_Kind::Price, "Coke de fonderie",
                          {650.0, 650.0, 1.0}, disk, error));
  ASSERT_TRUE(disk.points.at(0).bed.values);
  EXPECT_NE(disk.points[0].bed.values->total_cost, own.bed.values->total_cost);
  ASSERT_EQ(win_->Cmd_Optimal_Bed(), Command_End::Done);
  EXPECT_EQ(own.value, Model().Price_Data().Get(coke));
  EXPECT_EQ(own.bed.values->total_cost, win_->Computed().bed->total_cost);
}

TEST_F(Sweep_Dialog_Test, EachBadInputIsRefusedWithItsReasonAndTheValuesKept) {
  Open("GRISE_VF.D");
  struct Case {
    std::vector<int> selected;
    std::array<const char*, 3> range;
    const char* message;
  };
  const Case cases[] = {
      {{1}, {"500", "9OO", "50"}, "La valeur « A » n'est pas un nombre : « 9OO »."},
      {{1}, {"", "900", "50"}, "La valeur « De » n'est pas un nombre : «  »."},
      {{1}, {"500", "900", "0"}, "Le pas doit être supérieur à 0."},
      {{1}, {"500", "900", "-5"}, "Le pas doit être supérieur à 0."},
      {{1},
       {"900", "500", "50"},
       "La valeur « De » (900) doit être inférieure ou égale à la valeur « A » (500)."},
      {{1},
       {"0", "10000", "0.5"},
       "La plage compte 20001 points ; un balayage en calcule au plus 10000. Prenez un pas "
       "plus grand."},
      {{}, {"500", "900", "50"}, "Choisissez dans la liste la matière dont le prix est balayé."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    ui_.messages.clear();
    ui_.dialog_scripts.clear();
    Shown_Dialog again;
    ui_.dialog_scripts.push_back([&c](Dialog_Session& d) {
      d.Select(kList, c.selected);
      Type_Range(d, c.range[0], c.range[1], c.range[2]);
      return d.Ok();
    });
    ui_.dialog_scripts.push_back([&again](Dialog_Session& d) {
      again = d;
      return d.Cancel();
    });
    Cmd_Sweep(*win_);
    ASSERT_EQ(ui_.messages.size(), 1u);
    EXPECT_EQ(ui_.messages[0].caption, "Balayage");
    EXPECT_EQ(ui_.messages[0].text, Ansi(c.message) + Ansi(" Rien n'est calculé."));
    // Opened again as it was left.
    EXPECT_EQ(again.Text(kFrom), c.range[0]);
    EXPECT_EQ(again.Text(kTo), c.range[1]);
    EXPECT_EQ(again.Text(kStep), c.range[2]);
    EXPECT_EQ(again.Selected(kList), c.selected);
    EXPECT_EQ(win_->Computed().sweep, nullptr);
    EXPECT_EQ(win_->Shown_Text, win_->Project_Text());
  }
}

TEST_F(Sweep_Dialog_Test, AStudyWithErrorsIsNotSwept) {
  Open("GRISE_VF.D", [](std::vector<std::string>& lines) {
    for (std::string& l : lines) {
      const std::size_t at = l.find("650.0");
      if (l.rfind("$_M Coke de fonderie", 0) == 0 && at != std::string::npos) l[at + 1] = 'O';
    }
  });
  Run(Cmd_Sweep, kSweepResource, [](Dialog_Session& d) { return d.Ok(); });
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].caption, Ansi("Etude à corriger"));
  EXPECT_EQ(win_->Computed().sweep, nullptr);
}

}  // namespace
}  // namespace meltora::testing
