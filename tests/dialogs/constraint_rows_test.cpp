// The constraint rows of the iron quality dialog: which lines they show, and how the text is
// rewritten from the rows kept.
#include "dialogs/constraint_rows.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "text/line_fixture.h"

namespace meltora::testing {
namespace {

using ::testing::ElementsAre;

// Rows made here are checked, and the texts come in reading order: Row("0.3", "Cu", "0.7") stands
// for 0.3 < Cu < 0.7. An empty bound leaves that side out of the written line.
Constraint_Row Row(std::string lower, std::string expression, std::string upper) {
  return {true, {std::move(lower), std::move(expression), std::move(upper)}};
}

TEST(ConstraintRows, ShowTheFirstFiveLinesInTheirThreeParts) {
  // Six constraint lines, one more than the dialog has rows, with a plain line among them to show
  // that rows count constraint lines and not text lines.
  auto text = Lines({"1 -", "$_ZI  x :", "$_Zx  0.30 < Cu < 0.70", "$_Zx  Cr < 0.20",
                     "$_Zx  Ni > 0.1", "$_Zx  Sn < 1", "comment", "$_Zx  P < 2", "$_Zx  Mo < 3"});
  const Constraint_Rows rows = Read_Constraint_Rows(*text);
  for (const Constraint_Row& row : rows) EXPECT_TRUE(row.checked);
  EXPECT_EQ(rows[0].texts.lower, "0.30");
  EXPECT_EQ(rows[0].texts.expression, "Cu");
  EXPECT_EQ(rows[0].texts.upper, "0.70");
  EXPECT_EQ(rows[1].texts.expression, "Cr");
  EXPECT_EQ(rows[1].texts.upper, "0.20");
  // "Ni > 0.1" is read as 0.1 < Ni, so its number goes to the lower bound and the upper one stays
  // empty.
  EXPECT_EQ(rows[2].texts.lower, "0.1");
  EXPECT_EQ(rows[2].texts.upper, "");
  // The fifth row is the line after the comment; "Mo" is not shown.
  EXPECT_EQ(rows[4].texts.expression, "P");

  auto short_text = Lines({"1 -", "$_Zx  Cr < 0.20"});
  const Constraint_Rows one = Read_Constraint_Rows(*short_text);
  EXPECT_TRUE(one[0].checked);
  // The result has kConstraintRows rows however few lines the text holds. Here r counts from 0:
  // row 0 took the Cr line, so the others must be unchecked and empty.
  for (int r = 1; r < kConstraintRows; ++r) {
    EXPECT_FALSE(one[r].checked);
    EXPECT_EQ(one[r].texts.expression, "");
  }
}

TEST(ConstraintRows, CheckedRowsReplaceTheShownLinesInRowOrder) {
  auto text = Lines({"1 -", "$_ZI  x :", "head", "$_Zx  Cr < 0.20", "$_Zx  Sn < 0.1", "tail"});
  // Two shown lines give way to three rows. Row 1 keeps its default state and is not written, and
  // row 4 is unchecked, so its "Mo" text does not count.
  Constraint_Rows rows;
  // The spaces around the texts are trimmed on writing: " Cr " and "0.25 " give "$_Zx  Cr < 0.25".
  rows[0] = Row("", " Cr ", "0.25 ");
  rows[2] = Row("0.3", "Cu", "0.7");
  rows[3] = Row("0.1", "Ni", "");
  rows[4] = {false, {"", "Mo", "1"}};
  Write_Constraint_Rows(*text, rows);
  EXPECT_THAT(Texts(*text), ElementsAre("1 -", "$_ZI  x :", "head", "$_Zx  Cr < 0.25",
                                        "$_Zx  0.3 < Cu < 0.7", "$_Zx  Ni > 0.1", "tail"));
}

// Shown lines apart from each other: each is replaced, none is left behind twice.
TEST(ConstraintRows, ShownLinesApartAreAllReplaced) {
  auto text = Lines({"1 -", "$_Zx  Cr < 0.20", "note", "$_Zx  Sn < 0.1", "tail"});
  // Writing back unchanged rows can still reorder the text. The rows go together to the place of
  // the first shown line, so "note", which stood between the two, ends up after them.
  Write_Constraint_Rows(*text, Read_Constraint_Rows(*text));
  EXPECT_THAT(Texts(*text),
              ElementsAre("1 -", "$_Zx  Cr < 0.20", "$_Zx  Sn < 0.1", "note", "tail"));
}

TEST(ConstraintRows, UncheckingEveryRowRemovesTheLines) {
  auto text = Lines({"1 -", "$_ZI  x :", "$_Zx  Cr < 0.20", "$_Zx  Sn < 0.1", "tail"});
  Constraint_Rows rows = Read_Constraint_Rows(*text);
  // Only the check mark is cleared. The rows still hold "Cr" and "Sn", which shows that the mark
  // alone decides whether a line is written.
  for (Constraint_Row& row : rows) row.checked = false;
  Write_Constraint_Rows(*text, rows);
  EXPECT_THAT(Texts(*text), ElementsAre("1 -", "$_ZI  x :", "tail"));
}

TEST(ConstraintRows, CheckedRowsThatComposeToNothingAreDropped) {
  auto text = Lines({"1 -", "$_ZI  x :", "$_Zx  Cr < 0.20", "tail"});
  Constraint_Rows rows;
  // This row is checked but has no text at all. It must not leave a bare "$_Zx" line, and the next
  // row takes its place in the text.
  rows[0] = Row("", "", "");
  rows[1] = Row("", "Cr", "0.3");
  Write_Constraint_Rows(*text, rows);
  EXPECT_THAT(Texts(*text), ElementsAre("1 -", "$_ZI  x :", "$_Zx  Cr < 0.3", "tail"));
}

// Seven lines: the two the dialog did not show stay, after the rewritten rows.
TEST(ConstraintRows, LinesBeyondTheFifthAreKeptAfterTheRows) {
  auto text = Lines({"1 -", "$_ZI  x :", "$_Zx  A < 1", "$_Zx  B < 2", "$_Zx  C < 3", "$_Zx  D < 4",
                     "$_Zx  E < 5", "$_Zx  F < 6", "$_Zx  G < 7", "tail"});
  Constraint_Rows rows = Read_Constraint_Rows(*text);
  // Row 1 is B and row 3 is D. The five shown lines become four, A, C, D < 4.5 and E, and the
  // unshown F and G follow them.
  rows[1].checked = false;
  rows[3].texts.upper = "4.5";
  Write_Constraint_Rows(*text, rows);
  EXPECT_THAT(Texts(*text),
              ElementsAre("1 -", "$_ZI  x :", "$_Zx  A < 1", "$_Zx  C < 3", "$_Zx  D < 4.5",
                          "$_Zx  E < 5", "$_Zx  F < 6", "$_Zx  G < 7", "tail"));
}

TEST(ConstraintRows, WithoutLinesTheRowsGoThreeLinesBelowTheLastLimitKey) {
  auto text = Lines(
      {"1 -", "$_ZI  Somme :", "(vide : pas de limite)", "", "Contraintes :", "", "$_FerQ :"});
  Constraint_Rows rows;
  rows[0] = Row("", "Cr", "0.2");
  rows[1] = Row("", "Sn", "0.1");
  Write_Constraint_Rows(*text, rows);
  EXPECT_THAT(Texts(*text),
              ElementsAre("1 -", "$_ZI  Somme :", "(vide : pas de limite)", "",
                          "Contraintes :", "$_Zx  Cr < 0.2", "$_Zx  Sn < 0.1", "", "$_FerQ :"));
}

// Neither constraint lines nor the "$_ZI" line: the rows end section 1, never elsewhere.
TEST(ConstraintRows, WithoutLimitKeyTheRowsEndSection1) {
  Constraint_Rows rows;
  rows[0] = Row("", "Cr", "0.2");
  // The title holds "2 - " in its middle and stands before section 1, so it must not be taken for
  // the heading of section 2. The rows go above the blank line that precedes the real heading,
  // right after the last filled line of section 1.
  auto text = Lines({"Etude 2 - essai", "1 -", "$_FQ :  21", "$_Ferm :", "", "2 - MATIERES",
                     "(* : non limité)", "3 -"});
  Write_Constraint_Rows(*text, rows);
  EXPECT_THAT(Texts(*text),
              ElementsAre("Etude 2 - essai", "1 -", "$_FQ :  21", "$_Ferm :", "$_Zx  Cr < 0.2", "",
                          "2 - MATIERES", "(* : non limité)", "3 -"));

  // Without the section 2 heading, the material marker ends section 1.
  auto no_heading = Lines({"1 -", "$_FQ :  21", "", "(* : non limité)", "3 -"});
  Write_Constraint_Rows(*no_heading, rows);
  EXPECT_THAT(Texts(*no_heading),
              ElementsAre("1 -", "$_FQ :  21", "$_Zx  Cr < 0.2", "", "(* : non limité)", "3 -"));
}

}  // namespace
}  // namespace meltora::testing
