// The user guide and the data template name the same keys: every key of the template is
// explained, and the guide explains no key that studies do not have.
#include <algorithm>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "support/source_tree.h"
#include "support/temp_dir.h"

namespace meltora::testing {
namespace {

std::set<std::string> Lines_Starting(const std::string& bytes, const std::string& prefix,
                                     std::size_t skip) {
  std::set<std::string> keys;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = std::min(bytes.find('\n', start), bytes.size());
    const std::string line = bytes.substr(start, end - start);
    if (line.starts_with(prefix)) {
      const std::string rest = line.substr(skip);
      keys.insert(rest.substr(0, rest.find_first_of(" `\r")));
    }
    start = end + 1;
  }
  return keys;
}

TEST(Guide, ExplainsEveryKeyOfTheDataTemplateAndNoOther) {
  const std::set<std::string> in_template =
      Lines_Starting(Read_Bytes(Source_File("data/DONNEES.CAN")), "$_", 0);
  // The key column of the guide's tables: "| `$_Tf` | ...".
  const std::set<std::string> in_guide =
      Lines_Starting(Read_Bytes(Source_File("docs/GUIDE.md")), "| `$_", 3);
  ASSERT_GT(in_template.size(), 25u);
  for (const std::string& key : in_template) EXPECT_TRUE(in_guide.contains(key)) << key;
  // Material and yield lines are the study's own, not the template's.
  const std::set<std::string> study_only = {"$_M", "$_Mr", "$_Nf"};
  for (const std::string& key : in_guide) {
    EXPECT_TRUE(in_template.contains(key) || study_only.contains(key)) << key;
  }
  for (const std::string& key : study_only) EXPECT_TRUE(in_guide.contains(key)) << key;
}

TEST(Manual_Page, NamesEveryCommand) {
  const std::string page = Read_Bytes(Source_File("docs/meltora-cli.1"));
  for (const char* command :
       {"bed", "pivot", "check", "new", "bases", "refresh", "export-bases", "lp", "help"}) {
    const bool named = page.find(std::string("\n.BI ") + command + " ") != std::string::npos ||
                       page.find(std::string("\n.BR ") + command + " ") != std::string::npos ||
                       page.find(std::string("\n.B ") + command + "\n") != std::string::npos;
    EXPECT_TRUE(named) << command;
  }
}

}  // namespace
}  // namespace meltora::testing
