#include <gtest/gtest.h>

#include "platform/encoding.h"
#include "text/string_edit.h"

namespace meltora {
namespace {

TEST(Trim, RemovesOnlySpacesAtBothEnds) {
  const struct {
    std::string in, out;
  } cases[] = {
      {"  a b  ", "a b"}, {"\tx ", "\tx"}, {" x\t", "x\t"}, {"    ", ""}, {"", ""}, {"ab", "ab"},
  };
  for (const auto& c : cases) {
    std::string s = c.in;
    Trim(s);
    EXPECT_EQ(s, c.out) << '"' << c.in << '"';
  }
}

TEST(PadAlign, FitsTheTrimmedTextToTheField) {
  const struct {
    std::string in;
    int width, mode;
    std::string out;
  } cases[] = {
      {"abc", 7, kAlignLeft, "abc    "},
      {"abc", 7, kAlignCentre, "  abc  "},
      {"abc", 7, kAlignRight, "    abc"},
      {"ab", 5, kAlignCentre, " ab  "},
      {" abc  ", 7, kAlignRight, "    abc"},
      // Too narrow: cut whatever the mode.
      {"abc", 2, kAlignLeft, "ab"},
      {"abc", 2, kAlignCentre, "ab"},
      {"abc", 2, kAlignRight, "ab"},
      {"abc", 2, 5, "ab"},
      {"abc", 0, kAlignRight, ""},
      // Negative width: the trimmed text unchanged.
      {"  abc ", -1, kAlignRight, "abc"},
      // Other modes: the text starts at that column of the field.
      {"abc", 7, 4, "    abc"},
      {"abc", 7, 5, "     ab"},
      {"abc", 9, 3, "   abc   "},
      {"abc", 7, 7, "       "},
      {"abc", 7, 12, "       "},
      {"abc", 5, -3, "abc  "},
      {"", 3, kAlignCentre, "   "},
  };
  for (const auto& c : cases) {
    std::string s = c.in;
    Pad_Align(s, c.width, c.mode);
    EXPECT_EQ(s, c.out) << '"' << c.in << "\" width " << c.width << " mode " << c.mode;
  }
}

TEST(PadAlign, AnAccentedNameIsOneByteACharacter) {
  std::string name = Ansi("Fonte à graphite sphéroïdal");
  ASSERT_EQ(name.size(), 27u);
  std::string padded = name;
  Pad_Align(padded, 30, kAlignLeft);
  EXPECT_EQ(padded, name + "   ");
  std::string cut = name;
  Pad_Align(cut, 7, kAlignRight);
  EXPECT_EQ(cut, Ansi("Fonte à"));
  std::string centred = Ansi("é");
  Pad_Align(centred, 3, kAlignCentre);
  EXPECT_EQ(centred, Ansi(" é "));
}

TEST(StringEditing, DeleteCopyAndInsertStayInsideTheirStrings) {
  const struct {
    std::string s;
    int pos, n;
    std::string deleted, copied;
  } cases[] = {
      {"abcdef", 1, 2, "adef", "bc"},  {"abcdef", 4, 10, "abcd", "ef"},
      {"abcdef", 6, 1, "abcdef", ""},  {"abcdef", 2, 0, "abcdef", ""},
      {"abcdef", -1, 2, "abcdef", ""}, {"", 0, 3, "", ""},
  };
  for (const auto& c : cases) {
    std::string s = c.s;
    Str_Delete(s, c.pos, c.n);
    EXPECT_EQ(s, c.deleted) << c.s << ' ' << c.pos << ' ' << c.n;
    EXPECT_EQ(Str_Copy_Sub(c.s, c.pos, c.n), c.copied) << c.s << ' ' << c.pos << ' ' << c.n;
  }

  const struct {
    std::string dst, src;
    int pos, n;
    std::string out;
  } inserts[] = {
      {"abef", "cdxx", 2, 2, "abcdef"}, {"abc", "XY", 0, 0, "XYabc"}, {"abc", "XY", 3, 0, "abcXY"},
      {"abc", "XY", 4, 0, "XYabc"},     {"abc", "XY", 1, 9, "aXYbc"}, {"", "XY", 0, 1, "X"},
  };
  for (const auto& c : inserts) {
    std::string s = c.dst;
    Str_Insert(s, c.src, c.pos, c.n);
    EXPECT_EQ(s, c.out) << c.dst << " + " << c.src << " at " << c.pos;
  }
  EXPECT_EQ(Fill_Spaces(3), "   ");
  EXPECT_EQ(Fill_Spaces(-2), "");
}

TEST(StringEditing, CommaToPointReplacesOnlyTheFirstComma) {
  std::string s = "1,2,3";
  Comma_To_Point(s);
  EXPECT_EQ(s, "1.2,3");
}

TEST(StrPos, FindsTheFirstOccurrenceExactlyOrIgnoringCase) {
  const struct {
    std::string text, key;
    bool ignore_case;
    int pos;
  } cases[] = {
      {"abcabc", "ca", false, 2}, {"abcabc", "abc", false, 0}, {"ABC", "b", true, 1},
      {"ABC", "b", false, -1},    {"abc", "", false, 0},       {"", "", true, 0},
      {"ab", "abc", true, -1},    {"Fe C Si", "si", true, 5},  {"x", "y", true, -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Str_Pos(c.text, c.key, c.ignore_case), c.pos)
        << c.text << " / " << c.key << " ignore " << c.ignore_case;
  }
}

TEST(StrPos, AccentedLettersMatchTheirCapitals) {
  EXPECT_EQ(Str_Pos(Ansi("FONTE À GRAPHITE SPHÉROÏDAL"), Ansi("sphéroïdal"), true), 17);
  EXPECT_EQ(Str_Pos(Ansi("FONTE À"), Ansi("à"), false), -1);
  EXPECT_TRUE(Same_Text(Ansi("Œuvre"), Ansi("œUVRE"), true));
  EXPECT_FALSE(Same_Text(Ansi("×"), Ansi("÷"), true));
  EXPECT_FALSE(Same_Text("Si", "Si ", true));
}

}  // namespace
}  // namespace meltora
