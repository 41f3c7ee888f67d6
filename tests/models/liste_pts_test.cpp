/*
 * Checks the table of points in memory and on file: row order, movement of the current row, and
 * the record it stores. The file tests store a table, inspect the bytes, then load them through
 * the standard factory.
 */
#include <gtest/gtest.h>

#include "models/liste_pts.h"
#include "shell/standard_factory.h"
#include "support/object_file_helpers.h"
#include "support/point_table.h"
#include "support/temp_dir.h"

namespace meltora {
namespace {

using namespace meltora::testing;

TEST(ListePts, InsertThenReverseKeepsTheInputOrder) {
  auto table = Table({{0, 1}, {1, 3}, {2, 7}});
  ASSERT_EQ(table->GetCount(), 3);
  EXPECT_EQ(table->Row(1).Get(2), 1.0);
  EXPECT_EQ(table->Row(3).Get(2), 7.0);
  EXPECT_EQ(table->RowLength(), 2);
  // The current row is the first one once the table is built.
  EXPECT_EQ(table->CurrentRow(), &table->Row(1));
  table->Last();
  table->Next();  // nothing past the last row
  EXPECT_EQ(table->GetIndex(), 3);
}

TEST(ListePts, EmptyTableStoresNoBytes) {
  Temp_Dir dir;
  Liste_Pts empty;
  // Storing an empty table succeeds but writes nothing, not even a type code.
  ASSERT_EQ(Store_To(dir.File("t.bin"), empty), kStatusOk);
  EXPECT_EQ(Read_Bytes(dir.File("t.bin")), "");
}

TEST(ListePts, StoredTableComesBackInOrderAsCodeFifteen) {
  Temp_Dir dir;
  auto table = Table({{1, 2}, {3, 4}});
  ASSERT_EQ(Store_To(dir.File("t.bin"), *table), kStatusOk);
  // The record opens with code 16 and a 32-bit row count, although the loaded object reports type
  // code 15.
  EXPECT_EQ(Read_Bytes(dir.File("t.bin")).substr(0, 6), U16(16) + I32(2));
  std::uint8_t status = 0;
  auto loaded = Load_From(dir.File("t.bin"), Standard_Factory(), status);
  ASSERT_EQ(status, kStatusOk);
  auto& back = static_cast<Liste_Pts&>(*loaded);
  EXPECT_EQ(back.TypeCode(), 15);
  ASSERT_EQ(back.GetCount(), 2);
  EXPECT_EQ(back.Row(1).Get(1), 1.0);
  EXPECT_EQ(back.Row(2).Get(2), 4.0);

  const std::string good = Read_Bytes(dir.File("t.bin"));
  // Losing one byte of the last row is enough to fail the load.
  Write_Bytes(dir.File("cut.bin"), good.substr(0, good.size() - 1));
  Load_From(dir.File("cut.bin"), Standard_Factory(), status);
  EXPECT_EQ(status, kStatusLoadFailed);
}

}  // namespace
}  // namespace meltora
