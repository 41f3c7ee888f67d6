/*
 * Checks how a range of text lines becomes a table of numeric rows, and what happens to the line
 * list: its lines are either consumed or kept with the current index moved.
 */
#include <gtest/gtest.h>

#include "foundation/vectors.h"
#include "models/block_table.h"
#include "models/liste_pts.h"
#include "text/line_fixture.h"

namespace meltora {
namespace {

using namespace meltora::testing;
using Texts_Of = std::vector<std::string>;

std::vector<std::vector<double>> Rows_Of(const Liste_Pts& table) {
  std::vector<std::vector<double>> rows;
  for (std::int32_t i = 1; i <= table.GetCount(); ++i) rows.push_back(table.Row(i).Elements());
  return rows;
}

TEST(BlockTable, KeepsNumericRowsInLineOrderAndConsumesTheLines) {
  const std::initializer_list<std::string> text = {"ENTHALPIE", "T H1 H2",   "100 1 2", "200 3,5 4",
                                                   "bad x 5",   "300 5 6 7", "2 3",     "end"};
  auto list = Lines(text);
  auto table = Block_Table(*list, 2, 6, " ", -3, true);
  EXPECT_EQ(Rows_Of(*table),
            (std::vector<std::vector<double>>{{100, 1, 2}, {200, 3.5, 4}, {5, 6, 7}}));
  EXPECT_EQ(table->RowLength(), 3);
  EXPECT_EQ(table->GetIndex(), 1);
  EXPECT_EQ(Texts(*list), (Texts_Of{"ENTHALPIE", "end"}));
  EXPECT_EQ(list->Current_Text(), "end");

  const struct {
    std::int32_t first, count;
    std::size_t rows;
    std::int32_t index_after;
  } ranges[] = {{3, 2, 2, 5}, {3, -1, 3, 8}, {3, 100, 3, 8}, {3, 0, 0, 3}, {9, 1, 0, 1}};
  for (const auto& r : ranges) {
    auto kept = Lines(text);
    auto t = Block_Table(*kept, r.first, r.count, " ", 3, false);
    EXPECT_EQ(static_cast<std::size_t>(t->GetCount()), r.rows) << r.first << ' ' << r.count;
    EXPECT_EQ(kept->GetCount(), 8);
    EXPECT_EQ(kept->GetIndex(), r.index_after) << r.first << ' ' << r.count;
  }
}

}  // namespace
}  // namespace meltora
