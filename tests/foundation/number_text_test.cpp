#include <gtest/gtest.h>

#include "foundation/number_text.h"

namespace meltora {
namespace {

TEST(FixedText, RoundsExactHalvesAwayFromZero) {
  const struct {
    double x;
    int width, decimals;
    const char* text;
  } cases[] = {
      {2.5, 0, 0, "3"},
      {12.5, 0, 0, "13"},
      {0.125, 0, 2, "0.13"},
      {-2.5, 0, 0, "-3"},
      {-0.125, 0, 2, "-0.13"},
      {0.5, 0, 0, "1"},
      {99.5, 4, 0, " 100"},
      {1.25, 6, 1, "   1.3"},
      {999.995, 0, 2, "1000.00"},  // stored just above the half: the carry runs through
      {2.675, 0, 2, "2.67"},       // stored just below the half
      {4.9999999999999996e-3, 0, 2, "0.00"},
      {-0.5e-3, 0, 3, "-0.001"},
      {-0.004, 0, 2, "0.00"},  // no sign on a zero
      {0.1 + 0.2, 0, 16, "0.3000000000000000"},
      {1234567, 6, 0, "1234567"},
      {1e22, 0, 1, "10000000000000000000000.0"},
      // Just below a half, with 9s far beyond the deciding digit: a shorter print carries.
      {0.49999999999999994, 0, 0, "0"},
      {0.0049999999999999993, 0, 2, "0.00"},
      {1.99999999995, 0, 10, "1.9999999999"},
      {1e-300, 0, 2, "0.00"},
      {-1e-300, 0, 2, "0.00"},
      {0.0, 0, 4, "0.0000"},
      {300, 0, 3, "300.000"},
      {123456.00000000001, 0, 6, "123456.000000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Fixed_Text(c.x, c.width, c.decimals), c.text) << c.x << " / " << c.decimals;
  }
}

}  // namespace
}  // namespace meltora
