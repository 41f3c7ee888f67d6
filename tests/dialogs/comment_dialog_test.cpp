// The comment line editor: its list, its current line and its buttons, as the window drives it.
#include "dialogs/comment_dialog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "text/string_edit.h"

namespace meltora {
namespace {

using ::testing::ElementsAre;

// Drives the comment editor without a window, by making the calls a window would make: typing into
// the field, selecting a row, pressing a button, validating. Rows are 0-based while comment lines
// are 1-based, and an end marker always takes the last list line. Typed text stays in the field
// until another row is selected, a line is inserted or aligned, or the dialog is validated.
// Validate returns the comment lines without the marker.
Comment_Dialog Open(std::vector<std::string> lines) {
  Comment_Dialog d;
  d.Set_Comment_Lines(std::move(lines));
  return d;
}

TEST(Comment_Dialog, OpensOnTheFirstLineWithTheMarkerLast) {
  Comment_Dialog d = Open({"Etude A", "Campagne 2024"});
  // Two comment lines plus the marker.
  EXPECT_EQ(d.Count(), 3);
  EXPECT_EQ(d.Selected_Row(), 0);
  EXPECT_EQ(d.Edit_Text(), "Etude A");
  const std::string marker = d.List_Line(3);
  EXPECT_EQ(marker.size(), 100u);
  EXPECT_EQ(marker.substr(0, 30), "----- Fin des commentaires ---");
  EXPECT_EQ(marker.find_first_not_of('-', 30), std::string::npos);
  EXPECT_EQ(d.Marker(), marker);
}

TEST(Comment_Dialog, MarkerOnlyThenInsertCreatesLineOne) {
  Comment_Dialog d = Open({});
  EXPECT_EQ(d.Count(), 1);
  // With the marker alone there is no comment line to select, hence -1.
  EXPECT_EQ(d.Selected_Row(), -1);
  d.Delete();  // nothing to delete
  d.Align(kAlignCentre);
  EXPECT_EQ(d.Count(), 1);
  d.Insert();
  EXPECT_EQ(d.Count(), 2);
  EXPECT_EQ(d.Current(), 1);
  EXPECT_EQ(d.Selected_Row(), 0);
  EXPECT_EQ(d.Edit_Text(), "");
  EXPECT_THAT(d.Validate(), ElementsAre(""));
}

TEST(Comment_Dialog, TypedTextIsStoredWhenAnotherLineIsSelected) {
  Comment_Dialog d = Open({"a", "b", "c"});
  d.Set_Edit_Text("premier");
  d.List_Notified(2);
  EXPECT_EQ(d.Current(), 3);
  EXPECT_EQ(d.Edit_Text(), "c");
  // The list shows the stored text of the line that was left.
  EXPECT_EQ(d.List_Line(1), "premier");
  d.Set_Edit_Text("dernier");
  EXPECT_THAT(d.Validate(), ElementsAre("premier", "b", "dernier"));
}

TEST(Comment_Dialog, SelectingTheMarkerKeepsTheLineCurrentAndBlanksTheField) {
  Comment_Dialog d = Open({"a", "b"});
  d.List_Notified(1);
  d.List_Notified(2);  // the marker
  EXPECT_EQ(d.Current(), 2);
  EXPECT_EQ(d.Selected_Row(), 1);
  EXPECT_EQ(d.Edit_Text(), " ");
  EXPECT_EQ(d.List_Line(2), "b");
}

TEST(Comment_Dialog, InsertGoesInFrontOfTheCurrentLine) {
  Comment_Dialog d = Open({"a", "b"});
  d.List_Notified(1);
  d.Set_Edit_Text("B");
  // The pending "B" is stored in its own line before the new one pushes it down, otherwise the
  // typing would be lost.
  d.Insert();
  EXPECT_EQ(d.Current(), 2);
  EXPECT_EQ(d.Selected_Row(), 1);
  d.Set_Edit_Text("nouvelle");
  EXPECT_THAT(d.Validate(), ElementsAre("a", "nouvelle", "B"));
}

TEST(Comment_Dialog, InsertStopsAtFiftyListLines) {
  // 48 lines and the marker make 49, so one insertion fits and the second is ignored.
  Comment_Dialog d = Open(std::vector<std::string>(48, "x"));
  d.Insert();
  EXPECT_EQ(d.Count(), 50);
  d.Insert();
  EXPECT_EQ(d.Count(), 50);
  EXPECT_EQ(d.Validate().size(), 49u);
}

TEST(Comment_Dialog, DeleteMovesUpAndStepsBackFromTheLastLine) {
  Comment_Dialog d = Open({"a", "b", "c"});
  d.List_Notified(1);
  d.Set_Edit_Text("not stored");
  // Unlike Insert, Delete drops the typed text along with its line, and "c" moves up into position
  // 2.
  d.Delete();
  EXPECT_EQ(d.Current(), 2);
  EXPECT_EQ(d.Edit_Text(), "c");
  d.Delete();  // the last comment line
  EXPECT_EQ(d.Current(), 1);
  EXPECT_EQ(d.Selected_Row(), 0);
  EXPECT_EQ(d.Edit_Text(), "a");
  EXPECT_THAT(d.Validate(), ElementsAre("a"));
}

TEST(Comment_Dialog, DeletingTheOnlyLineLeavesABlankField) {
  Comment_Dialog d = Open({"seule"});
  d.Delete();
  EXPECT_EQ(d.Count(), 1);
  // A single space marks a field with no line behind it, whereas a newly inserted empty line shows
  // "".
  EXPECT_EQ(d.Edit_Text(), " ");
  EXPECT_TRUE(d.Validate().empty());
}

TEST(Comment_Dialog, AlignmentsFillTheLineWidth) {
  struct Case {
    int mode;
    std::string expected;
  };
  // Three letters leave 97 of the 100 columns free. Centring puts 48 in front and the odd one
  // behind, making 49.
  const Case cases[] = {
      {kAlignCentre, std::string(48, ' ') + "abc" + std::string(49, ' ')},
      {kAlignLeft, "abc" + std::string(97, ' ')},
      {kAlignRight, std::string(97, ' ') + "abc"},
  };
  for (const auto& c : cases) {
    Comment_Dialog d = Open({"x", "y"});
    // The surrounding blanks are removed before aligning, otherwise they would shift the result.
    d.Set_Edit_Text("  abc ");
    d.Align(c.mode);
    EXPECT_EQ(d.List_Line(1), c.expected) << c.mode;
    EXPECT_EQ(d.Edit_Text(), c.expected) << c.mode;
    EXPECT_EQ(d.Current(), 1);
  }
}

TEST(Comment_Dialog, StoredLinesKeepNinetyNineTypedCharacters) {
  Comment_Dialog d = Open({"a"});
  d.Set_Edit_Text(std::string(100, 'z'));
  EXPECT_EQ(d.Validate().front(), std::string(99, 'z'));
}

// More lines than the list holds, or longer lines than it shows, are all kept.
TEST(Comment_Dialog, GrowsForLongerStudies) {
  std::vector<std::string> lines(60, "ligne");
  lines[10] = std::string(150, 'w');
  Comment_Dialog d = Open(lines);
  // Room for the 60 lines and the marker, and one character more than the longest line of 150.
  EXPECT_EQ(d.Capacity(), 61);
  EXPECT_EQ(d.Line_Width(), 151);
  d.List_Notified(10);
  // Selecting the long line and leaving it again stores it from the field, which must not cut it
  // to 99 characters.
  d.List_Notified(59);
  EXPECT_EQ(d.Validate(), lines);
  // The list is already full at 61, so nothing is inserted.
  d.Insert();
  EXPECT_EQ(d.Count(), 61);
}

}  // namespace
}  // namespace meltora
