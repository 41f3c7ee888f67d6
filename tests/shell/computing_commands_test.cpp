// The computing commands from the main window: the results text, its file and page breaks, and
// what a computation without solution leaves.
#include <gtest/gtest.h>

#include "platform/encoding.h"
#include "platform/file_services.h"
#include "project/project_model.h"
#include "shell/main_win.h"
#include "shell/standard_factory.h"
#include "support/pivot_studies.h"
#include "support/runtime_dir.h"
#include "support/scripted_ui.h"
#include "text/name_list.h"
#include "thermo/thermo_base.h"

namespace meltora::testing {
namespace {

class Computing_Test : public ::testing::Test {
 protected:
  Computing_Test() : scoped_(ui_) {}
  // The failure is recorded with EXPECT because ASSERT can only be used in functions that return
  // void. Messages from start-up and opening are dropped, so later counts concern the computation.
  std::unique_ptr<Main_Win> Open(const std::string& study) {
    auto win = std::make_unique<Main_Win>(Standard_Factory(), runtime_.Absolute_Config());
    EXPECT_TRUE(win->Open_Study(runtime_.Study(study)));
    ui_.messages.clear();
    return win;
  }
  void Expect_Class_Matrices_Restored(Main_Win& win) {
    const Thermo_Base& thermo = win.Bases().Thermo();
    for (Class_Kind kind : {Class_Kind::State, Class_Kind::Dissociation_H, Class_Kind::Yield_Iron,
                            Class_Kind::Yield_Slag, Class_Kind::Yield_Gas}) {
      // The addresses are compared, not the values: after a computation the working matrix must be
      // the reference object itself, and an equal copy would not do.
      EXPECT_EQ(&thermo.Working_Matrix(kind), &thermo.Reference_Matrix(kind));
    }
  }
  static std::string Text_Of(const Line_List& lines) {
    std::string text;
    // Ends each line with CR LF as the files do, so a text in memory can be compared byte for byte
    // with its file.
    for (std::int32_t n = 1; n <= lines.GetCount(); ++n) text += lines.Line_Text(n) + "\r\n";
    return text;
  }

  Runtime_Dir runtime_;
  Scripted_UI ui_;
  Scoped_UI scoped_;
};

TEST_F(Computing_Test, OptimalBedAtEachLevelKeepsItsTextAndPageBreaks) {
  auto win = Open("GS_VC_O2.D");
  const double returns = win->Project_Data()->Return_Data().Get(1);
  // Level 1 comes last because the checks after the loop need its two page breaks. The count
  // expected is 3 minus the level: none at level 3, one at level 2, two at level 1.
  for (int level : {3, 2, 1}) {
    win->Detail_Level = static_cast<std::int16_t>(level);
    ASSERT_EQ(win->Cmd_Optimal_Bed(), Command_End::Done);
    EXPECT_TRUE(ui_.messages.empty());
    ASSERT_NE(win->Bed_Text(), nullptr);
    // The file and the text on view must not differ, whatever the detail level.
    EXPECT_EQ(Text_Of(*win->Bed_Text()), Read_Bytes(runtime_.Study("GS_VC_O2.LIT")));
    EXPECT_EQ(win->Page_Breaks().GetCount(), 3 - level) << level;
    EXPECT_EQ(win->Caption(), "Meltora - [ GS_VC_O2.LIT ]");
  }
  // The page breaks are line counts of the text: after the top gas, then after the balances.
  ASSERT_EQ(win->Page_Breaks().GetCount(), 2);
  // A break holds the number of the last line before the new page, so that line itself can be
  // looked up in the text.
  const int gas = win->Page_Breaks().Get(1);
  EXPECT_NE(win->Bed_Text()->Line_Text(gas).find(Ansi("Poussières")), std::string::npos);
  EXPECT_LT(gas, win->Page_Breaks().Get(2));
  // The computation may work on the return data but must leave the study's own value as it found
  // it.
  EXPECT_EQ(win->Project_Data()->Return_Data().Get(1), returns);
  Expect_Class_Matrices_Restored(*win);
  EXPECT_FALSE(win->Modified);
}

TEST_F(Computing_Test, WithoutSolutionOneMessageAndNothingChanged) {
  std::string study = Read_Bytes(runtime_.Study("GRISE_VF.D"));
  // No material brings chromium.
  const std::string from = "$_Zx  Cr < 0.30";
  // The maximum of 0.30 becomes a minimum of 5. If the row were no longer in the study, find would
  // return npos and replace would throw, so the test cannot go on with an unchanged study.
  study.replace(study.find(from), from.size(), "$_Zx  Cr > 5");
  Write_Bytes(runtime_.Study("IMPOSSIBLE.D"), study);
  auto win = Open("IMPOSSIBLE.D");
  const double returns = win->Project_Data()->Return_Data().Get(1);

  EXPECT_EQ(win->Cmd_Optimal_Bed(), Command_End::No_Results);
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].caption, Ansi("Pas de solution trouvée"));
  // The code, then why, naming the chromium limit.
  const std::string& text = ui_.messages[0].text;
  // A backward search limited to position 0 finds the text only at the very start, which makes
  // this a test of the prefix.
  EXPECT_EQ(text.rfind(Ansi("Erreur SIMPLEXE n° 2\nAUCUN LIT DE FUSION POSSIBLE\n"), 0), 0u);
  EXPECT_NE(text.find(Ansi("Cette limite ne peut être tenue : Cr > 5.000 %.")), std::string::npos);
  EXPECT_FALSE(win->Bed_Done);
  EXPECT_FALSE(win->Print_Menu_On);
  EXPECT_EQ(win->Shown_Text, win->Project_Text()) << "the study stays shown";
  EXPECT_EQ(win->Project_Data()->Return_Data().Get(1), returns);
  Expect_Class_Matrices_Restored(*win);

