// The installation's output template: the headings of the element balance.
#include <gtest/gtest.h>

#include "platform/encoding.h"
#include "shell/standard_factory.h"
#include "support/source_tree.h"
#include "text/line_list.h"

namespace meltora {
namespace {

using namespace meltora::testing;

// The end column (0-based) of the first occurrence of word in a report line, or -1.
int End_Of(const std::string& line, const std::string& word) {
  const std::size_t at = line.find(word);
  return at == std::string::npos ? -1 : static_cast<int>(at + word.size()) - 1;
}

// The slag and dust columns give each element as its oxide (Si as SiO2): their headings say so,
// over the number columns (name in 15 characters, then four of 12).
TEST(OutputTemplate, ElementBalanceLabelsTheSlagAndDustColumnsAsOxides) {
  bool not_found = true;
  auto lines = Read_Lines(Source_File("data/SORTIES.CAN"), 1, 0, not_found, &Standard_Factory());
  ASSERT_FALSE(not_found);
  std::vector<std::string> heading;  // the report lines between the title and the rows
  bool in_table = false;
  for (std::int32_t n = 1; n <= lines->GetCount(); ++n) {
    const std::string& line = lines->Line_Text(n);
    if (line.find("BILAN DES ELEMENTS") != std::string::npos) in_table = true;
    if (!in_table) continue;
    if (line.rfind("$_40", 0) == 0) break;
    heading.push_back(line.size() > 5 ? line.substr(5) : "");
  }
  ASSERT_GE(heading.size(), 3u);
  const std::size_t columns = heading.size() - 2;
  EXPECT_EQ(End_Of(heading[columns], "Laitier"), 50);
  EXPECT_EQ(End_Of(heading[columns], Ansi("Poussières")), 62);
  const std::string& oxides = heading[columns + 1];
  EXPECT_EQ(End_Of(oxides, "(oxydes)"), 50) << oxides;
  EXPECT_EQ(End_Of(oxides.substr(std::min<std::size_t>(oxides.size(), 51)), "(oxydes)"), 11)
      << oxides;
}

}  // namespace
}  // namespace meltora
