/*
 * Checks the three conversions of a constraint line: into names with coefficients, into the texts
 * of lower bound, expression and upper bound, and from those texts back into a line. Each has a
 * table of cases run through one parameterized test. The last test chains them, since a composed
 * line must mean the same to both readers.
 */
#include <gtest/gtest.h>

#include "foundation/vectors.h"
#include "project/constraint_lines.h"
#include "text/name_list.h"

namespace meltora {
namespace {

// One expected inequality, sum of coefficient times name at most the bound. coefs has one entry
// more than names: the last is the bound divided by 100.
struct Pair_Want {
  std::vector<std::string> names;
  std::vector<double> coefs;
};

struct Read_Case {
  const char* line;
  std::vector<Pair_Want> pairs;
};

class ReadConstraint : public ::testing::TestWithParam<Read_Case> {};

TEST_P(ReadConstraint, GivesThePairsOfTheLine) {
  const Read_Case& c = GetParam();
  const std::vector<Constraint_Pair> pairs = Read_Constraint(c.line);
  // Fatal on a mismatch, because the loop below indexes both vectors with the same p.
  ASSERT_EQ(pairs.size(), c.pairs.size());
  for (std::size_t p = 0; p < pairs.size(); ++p) {
    const Name_List& names = *pairs[p].names;
    // Names are held in five characters, so "Chrome" is expected as "Chrom".
    EXPECT_EQ(names.GetWidth(), 5);
    ASSERT_EQ(names.GetCount(), static_cast<int>(c.pairs[p].names.size()));
    for (int i = 1; i <= names.GetCount(); ++i) {
      // The lists count from 1 and the expected vectors from 0, hence i - 1.
      EXPECT_EQ(names.Get(i), c.pairs[p].names[static_cast<std::size_t>(i - 1)]);
    }
    const Vect_Reel& coefs = *pairs[p].coefs;
    ASSERT_EQ(coefs.GetCount(), static_cast<int>(c.pairs[p].coefs.size()));
    for (int i = 1; i <= coefs.GetCount(); ++i) {
      EXPECT_DOUBLE_EQ(coefs.Get(i), c.pairs[p].coefs[static_cast<std::size_t>(i - 1)]) << i;
    }
  }
}

// A lower bound is turned into an upper one by changing all signs: "Cr > 0.1" becomes -1 x Cr at
// most -0.001. A two-sided line gives two pairs, the upper bound first whichever way the signs
// point. Two minus signs cancel, and "3 x Mo" is no number followed by a name, so it stays a name
// with coefficient 1 and is cut to "3 x M".
INSTANTIATE_TEST_SUITE_P(
    Forms, ReadConstraint,
    ::testing::Values(Read_Case{"$_Zx  Cr + 2 Mo < 0.5", {{{"Cr", "Mo"}, {1, 2, 0.005}}}},
                      Read_Case{"$_Zx  Cr > 0.1", {{{"Cr"}, {-1, -0.001}}}},
                      Read_Case{
                          "$_Zx  0.05 < Ni - 0,5 Cu < 0.3",
                          {{{"Ni", "Cu"}, {1, -0.5, 0.003}}, {{"Ni", "Cu"}, {-1, 0.5, -0.0005}}}},
                      Read_Case{"$_Zx  0.2 > Sn + Sb > 0.01",
                                {{{"Sn", "Sb"}, {1, 1, 0.002}}, {{"Sn", "Sb"}, {-1, -1, -0.0001}}}},
                      Read_Case{"$_Zx  - Cr + Mn < 1", {{{"Cr", "Mn"}, {-1, 1, 0.01}}}},
                      Read_Case{"$_Zx  Cr -- Mn < 1", {{{"Cr", "Mn"}, {1, 1, 0.01}}}},
                      Read_Case{"$_Zx  Chrome + 3 x Mo < 2", {{{"Chrom", "3 x M"}, {1, 1, 0.02}}}},
                      // A bound on the left bounds from the other side.
                      Read_Case{"$_Zx  0.02 < V", {{{"V"}, {-1, -0.0002}}}},
                      Read_Case{"$_Zx  0,5 > Cr", {{{"Cr"}, {1, 0.005}}}},
                      // Other shapes give nothing.
                      Read_Case{"$_Zx  Cr", {}}, Read_Case{"$_Zx  Cr < 0.5 > 0.1", {}},
                      Read_Case{"$_Zx  1 < Cr < 2 < 3", {}}));

struct Rd_Case {
  const char* line;
  const char* lower;
  const char* expression;
  const char* upper;
};

class RdZx : public ::testing::TestWithParam<Rd_Case> {};

TEST_P(RdZx, SplitsTheLineIntoItsThreeTexts) {
  const Zx_Texts t = Rd_Zx(GetParam().line);
  EXPECT_EQ(t.lower, GetParam().lower);
  EXPECT_EQ(t.expression, GetParam().expression);
  EXPECT_EQ(t.upper, GetParam().upper);
}

// With ">" on both sides the outer texts swap: "0.2 > Sn + Sb > 0.01" has 0.01 as its lower bound.
// A decimal comma becomes a point in a bound but stays in the expression, and some spaces around
// the texts are kept. A bound that is negative or no number, or a third sign, empties all three
// texts.
INSTANTIATE_TEST_SUITE_P(
    Lines, RdZx,
    ::testing::Values(Rd_Case{"$_Zx  Cr + 2 Mo < 0.5", "", "Cr + 2 Mo", "0.5"},
                      Rd_Case{"$_Zx  Cr > 0,1", "0.1", "Cr", ""},
                      Rd_Case{"$_Zx  0.05 < Ni - 0,5 Cu < 0.3", "0.05 ", " Ni - 0,5 Cu ", " 0.3"},
                      Rd_Case{"$_Zx  0.2 > Sn + Sb > 0.01", " 0.01", " Sn + Sb ", "0.2 "},
                      Rd_Case{"$_Zx  0.02 < V", "0.02", " V", ""},
                      Rd_Case{"$_Zx  0,5 > Cr", "", " Cr", "0.5"}, Rd_Case{"$_Zx  Cr", "", "", ""},
                      Rd_Case{"$_Zx  Cr < Mo", "", "", ""}, Rd_Case{"$_Zx  Cr < -1", "", "", ""},
                      Rd_Case{"$_Zx  1 < 2 < 3 < 4", "", "", ""}));

struct Wr_Case {
  const char* lower;
  const char* expression;
  const char* upper;
  const char* line;  // nullptr: no line
};

class WrZx : public ::testing::TestWithParam<Wr_Case> {};

TEST_P(WrZx, ComposesTheLine) {
  const std::optional<std::string> line =
      Wr_Zx(GetParam().lower, GetParam().expression, GetParam().upper);
  // A null expectation means that no line may be composed, which differs from an empty line.
  if (GetParam().line == nullptr) {
    EXPECT_FALSE(line.has_value());
  } else {
    // value_or lets a missing line fail as a plain text mismatch instead of reading an empty
    // optional.
    EXPECT_EQ(line.value_or("(none)"), GetParam().line);
  }
}

// Texts are trimmed, and a bound that is no positive number is dropped: "x", "0" and "-1" leave no
// trace as bounds. A lower bound alone is written "Cr > 0.1" when the upper text is empty, but
// "0.1 < Cr" when that text is there and is dropped. One valid bound is enough for a line even
// without an expression.
INSTANTIATE_TEST_SUITE_P(
    Texts, WrZx,
    ::testing::Values(Wr_Case{"", "Cr + 2 Mo", "0.5", "$_Zx  Cr + 2 Mo < 0.5"},
                      Wr_Case{" 0.1 ", " Cr ", "", "$_Zx  Cr > 0.1"},
                      Wr_Case{"0,05", " Ni - 0.5 Cu", "0.3 ", "$_Zx  0.05 < Ni - 0.5 Cu < 0.3"},
                      Wr_Case{"x", "Cr", "0", "$_Zx  Cr"},
                      Wr_Case{"0.1", "Cr", "-1", "$_Zx  0.1 < Cr"},
                      Wr_Case{"", "", "0.5", "$_Zx   < 0.5"}, Wr_Case{"", "", "", nullptr},
                      Wr_Case{"0", " ", "abc", nullptr}));

// What the composer writes, the reader and the dialog's line reader read back as it was meant.
TEST(ConstraintLines, ComposedLinesReadBackAsTheirBounds) {
  const std::string two_sided = Wr_Zx("0.1", "Cr + Mo", "0.4").value();
  const Zx_Texts texts = Rd_Zx(two_sided);
  // Rd_Zx leaves spaces around the texts, as in "0.1 ", and Wr_Zx trims them, so the line comes
  // back identical.
  EXPECT_EQ(Wr_Zx(texts.lower, texts.expression, texts.upper).value(), two_sided);
  // One pair for each bound.
  EXPECT_EQ(Read_Constraint(two_sided).size(), 2u);

  // A lower bound alone with a negative upper one: "0.1 < Cr" still bounds Cr from below.
  const std::string lower_only = Wr_Zx("0.1", "Cr", "-1").value();
  const std::vector<Constraint_Pair> pairs = Read_Constraint(lower_only);
  ASSERT_EQ(pairs.size(), 1u);
  EXPECT_EQ(pairs[0].names->Get(1), "Cr");
  EXPECT_DOUBLE_EQ(pairs[0].coefs->Get(1), -1);
  // -1 x Cr at most -0.001 is Cr at least 0.001, which is the 0.1 of the line divided by 100.
  EXPECT_DOUBLE_EQ(pairs[0].coefs->Get(2), -0.001);
  // Both readers must agree that 0.1 is the lower bound, although it stands before a "<".
  EXPECT_EQ(Rd_Zx(lower_only).lower, "0.1");
}

}  // namespace
}  // namespace meltora
