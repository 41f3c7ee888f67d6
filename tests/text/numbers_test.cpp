#include <gtest/gtest.h>

#include "foundation/vectors.h"
#include "text/numbers.h"

namespace meltora {
namespace {

TEST(StrToReal, ReadsTrimmedTextWithACommaAndLeavesItEdited) {
  std::string s = " 12,5 ";
  EXPECT_EQ(Str_To_Real(s), 12.5);
  EXPECT_EQ(s, "12.5");
}

TEST(StrToReal, TheGrammarIsStrict) {
  const struct {
    std::string in;
    double value;
  } cases[] = {
      {"12a", 0},       {"", 0},      {"   ", 0},  {"inf", 0}, {"nan", 0},
      {"0x1A", 0},      {"1e999", 0}, {".", 0},    {"1e", 0},  {"1 2", 0},
      {"--1", 0},       {"1,2,3", 0}, {"e5", 0},   {"+3", 3},  {"-2.5e2", -250},
      {"1,5E-1", 0.15}, {"5.", 5},    {".5", 0.5}, {"-0", 0},  {"007", 7},
  };
  for (const auto& c : cases) {
    std::string s = c.in;
    EXPECT_DOUBLE_EQ(Str_To_Real(s), c.value) << '"' << c.in << '"';
  }
  double v = 1.0;
  EXPECT_FALSE(Parse_Real("12,5", v));  // the comma is the caller's business
  EXPECT_EQ(v, 0.0);
  EXPECT_TRUE(Parse_Real("-1.25e+1", v));
  EXPECT_EQ(v, -12.5);
}

TEST(LineNumber, CountsWordsFromEitherEnd) {
  const std::string line = "Masse 12,5 7";
  const struct {
    int k;
    double value;
    bool ok;
  } cases[] = {
      {2, 12.5, true}, {3, 7, true},  {-1, 7, true}, {-2, 12.5, true}, {1, 0, false},
      {-3, 0, false},  {0, 0, false}, {4, 0, false}, {-4, 0, false},
  };
  for (const auto& c : cases) {
    bool ok = !c.ok;
    EXPECT_EQ(Line_Number(" ", line, c.k, ok), c.value) << c.k;
    EXPECT_EQ(ok, c.ok) << c.k;
  }
}

TEST(LineVector, TakesTheFirstOrLastWordsUpToTheirCount) {
  const struct {
    std::string line;
    int k;
    std::vector<double> values;
    bool ok;
  } cases[] = {
      {"1 2", -3, {1, 2}, true},
      {"x 1 2", -2, {1, 2}, true},
      {"x 1 2", 2, {0, 1}, false},
      {"x 1 2", 0, {}, true},
      {"Gaz 1 0,25 1", -3, {1, 0.25, 1}, true},
      {"", 4, {}, true},
  };
  for (const auto& c : cases) {
    bool ok = !c.ok;
    auto v = Line_Vector(" ", c.line, c.k, ok);
    EXPECT_EQ(v->Elements(), c.values) << c.line << " k " << c.k;
    EXPECT_EQ(ok, c.ok) << c.line << " k " << c.k;
  }
}

TEST(RealToStr, FixedNotationWiderThanItsFieldWhenNeeded) {
  std::string dest = "old";
  Real_To_Str(dest, 1234567, 6, 0, false);
  EXPECT_EQ(dest, "1234567");
  Real_To_Str(dest, 3.14159, 8, 2, false);
  EXPECT_EQ(dest, "    3.14");
  dest = "$_RT:";
  Real_To_Str(dest, 25, 6, 2, true);
  EXPECT_EQ(dest, "$_RT: 25.00");
  Real_To_Str(dest, 19.98, 6, 0, false);
  EXPECT_EQ(dest, "    20");
}

TEST(NumToStr, IntegerFixedAndScientificForms) {
  const struct {
    double value;
    int decimals, width;
    std::string text;
  } cases[] = {
      {4, -1, 3, "  4"},
      {-12.6, -1, 5, "  -13"},
      {70000, -1, 6, " 32767"},
      {3.7, 5, 3, "  4"},  // decimals >= width: no decimals
      {3.14159, 2, 8, "    3.14"},
      {123.456, 0, 12, " 1.23456E+02"},
      {-123.456, -2, 12, "-1.23456E+02"},
      {0.00012, 0, 10, " 1.200E-04"},
      {5, 0, 3, " 5.0E+00"},  // too narrow: one digit after the point, wider than the field
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Num_To_Str(c.value, c.decimals, c.width), c.text)
        << c.value << ' ' << c.decimals << ' ' << c.width;
  }
}

}  // namespace
}  // namespace meltora