  ui_.messages.clear();
  // The pivot values start from a bed as well, so the same limit stops them, with a caption of
  // their own.
  EXPECT_EQ(win->Cmd_Pivot_Values(), Command_End::No_Results);
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].caption, Ansi("Recherche lit de référence sans résultat"));
  EXPECT_FALSE(win->Pivot_Done);
  EXPECT_EQ(win->Project_Data()->Return_Data().Get(1), returns);
  Expect_Class_Matrices_Restored(*win);
  // Neither failed command may write to the study file.
  EXPECT_EQ(Read_Bytes(runtime_.Study("IMPOSSIBLE.D")), study);
}

// A computation that finds no bed keeps the previous results: text (still shown), page breaks
// and names; the bed's results file takes the explanation, the pivot file stays.
TEST_F(Computing_Test, AFailedComputationKeepsThePreviousResults) {
  auto win = Open("GRISE_VF.D");
  // This level gives two page breaks, so their survival can be checked at the end.
  win->Detail_Level = 1;
  ASSERT_EQ(win->Cmd_Optimal_Bed(), Command_End::Done);
  ASSERT_EQ(win->Cmd_Pivot_Values(), Command_End::Done);
  const std::string bed_file = runtime_.Study("GRISE_VF.LIT");
  const std::string pivot_file = runtime_.Study("GRISE_VF.PIV");
  const std::string bed = Read_Bytes(bed_file);
  const std::string pivot = Read_Bytes(pivot_file);
  const std::vector<std::int16_t> breaks = win->Page_Breaks().Elements();
  ASSERT_EQ(breaks.size(), 2u);

  // The refractory's minimum above its maximum: no bed.
  Project_Model& model = *win->Project_Data();
  const int m = model.Sel_Names().Find_Name(Ansi("Réfractaire usé"), true);
  ASSERT_GT(m, 0);
  // The change is made in the model, after opening. A minimum of 0.010 above a maximum of 0.005
  // leaves no possible charge, whatever the other materials do.
  model.Low_Bound().Put(m, 0.010);
  model.High_Bound().Put(m, 0.005);
  for (const bool optimal_bed : {true, false}) {
    ui_.messages.clear();
    // The address is kept as well as the content: the previous text must stay the same object,
    // since the view points to it.
    const Line_List* before = optimal_bed ? win->Bed_Text().get() : win->Pivot_Text().get();
    // Puts the text concerned on view before each run, so that a failure which replaced the view
    // would be noticed.
    win->Show_Text(before, std::nullopt);
    EXPECT_EQ(optimal_bed ? win->Cmd_Optimal_Bed() : win->Cmd_Pivot_Values(),
              Command_End::No_Results);
    EXPECT_EQ(ui_.messages.size(), 1u);
    const std::unique_ptr<Line_List>& text = optimal_bed ? win->Bed_Text() : win->Pivot_Text();
    EXPECT_EQ(text.get(), before);
    ASSERT_EQ(win->Shown_Text, before);
    EXPECT_EQ(Text_Of(*win->Shown_Text), optimal_bed ? bed : pivot);
    if (optimal_bed) {
      EXPECT_NE(Read_Bytes(bed_file).find(Ansi("AUCUN LIT DE FUSION POSSIBLE")), std::string::npos);
    } else {
      EXPECT_EQ(Read_Bytes(pivot_file), pivot);
    }
  }
  EXPECT_EQ(win->Page_Breaks().Elements(), breaks);
  // The names are set for the duration of a computation, so a failed one has to put the previous
  // names back.
  EXPECT_EQ(win->Config().Bed_Result_Name, bed_file);
  EXPECT_EQ(win->Config().Pivot_Result_Name, pivot_file);
}

