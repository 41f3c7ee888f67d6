#include <gtest/gtest.h>

#include "foundation/vectors.h"
#include "platform/encoding.h"
#include "text/name_list.h"
#include "text/words.h"

namespace meltora {
namespace {

TEST(Words, BlanksAroundAndBetweenGiveNoEmptyWords) {
  const std::string s = " a  bc ";
  EXPECT_EQ(Word_Count(s, " "), 2);
  EXPECT_EQ(Word(s, " ", 1), "a");
  EXPECT_EQ(Word(s, " ", 2), "bc");
  EXPECT_EQ(Word(s, " ", 3), "");
  EXPECT_EQ(Word(s, " ", 0), "");
  EXPECT_EQ(Word(s, " ", -1), "");
  EXPECT_EQ(Word_Start(s, " ", 2), 4);
  EXPECT_EQ(Word_Length(s, " ", 2), 2);
  EXPECT_EQ(Word_Start(s, " ", 3), -1);
  EXPECT_EQ(Word_Length(s, " ", 3), 0);
  int longest = -1;
  EXPECT_EQ(Word_Count_Max(s, " ", longest), 2);
  EXPECT_EQ(longest, 2);
  EXPECT_EQ(Word_Count("", " "), 0);
  EXPECT_EQ(Word_Count_Max("   ", " ", longest), 0);
  EXPECT_EQ(longest, 0);
  EXPECT_EQ(Word("", " ", 1), "");
}

TEST(Words, EveryCharacterOfTheSetDelimits) {
  const std::string constraint = "0,1 < Cr + 2 Mo < 0,5";
  EXPECT_EQ(Word_Count(constraint, "<>"), 3);
  EXPECT_EQ(Word(constraint, "<>", 2), " Cr + 2 Mo ");
  EXPECT_EQ(Word(constraint, "+-", 2), " 2 Mo < 0,5");
  EXPECT_EQ(Word("Monnaie : F", ":", 2), " F");
  EXPECT_EQ(Word("a\tb c", " ", 1), "a\tb");  // a tab is an ordinary character
}

TEST(Words, PositionsOfFirstAndLastCharacters) {
  Vect_Octet starts, ends;
  ASSERT_TRUE(Word_Positions(" a  bcd", " ", starts, ends));
  EXPECT_EQ(starts.Elements(), (std::vector<std::uint8_t>{1, 4}));
  EXPECT_EQ(ends.Elements(), (std::vector<std::uint8_t>{1, 6}));
  EXPECT_FALSE(Word_Positions("   ", " ", starts, ends));
  EXPECT_EQ(starts.GetCount(), 0);
  // Positions past 255 do not fit the byte vectors.
  EXPECT_FALSE(Word_Positions(std::string(300, 'x'), " ", starts, ends));
  EXPECT_EQ(ends.GetCount(), 0);
}

TEST(SplitWords, OneEntryPerWordAsWideAsTheLongest) {
  auto names = Split_Words(" ", Ansi("  Fe C  Si Mn Sé X_? "));
  ASSERT_EQ(names->GetCount(), 6);
  EXPECT_EQ(names->GetWidth(), 3);
  EXPECT_EQ(names->Get(1), "Fe");
  EXPECT_EQ(names->Get(5), Ansi("Sé"));
  EXPECT_EQ(names->Get(6), "X_?");
  auto none = Split_Words(" ", "    ");
  EXPECT_EQ(none->GetCount(), 0);
  EXPECT_EQ(none->GetStatus(), 0);
}

}  // namespace
}  // namespace meltora
