// Telling a UTF-8 file from a Windows-1252 one.
#include <gtest/gtest.h>

#include "platform/encoding.h"

namespace meltora::testing {
namespace {

TEST(Utf8_Text, OnlyWellFormedUtf8WithAccentsCounts) {
  const struct {
    const char* bytes;
    bool utf8;
  } cases[] = {
      {"", false},
      {"$_M E3 lourde   380.0", false},  // ASCII reads the same either way
      {"Hématite", true},
      {"\xE2\x82\xAC 12", true},   // euro sign
      {"\xF0\x9F\x94\xA5", true},  // four bytes
      {"H\xE9matite", false},      // Windows-1252
      {"r\xE9"
       "fractaire us\xE9",
       false},
      {"\xC3", false},  // cut short
      {"\xC3 x", false},
      {"\xC0\xAF", false},  // overlong
      {"\xE0\x80\xAF", false},
      {"\xED\xA0\x80", false},      // surrogate
      {"\xF4\x90\x80\x80", false},  // past U+10FFFF
      {"\xFF", false},
  };
  for (const auto& c : cases) EXPECT_EQ(Is_Utf8_Text(c.bytes), c.utf8) << c.bytes;
}

}  // namespace
}  // namespace meltora::testing