// A practical reference bed without solution: its own message, and the previous pivot values
// stay (text, file and name).
TEST_F(Computing_Test, APracticalBedWithoutSolutionKeepsThePreviousPivotValues) {
  // The study is derived from the standard one and written to the runtime folder, because a study
  // is opened from a file.
  Write_Bytes(runtime_.Study("SILICIUM.D"),
              Pig_Iron_Silicon_Study(Read_Bytes(runtime_.Study("GRISE_VF.D"))));
  auto win = Open("SILICIUM.D");
  ASSERT_EQ(win->Cmd_Pivot_Values(), Command_End::Done);
  const std::string pivot_file = runtime_.Study("SILICIUM.PIV");
  const std::string pivot = Read_Bytes(pivot_file);
  const Line_List* before = win->Pivot_Text().get();

  // "Bocages mécaniques" limited to 0: the practical bed charges 10 g/t of it.
  Project_Model& model = *win->Project_Data();
  const int m = model.Sel_Names().Find_Name(Ansi("Bocages mécaniques"), true);
  // A name that is not found gives 0, which is not a valid position for the bounds.
  ASSERT_GT(m, 0);
  model.High_Bound().Put(m, 0.0);
  ui_.messages.clear();
  EXPECT_EQ(win->Cmd_Pivot_Values(), Command_End::No_Results);
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].caption, Ansi("Recherche lit de référence pratique sans résultat"));
  // Here the message holds the code alone, without the explanation given for an impossible optimal
  // bed.
  EXPECT_EQ(ui_.messages[0].text, Ansi("Erreur SIMPLEXE n° 2"));
  EXPECT_EQ(ui_.messages[0].buttons, Msg_Buttons::Ok);
  EXPECT_EQ(win->Pivot_Text().get(), before);
  EXPECT_EQ(Text_Of(*win->Pivot_Text()), pivot);
  EXPECT_EQ(Read_Bytes(pivot_file), pivot);
  EXPECT_EQ(win->Config().Pivot_Result_Name, pivot_file);
  Expect_Class_Matrices_Restored(*win);
}

// The page breaks belong to the computed text: a results file read from disk and a closed
// study have none.
TEST_F(Computing_Test, PageBreaksGoWithTheComputedText) {
  auto win = Open("GRISE_VF.D");
  win->Detail_Level = 1;
  ASSERT_EQ(win->Cmd_Optimal_Bed(), Command_End::Done);
  ASSERT_EQ(win->Page_Breaks().GetCount(), 2);
  ui_.open_files.push_back(runtime_.Study("GRISE_VF.LIT"));
  // The file read is the one the computation has just written. The text is the same but the breaks
  // are gone, since the file does not carry them.
  win->Cmd_Show_Bed_Results();
  ASSERT_NE(win->Bed_Text(), nullptr);
  EXPECT_EQ(win->Page_Breaks().GetCount(), 0);

  // Computed again so that closing has page breaks to clear.
  ASSERT_EQ(win->Cmd_Optimal_Bed(), Command_End::Done);
  ASSERT_EQ(win->Page_Breaks().GetCount(), 2);
  win->Close_Data();
  EXPECT_EQ(win->Page_Breaks().GetCount(), 0);
}

TEST_F(Computing_Test, AComputationSavesAModifiedStudyFirst) {
  auto win = Open("OLIGOS.D");
  win->Modified = true;
  // Moves to the end of the text first, so that the blank line is appended after the last one.
  win->Project_Text()->Last();
  Add_Line(*win->Project_Text(), "");
  ASSERT_EQ(win->Cmd_Pivot_Values(), Command_End::Done);
  EXPECT_FALSE(win->Modified);
  // The file holds the added blank line: the study was saved by the computing command, with no
  // question asked of the user.
  EXPECT_EQ(Read_Bytes(runtime_.Study("OLIGOS.D")), Text_Of(*win->Project_Text()));
  EXPECT_TRUE(win->Pivot_Done);
  EXPECT_EQ(Text_Of(*win->Pivot_Text()), Read_Bytes(runtime_.Study("OLIGOS.PIV")));
}

}  // namespace
}  // namespace meltora::testing
