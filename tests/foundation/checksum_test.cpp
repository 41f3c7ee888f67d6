// The checksum record that ends the compiled files.
#include "foundation/checksum.h"

#include <gtest/gtest.h>

#include "foundation/obj_list.h"
#include "materials/mat_base.h"
#include "materials/mat_fixture.h"
#include "platform/file_error.h"
#include "shell/standard_factory.h"
#include "support/temp_dir.h"

namespace meltora {
namespace {

using testing::Read_Bytes;
using testing::Scrap_Text;
using testing::Temp_Dir;
using testing::Write_Base;
using testing::Write_Bytes;

TEST(Checksum, IsTheStandardCrc32SealedWithTheCount) {
  EXPECT_EQ(Crc32("123456789"), 0xCBF43926u);
  // The record is twelve bytes: four fixed ones, the CRC-32 and the count of bytes covered, both
  // low byte first. The explicit lengths keep the zero bytes, which would otherwise end the
  // literals.
  EXPECT_EQ(Checksum_Record("abc"),
            std::string("\xFA\x00\x08\x00", 4) + "\xC2\x41\x24\x35" + std::string("\x03\0\0\0", 4));
  EXPECT_TRUE(Checksum_Holds("abc" + Checksum_Record("abc")));
  EXPECT_FALSE(Checksum_Holds("abd" + Checksum_Record("abc")));
  // Eleven bytes are too few for a record, even for empty contents.
  EXPECT_FALSE(Checksum_Holds(Checksum_Record("").substr(1)));
}

TEST(Checksum, EveryChangedByteOfACompiledBaseIsFoundAndTheFormatStaysReadable) {
  Temp_Dir dir;
  const std::string path = dir.File("FERRAIL.BIN");
  Write_Base(path, Scrap_Text());
  const std::string good = Read_Bytes(path);
  ASSERT_NE(Mat_Base::Load_File(Standard_Factory(), path), nullptr);
  // The list reader does not reach the record: the stored list reads as it always did.
  auto plain = Obj_List::CreateFromFile(&Standard_Factory(), path, false);
  EXPECT_EQ(plain->GetStatus(), 0);
  // The stored list holds one element more than the base counts.
  EXPECT_EQ(plain->GetCount(), Mat_Base::Load_File(Standard_Factory(), path)->Count() + 1);

  // The loop also covers the record's own bytes, with the lowest and the highest bit flipped in
  // turn.
  for (std::size_t at = 0; at < good.size(); ++at) {
    for (unsigned char flip : {0x01, 0x80}) {
      std::string bad = good;
      bad[at] = static_cast<char>(bad[at] ^ flip);
      Write_Bytes(path, bad);
      // Cleared on each pass, so that the error left by the previous one cannot satisfy the check
      // below.
      Set_File_Error(0);
      EXPECT_EQ(Mat_Base::Load_File(Standard_Factory(), path), nullptr) << at;
      EXPECT_EQ(Last_File_Error(), kErrorDamaged) << at;
    }
  }
  // The record must be the last thing in the file, so an intact record followed by one byte is
  // refused.
  Write_Bytes(path, good + "x");
  EXPECT_EQ(Mat_Base::Load_File(Standard_Factory(), path), nullptr) << "a byte added";
}

}  // namespace
}  // namespace meltora
