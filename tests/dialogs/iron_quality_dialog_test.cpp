// Command 602 through the scripted interface.
#include "dialogs/iron_quality_dialog.h"

#include "dialogs/study_dialog_fixture.h"

namespace meltora::testing {
namespace {

using ::testing::ElementsAre;
using Iron_Quality_Test = Study_Dialog_Test;

// The constraint lines of the study text.
std::vector<std::string> Constraint_Lines(const std::vector<std::string>& text) {
  std::vector<std::string> lines;
  for (const std::string& l : text) {
    if (l.find("$_Zx") != std::string::npos) lines.push_back(l);
  }
  return lines;
}

TEST_F(Iron_Quality_Test, ShowsTheQualityTheLimitsAndTheRows) {
  Open("OLIGOS.D");
  const Shown_Dialog d = Run(Cmd_Iron_Quality, "Qualite_Fte", Press_Cancel());
  EXPECT_EQ(d.Text(101), "3.250");
  EXPECT_EQ(d.Text(102), "1.900");
  // Each entry gives the check box, the field beside it and the text expected there. The numbers
  // do not follow one rule across the list, so they are written out.
  const std::vector<std::tuple<int, int, std::string>> limits = {{201, 103, "1.000"},
                                                                 {202, 104, "0.100"},
                                                                 {203, 105, "1.800"},
                                                                 {209, 121, "50"},
                                                                 {210, 122, "20"}};
  for (const auto& [check, edit, text] : limits) {
    EXPECT_TRUE(d.Is_Checked(check)) << check;
    EXPECT_EQ(d.Text(edit), text) << edit;
  }
  // The study has four constraint lines for five rows, so row 5 must show unchecked and empty.
  const std::vector<std::array<std::string, 3>> rows = {
      {"0.30", "Cu", "0.70"}, {"", "Cr", "0.20"}, {"", "Sn + Sb", "0.04"}, {"", "P", "0.08"}};
  for (int r = 1; r <= 5; ++r) {
    const bool shown = r <= static_cast<int>(rows.size());
    // Row r has check box 203 + r and its three texts from 103 + 3r on: row 1 is box 204 with
    // fields 106 to 108, row 5 is box 208 with fields 118 to 120.
    EXPECT_EQ(d.Is_Checked(203 + r), shown) << r;
    for (int part = 0; part < 3; ++part) {
      EXPECT_EQ(d.Text(103 + 3 * r + part), shown ? rows[r - 1][part] : "") << r << " " << part;
    }
  }
  // The view starts two lines below the dilution line.
  EXPECT_THAT(ui_.scrolled_to, ElementsAre(Line_Of("$_RG") + 2));
}

TEST_F(Iron_Quality_Test, UnsetLimitsShowUncheckedAndEmpty) {
  Open("GRISE_VF.D");
  const Shown_Dialog d = Run(Cmd_Iron_Quality, "Qualite_Fte", Press_Cancel());
  for (const auto& [check, edit] : std::vector<std::pair<int, int>>{
           {201, 103}, {202, 104}, {203, 105}, {209, 121}, {210, 122}}) {
    EXPECT_FALSE(d.Is_Checked(check)) << check;
    EXPECT_EQ(d.Text(edit), "") << edit;
  }
}

TEST_F(Iron_Quality_Test, ValidatedValuesReachTheModelTheTextAndTheFile) {
  Open("OLIGOS.D");
  Run(Cmd_Iron_Quality, "Qualite_Fte", [](Dialog_Session& d) {
    // Percentages are typed and fractions are stored, so "3.4" becomes 0.034. "2,1" is not a
    // number because of its comma, and the 0.019 already there stays.
    d.Type(101, "3.4").Type(102, "2,1");
    // Unchecked: not set, whatever the field holds.
    d.Check_Box(201, false).Type(103, "5");
    d.Type(104, "0.12");
    // Checked with no number: the value stays.
    d.Type(105, "");
    // Field 121 goes with box 209, which stays checked, so 45 is stored as 0.45. Box 210 is the
    // one that loses its limit.
    d.Check_Box(210, false).Type(121, "45");
    // Row 1 changed, row 2 dropped, row 5 added.
    d.Type(108, "0.60").Check_Box(205, false);
    d.Check_Box(208, true).Type(118, "").Type(119, "Ni").Type(120, "1.5");
    return d.Ok();
  });
  Expect_Committed();
  const Project_Model& m = Model();
  // The one value typed in field 101 has to arrive in three places, two entries of the quality
  // data and the carbon target.
  EXPECT_DOUBLE_EQ(m.Quality_Data().Get(4), 0.034);
  EXPECT_DOUBLE_EQ(m.Quality_Data().Get(3), 0.034);
  EXPECT_DOUBLE_EQ(m.Carbon_Target(), 0.034);
  EXPECT_DOUBLE_EQ(m.Quality_Data().Get(5), 0.019);
  // -1 marks a limit that is not set. The 5 typed in the field is ignored because its box is
  // unchecked.
  EXPECT_DOUBLE_EQ(m.Gen_Data().Get(4), -1.0);
  EXPECT_DOUBLE_EQ(m.Gen_Data().Get(5), 0.0012);
  // Box 203 is still checked but its field was emptied, so the limit keeps the 1.800 shown at
  // opening, stored as 0.018.
  EXPECT_DOUBLE_EQ(m.Gen_Data().Get(6), 0.018);
  EXPECT_DOUBLE_EQ(m.Gen_Data().Get(2), 0.45);
  // No minimum share of scrap: its key line ends with the colon, which reads as 0.
  EXPECT_LE(m.Gen_Data().Get(3), 0.0);
  EXPECT_THAT(Constraint_Lines(Text()),
              ElementsAre("$_Zx  0.30 < Cu < 0.60", "$_Zx  Sn + Sb < 0.04", "$_Zx  P < 0.08",
                          "$_Zx  Ni < 1.5"));
  // The model is read again from the text: its constraints are the new ones (two for Cu).
  ASSERT_EQ(m.Constraint_Count(), 5);
  EXPECT_EQ(m.Constraint_Names(5).Get(1), "Ni");
  // Four lines make five constraints, since Cu has two bounds, so Ni on the last line is number 5.
  // Its bound of 1.5 is stored as the fraction 0.015.
  EXPECT_DOUBLE_EQ(m.Constraint_Coefs(5).Get(2), 0.015);

  const auto saved = Saved();
  EXPECT_DOUBLE_EQ(saved->Quality_Data().Get(4), 0.034);
  EXPECT_DOUBLE_EQ(saved->Gen_Data().Get(4), -1.0);
  EXPECT_DOUBLE_EQ(saved->Gen_Data().Get(2), 0.45);
  EXPECT_EQ(saved->Constraint_Count(), 5);
  // Opening the dialog again proves the round trip: the limits removed come back unchecked, and
  // the values kept come back in their display format.
  const Shown_Dialog again = Run(Cmd_Iron_Quality, "Qualite_Fte", Press_Cancel());
  EXPECT_FALSE(again.Is_Checked(201));
  EXPECT_FALSE(again.Is_Checked(210));
  EXPECT_EQ(again.Text(101), "3.400");
  EXPECT_EQ(again.Text(121), "45");
}

TEST_F(Iron_Quality_Test, UncheckingEveryRowRemovesEveryConstraintLine) {
  Open("OLIGOS.D");
  Run(Cmd_Iron_Quality, "Qualite_Fte", [](Dialog_Session& d) {
    for (int r = 1; r <= 5; ++r) d.Check_Box(203 + r, false);
    return d.Ok();
  });
  EXPECT_TRUE(Constraint_Lines(Text()).empty());
  EXPECT_EQ(Model().Constraint_Count(), 0);
  // The next rows go back below the "$_ZI" line's explanation.
  Run(Cmd_Iron_Quality, "Qualite_Fte", [](Dialog_Session& d) {
    return d.Check_Box(204, true).Type(107, "Cr").Type(108, "0.2").Ok();
  });
  // With no constraint line left there is no old place to reuse. The row goes in after the third
  // line below "$_ZI", which makes it the fourth.
  EXPECT_EQ(Line_Of("$_Zx"), Line_Of("$_ZI") + 4);
  EXPECT_EQ(Model().Constraint_Count(), 1);
}

// Seven lines: the five shown are rewritten, the two others stay after them.
TEST_F(Iron_Quality_Test, LinesBeyondTheFifthSurviveValidation) {
  Open("OLIGOS.D", [](std::vector<std::string>& lines) {
    // The three lines go right after P, the fourth constraint. Mo therefore becomes the fifth and
    // last row shown, while Ni and V have no row in the dialog.
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (lines[i] == "$_Zx  P < 0.08") {
        lines.insert(lines.begin() + static_cast<long>(i) + 1,
                     {"$_Zx  Mo < 0.10", "$_Zx  Ni < 0.50", "$_Zx  V < 0.05"});
        break;
      }
    }
  });
  const Shown_Dialog d = Run(Cmd_Iron_Quality, "Qualite_Fte",
                             [](Dialog_Session& s) { return s.Check_Box(205, false).Ok(); });
  EXPECT_EQ(d.Text(119), "Mo");
  EXPECT_THAT(Constraint_Lines(Text()),
              ElementsAre("$_Zx  0.30 < Cu < 0.70", "$_Zx  Sn + Sb < 0.04", "$_Zx  P < 0.08",
                          "$_Zx  Mo < 0.10", "$_Zx  Ni < 0.50", "$_Zx  V < 0.05"));
  // Six lines remain after Cr is dropped, but the two bounds of Cu count as two constraints, hence
  // seven.
  EXPECT_EQ(Saved()->Constraint_Count(), 7);
}

TEST_F(Iron_Quality_Test, CancelChangesNothing) {
  Open("OLIGOS.D");
  Expect_Cancel_Changes_Nothing(Cmd_Iron_Quality, "Qualite_Fte", [](Dialog_Session& d) {
    return d.Type(101, "4").Check_Box(204, false).Ok();
  });
}

}  // namespace
}  // namespace meltora::testing
