/*
 * Checks reading lines from files and from text, moving and editing within a line list, and
 * searching it for a key. Line numbers are 1-based, and 0 is the index of an empty list. Many
 * checks look at the index after a call, because the current line decides where the next insertion
 * or search takes place.
 */
#include <gtest/gtest.h>

#include "foundation/values.h"
#include "shell/standard_factory.h"
#include "support/temp_dir.h"
#include "text/line_fixture.h"
#include "text/line_list.h"

namespace meltora {
namespace {

using namespace meltora::testing;
using Texts_Of = std::vector<std::string>;

TEST(ReadLines, KeepsTheLinesFromFirstToLast) {
  Temp_Dir dir;
  const std::string path = dir.File("data.txt");
  Write_Bytes(path, Crlf({"l1", "l2", "l3", "l4"}));
  // A last line of 0 or below means up to the end, and a first line of 0 acts as 1. A range that
  // is reversed or starts past the end gives an empty list, not a missing file.
  const struct {
    std::int32_t first, last;
    Texts_Of lines;
  } cases[] = {
      {1, 0, {"l1", "l2", "l3", "l4"}},
      {2, 3, {"l2", "l3"}},
      {0, 1, {"l1"}},
      {4, -1, {"l4"}},
      {5, 0, {}},
      {3, 2, {}},
  };
  for (const auto& c : cases) {
    // Starts at the opposite of the expected value, so the check fails if the call leaves it
    // untouched.
    bool not_found = true;
    auto list = Read_Lines(path, c.first, c.last, not_found, &Standard_Factory());
    EXPECT_FALSE(not_found);
    EXPECT_EQ(Texts(*list), c.lines) << c.first << ".." << c.last;
    EXPECT_EQ(list->GetIndex(), c.lines.empty() ? 0 : 1);
    EXPECT_EQ(list->Factory, &Standard_Factory());
  }
}

TEST(ReadLines, FirstPastTheEndGivesAnEmptyListThatWasFound) {
  Temp_Dir dir;
  Write_Bytes(dir.File("two.txt"), Crlf({"a", "b"}));
  bool not_found = true;
  auto list = Read_Lines(dir.File("two.txt"), 3, 0, not_found, &Standard_Factory());
  EXPECT_FALSE(not_found);
  EXPECT_EQ(list->GetCount(), 0);
}

// An empty file therefore gives one empty line, while a line end at the very end of a file adds
// none. Lines are cut at 255 characters and the rest is dropped: after 300 "x" the next line is
// "end", not the remaining 45.
TEST(ReadLines, TheReadComesBeforeTheEndTest) {
  Temp_Dir dir;
  const struct {
    std::string bytes;
    Texts_Of lines;
  } cases[] = {
      {"", {""}},
      {"a", {"a"}},
      {"a\r\n", {"a"}},
      {"a\n\nb", {"a", "", "b"}},
      {"a\r\n\r\n", {"a", ""}},
      {std::string(300, 'x') + "\r\nend", {std::string(255, 'x'), "end"}},
  };
  for (const auto& c : cases) {
    Write_Bytes(dir.File("f.txt"), c.bytes);
    bool not_found = true;
    auto list = Read_Lines(dir.File("f.txt"), 1, 0, not_found, &Standard_Factory());
    EXPECT_FALSE(not_found);
    EXPECT_EQ(Texts(*list), c.lines) << c.bytes.size() << " bytes";
  }
}

TEST(ReadLines, MissingFileOrEmptyPathIsNotFound) {
  Temp_Dir dir;
  bool not_found = false;
  auto missing = Read_Lines(dir.File("absent.txt"), 1, 0, not_found, &Standard_Factory());
  EXPECT_TRUE(not_found);
  EXPECT_EQ(missing->GetCount(), 0);
  not_found = false;
  auto none = Read_Lines("", 1, 0, not_found, &Standard_Factory());
  EXPECT_TRUE(not_found);
  EXPECT_EQ(none->GetCount(), 0);
}

TEST(LineList, AddLineAndTextAccessors) {
  auto list = Lines({"a", "c"});
  // Lines leaves the list on "a", so "b" goes in right after it and becomes the current line.
  Add_Line(*list, "b");
  EXPECT_EQ(list->GetIndex(), 2);
  EXPECT_EQ(list->Current_Text(), "b");
  EXPECT_EQ(Texts(*list), (Texts_Of{"a", "b", "c"}));
  list->Set_Current_Text("B");
  EXPECT_EQ(list->Line_Text(2), "B");
  EXPECT_EQ(list->Line_Text(0), "");
  EXPECT_EQ(list->Line_Text(4), "");
  EXPECT_EQ(list->Line(4), nullptr);
  list->Last();
  list->InsertAfter(new Val_Reel(1.0), false);  // not a string line
  EXPECT_EQ(list->Current_Line(), nullptr);
  EXPECT_EQ(list->Current_Text(), "");
  // The inserted value is item 4, the last one, so the list cannot move on and stays there.
  EXPECT_FALSE(list->Advance());
  EXPECT_EQ(list->GetIndex(), 4);
}

TEST(LineList, WholeLinesKeepsLongLinesAndEmptyOnes) {
  const std::string wide(300, 'x');
  // The 300 characters survive here, unlike in Read_Lines, which cuts at 255.
  auto list = Whole_Lines("tête\n\n" + wide + "\nfin\n", nullptr);
  EXPECT_EQ(Texts(*list), (Texts_Of{"tête", "", wide, "fin"}));
  EXPECT_EQ(list->GetIndex(), 1);
  // Empty text gives no line at all, whereas Read_Lines gives one for an empty file.
  EXPECT_EQ(Texts(*Whole_Lines("", nullptr)), Texts_Of{});
  EXPECT_EQ(Texts(*Whole_Lines("sans fin", nullptr)), Texts_Of{"sans fin"});
}

TEST(FindKey, SearchesForwardAndNeverWraps) {
  auto list = Lines({"alpha", "KEY one", "beta", "key two"});
  EXPECT_EQ(Find_Key(*list, "key", false, false), 0);
  EXPECT_EQ(list->GetIndex(), 4);
  EXPECT_EQ(Find_Key(*list, "key", true, false), 0);
  EXPECT_EQ(list->GetIndex(), 2);
  EXPECT_EQ(Find_Key(*list, "one", false, true), 4);  // the current line counts
  EXPECT_EQ(list->GetIndex(), 2);

  // A key that stands only above the current line is not found; the list stays put.
  list->GoTo(3);
  EXPECT_EQ(Find_Key(*list, "KEY", false, true), -1);
  EXPECT_EQ(list->GetIndex(), 3);
  list->Last();
  EXPECT_EQ(Find_Key(*list, "alpha", true, true), -1);
  EXPECT_EQ(list->GetIndex(), 4);

  // From the first line, a missing key also restores the position.
  list->GoTo(2);
  EXPECT_EQ(Find_Key(*list, "gamma", true, false), -1);
  EXPECT_EQ(list->GetIndex(), 2);
  // An empty key matches at offset 0 of the line where the search starts.
  EXPECT_EQ(Find_Key(*list, "", false, true), 0);
  EXPECT_EQ(list->GetIndex(), 2);

  Line_List empty(&Standard_Factory());
  // With no line to search, even the empty key is not found.
  EXPECT_EQ(Find_Key(empty, "", false, false), -1);
}

}  // namespace
}  // namespace meltora
