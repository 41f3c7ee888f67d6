// The unit words of an output template read outside a results run.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "report/output_template.h"
#include "report_fixture.h"

namespace meltora {
namespace {

using namespace meltora::testing;
using ::testing::ElementsAre;

// An empty list writes nothing, so the reader is then given a path with no file behind it.
std::optional<std::array<std::string, 3>> Words_Of(const Lines& lines) {
  Temp_Dir dir;
  const std::string path = dir.File("canevas.txt");
  if (!lines.empty()) Write_Lines(path, lines);
  return Read_Unit_Words(Standard_Factory(), path);
}

TEST(UnitWords, AreTheValuesOfTheThreeUnitLines) {
  // The lines come in the order 3, 1, 2 but the words come back by line number, and the blanks
  // around " EUR " are dropped.
  const auto words = Words_Of({"$_03 Matière : t", "$_01 Monnaie :  EUR ", "$_02 Fonte : tfl",
                               "$_OUT"});
  ASSERT_TRUE(words);
  EXPECT_THAT(*words, ElementsAre("EUR", "tfl", "t"));
  // A word is cut at 20 characters: the 24 digits lose their last four. "$_03 : y", without a
  // label, still counts as a unit line.
  EXPECT_EQ((*Words_Of({"$_01 M : 123456789012345678901234", "$_02 F : x", "$_03 : y"}))[0],
            "12345678901234567890");
}

TEST(UnitWords, NoneWithoutTheFileOrOneOfTheLines) {
  EXPECT_FALSE(Words_Of({}));
  // Line $_02 is absent, and one absent line is enough to return nothing at all.
  EXPECT_FALSE(Words_Of({"$_01 Monnaie : EUR", "$_03 Matière : t"}));
}

}  // namespace
}  // namespace meltora
