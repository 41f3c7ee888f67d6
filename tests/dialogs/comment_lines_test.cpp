// The comment lines of a study text: found above the "1 -" heading, replaced in front of it.
#include "dialogs/comment_lines.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "text/line_list.h"

namespace meltora {
namespace {

using ::testing::ElementsAre;
using ::testing::Optional;

// Builds small study texts in memory and checks how comment lines are read from above the heading
// and replaced there. Reading returns an optional list, and replacing takes the number of old
// lines to remove, so that count must match what currently stands above the heading.
std::unique_ptr<Line_List> Text(std::initializer_list<const char*> lines) {
  auto text = std::make_unique<Line_List>();
  for (const char* line : lines) Add_Line(*text, line);
  return text;
}

std::vector<std::string> All(const Line_List& text) {
  std::vector<std::string> lines;
  for (std::int32_t n = 1; n <= text.GetCount(); ++n) lines.push_back(text.Line_Text(n));
  return lines;
}

TEST(Comment_Lines, AboveTheFirstHeading) {
  // The last line contains "1 -" too, but neither at its start nor first.
  auto text = Text({"Etude", "", "1 - DONNEES", "$_FQ : 18", "x 1 - y"});
  EXPECT_THAT(Comment_Lines(*text), Optional(ElementsAre("Etude", "")));
  auto none = Text({"1 - DONNEES", "$_FQ : 18"});
  EXPECT_THAT(Comment_Lines(*none), Optional(ElementsAre()));
  auto headless = Text({"Etude", "$_FQ : 18"});
  EXPECT_EQ(Comment_Lines(*headless), std::nullopt);
}

TEST(Comment_Lines, ReplacedInFrontOfTheHeading) {
  auto text = Text({"a", "b", "c", "1 - DONNEES", "$_FQ : 18"});
  Replace_Comment_Lines(*text, 3, {"x", "y"});
  EXPECT_THAT(All(*text), ElementsAre("x", "y", "1 - DONNEES", "$_FQ : 18"));
  // Replacing with nothing still leaves one empty line, so the next call removes 1 line, not 0.
  Replace_Comment_Lines(*text, 2, {});
  EXPECT_THAT(All(*text), ElementsAre("", "1 - DONNEES", "$_FQ : 18"));
  Replace_Comment_Lines(*text, 1, {"1", "2", "3"});
  EXPECT_THAT(All(*text), ElementsAre("1", "2", "3", "1 - DONNEES", "$_FQ : 18"));
}

}  // namespace
}  // namespace meltora
