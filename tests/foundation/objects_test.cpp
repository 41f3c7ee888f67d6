/*
 * Pins down how foundation objects are copied, built from type codes, and written to and read from
 * binary files. The record tests store an object in a fresh temporary folder, compare the bytes
 * with a string assembled by U16 and F64, and in several cases load it back through the standard
 * factory. Outcomes come back as status codes, held by the object itself or passed out by
 * Load_From. Obj_File::Shared() is a single file object used across tests, so whoever opens it
 * must close it again.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/matrices.h"
#include "foundation/obj_factory.h"
#include "foundation/obj_file.h"
#include "foundation/values.h"
#include "foundation/vectors.h"
#include "shell/standard_factory.h"
#include "support/object_file_helpers.h"
#include "support/temp_dir.h"

namespace meltora {
namespace {

using namespace meltora::testing;

TEST(ObjBase, AssignBetweenClassesFailsWithStatusFourOnce) {
  Vect_Reel target{1.0, 2.0};
  Vect_Ent source{7};
  target.Assign(source);
  EXPECT_EQ(target.GetStatus(), kStatusWrongClass);
  // Reading the status resets it: the first call gave kStatusWrongClass, this one gives kStatusOk.
  // Keep the value in a variable if it is needed twice.
  EXPECT_EQ(target.GetStatus(), kStatusOk);
  // A refused assignment leaves the target with both of its elements.
  EXPECT_EQ(target.GetCount(), 2);
  EXPECT_EQ(target.Get(2), 2.0);
}

TEST(ObjBase, AssignCopiesDeeplyThroughTheBuffer) {
  Vect_Reel source{1.5, -2.0, 3.25};
  Vect_Reel target{9.0};
  target.Assign(source);
  EXPECT_EQ(target.GetStatus(), kStatusOk);
  // Changing the source afterwards shows that the target holds its own numbers: element 1 stays
  // 1.5.
  source.Put(1, 0.0);
  ASSERT_EQ(target.GetCount(), 3);
  EXPECT_EQ(target.Get(1), 1.5);
  EXPECT_EQ(target.Get(3), 3.25);
}

TEST(Factory, UnknownCodesBuildAPlainObject) {
  Obj_Factory& factory = Standard_Factory();
  // An unknown code yields a usable object of type 0, not null, so only TypeCode tells a caller
  // that the code was not recognised.
  for (Type_Code code : {0, 10, 999}) {
    auto object = factory.NewOfType(code);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->TypeCode(), 0) << code;
  }
  EXPECT_EQ(factory.NewOfType(4)->TypeCode(), 4);
  EXPECT_EQ(factory.NewOfType(17)->TypeCode(), 17);
  EXPECT_EQ(factory.NewOfType(11)->Factory, &factory);
}

TEST(Records, RootRecordOfAnEmptyBufferIsFourBytes) {
  Temp_Dir dir;
  Obj_Base plain;
  ASSERT_EQ(Store_To(dir.File("o.bin"), plain), kStatusOk);
  // A plain object is the bare record header: type code 0, then a body length of 0.
  EXPECT_EQ(Read_Bytes(dir.File("o.bin")), U16(0) + U16(0));
}

TEST(Records, VectorRecordIsByteForByte) {
  Temp_Dir dir;
  Vect_Reel v{1.5, -2.0};
  ASSERT_EQ(Store_To(dir.File("v.bin"), v), kStatusOk);
  // The length word counts the body only: 2 bytes for the element count plus 2 × 8 for the
  // doubles, hence 18.
  EXPECT_EQ(Read_Bytes(dir.File("v.bin")), U16(4) + U16(18) + U16(2) + F64(1.5) + F64(-2.0));
}

TEST(Records, ScalarsAndStringsRoundTrip) {
  Temp_Dir dir;
  Obj_Factory& factory = Standard_Factory();
  Val_Chaine text("Fonte \xE0 graphite");
  ASSERT_EQ(Store_To(dir.File("s.bin"), text), kStatusOk);
  // The length 17 is the 16 characters, one byte each, plus the closing zero byte.
  EXPECT_EQ(Read_Bytes(dir.File("s.bin")), U16(3) + U16(17) + "Fonte \xE0 graphite" + '\0');
  std::uint8_t status = 0;
  auto loaded = Load_From(dir.File("s.bin"), factory, status);
  EXPECT_EQ(status, kStatusOk);
  // The cast is unchecked and relies on type code 3 in the record having built a Val_Chaine.
  EXPECT_EQ(static_cast<Val_Chaine&>(*loaded).Text(), "Fonte \xE0 graphite");

  Val_Ent number(-12);
  ASSERT_EQ(Store_To(dir.File("i.bin"), number), kStatusOk);
  loaded = Load_From(dir.File("i.bin"), factory, status);
  EXPECT_EQ(static_cast<Val_Ent&>(*loaded).Value, -12);
}

TEST(Records, MatrixOfTwoByThreeIsSeventyTwoBytes) {
  Temp_Dir dir;
  Mat_Reel m(2, 3);
  m.Put(2, 3, 7.5);
  ASSERT_EQ(Store_To(dir.File("m.bin"), m), kStatusOk);
  const std::string bytes = Read_Bytes(dir.File("m.bin"));
  // A matrix header takes 6 bytes (code, rows, columns, no length word). Each column follows as a
  // complete vector record of 4 + 18 = 22 bytes, so 6 + 3 × 22 = 72.
  ASSERT_EQ(bytes.size(), 72u);
  EXPECT_EQ(bytes.substr(0, 6), U16(7) + U16(2) + U16(3));
  // Column 3 starts after the header and two columns, at 6 + 2 × 22 = 50. Its second element lies
  // past code, length, count and one double, at 50 + 6 + 8 = 64.
  EXPECT_EQ(bytes.substr(50, 6), U16(4) + U16(18) + U16(2));
  EXPECT_EQ(bytes.substr(64, 8), F64(7.5));

  std::uint8_t status = 0;
  auto loaded = Load_From(dir.File("m.bin"), Standard_Factory(), status);
  ASSERT_EQ(status, kStatusOk);
  auto& back = static_cast<Mat_Reel&>(*loaded);
  EXPECT_EQ(back.GetRows(), 2);
  EXPECT_EQ(back.GetCols(), 3);
  EXPECT_EQ(back.Get(2, 3), 7.5);
}

TEST(Records, TruncatedOrCorruptedFilesGiveTheLoadStatus) {
  Temp_Dir dir;
  Mat_Reel m(3, 2);
  m.Put(1, 1, 1.0);
  ASSERT_EQ(Store_To(dir.File("good.bin"), m), kStatusOk);
  const std::string good = Read_Bytes(dir.File("good.bin"));
  Obj_Factory& factory = Standard_Factory();
  // Every proper prefix fails to load, without a crash.
  for (std::size_t n = 0; n < good.size(); ++n) {
    Write_Bytes(dir.File("cut.bin"), good.substr(0, n));
    // Reset on each turn, so that the failure of one prefix cannot pass for that of the next.
    std::uint8_t status = 0;
    Load_From(dir.File("cut.bin"), factory, status);
    EXPECT_EQ(status, kStatusLoadFailed) << "prefix of " << n << " bytes";
  }
  // A column count far beyond what the file holds, and a column of the wrong length.
  std::string huge = good;
  // Bytes 4 and 5 hold the column count, low byte first: FF 3F reads as 0x3FFF, or 16383 columns.
  huge[4] = '\xFF';
  huge[5] = '\x3F';
  Write_Bytes(dir.File("huge.bin"), huge);
  std::uint8_t status = 0;
  Load_From(dir.File("huge.bin"), factory, status);
  EXPECT_EQ(status, kStatusLoadFailed);
  std::string wrong = good;
  wrong[2] = 2;  // rows 2, columns still hold 3
  Write_Bytes(dir.File("wrong.bin"), wrong);
  Load_From(dir.File("wrong.bin"), factory, status);
  EXPECT_EQ(status, kStatusLoadFailed);
  // A vector record whose length disagrees with its count.
  Write_Bytes(dir.File("vec.bin"), U16(4) + U16(10) + U16(5) + F64(1.0));
  // Five doubles would need a body of 2 + 5 × 8 = 42 bytes, while the length word says 10, room
  // for just one.
  Load_From(dir.File("vec.bin"), factory, status);
  EXPECT_EQ(status, kStatusLoadFailed);
}

TEST(ObjFile, OpeningAMissingFileForReadingGivesStatusThree) {
  Temp_Dir dir;
  Obj_Base who;
  Obj_File::Shared().Open(dir.File("absent.bin"), Obj_File::kRead, who);
  EXPECT_EQ(who.GetStatus(), kStatusLoadFailed);
  EXPECT_FALSE(Obj_File::Shared().Is_Open());
}

TEST(ObjFile, CreateTempNeverReturnsAnExistingName) {
  Temp_Dir dir;
  // CreateTemp puts its file in the current folder, so the test works from inside its own folder
  // and goes back at the end.
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(dir.Native());
  // Fill most of the name space of one letter so that collisions are likely, then draw.
  Obj_File& file = Obj_File::Shared();
  std::set<std::string> names;
  for (int i = 0; i < 50; ++i) {
    Obj_Base who;
    const std::string name = file.CreateTemp(who);
    ASSERT_EQ(who.GetStatus(), kStatusOk);
    ASSERT_EQ(name.size(), 5u);
    for (char c : name) EXPECT_TRUE(c >= 'A' && c <= 'Y') << name;
    // Closing does not delete the file, so every name drawn so far still exists on disk and a
    // repeat would be a collision.
    EXPECT_TRUE(names.insert(name).second) << "drawn twice: " << name;
    file.Close(who);
    EXPECT_TRUE(std::filesystem::exists(dir.Native() + name));
  }
  std::filesystem::current_path(previous);
}

TEST(ObjFile, AFailedWriteLeavesThePreviousFile) {
  Temp_Dir dir;
  Vect_Reel v{1.0, 2.0, 3.0};
  ASSERT_EQ(Store_To(dir.File("keep.bin"), v), kStatusOk);
  const std::string before = Read_Bytes(dir.File("keep.bin"));
  Obj_File& file = Obj_File::Shared();
  Obj_Base outcome;
  file.Open(dir.File("keep.bin"), Obj_File::kWrite, outcome);
  // Armed after Open has succeeded, so that the failure strikes while the record is being written.
  file.Fail_Writes_After(5);
  Vect_Reel other{4.0};
  other.Store();
  EXPECT_EQ(other.GetStatus(), kStatusStoreFailed);
  // Closed while the write failure is still armed. Store reports on the stored object and Close on
  // the one passed to it, with different statuses.
  file.Close(outcome);
  file.Clear_Write_Failure();
  EXPECT_EQ(outcome.GetStatus(), kStatusWrongClass);
  // Opening for writing must not touch the old contents: they have to survive a session that
  // fails.
  EXPECT_EQ(Read_Bytes(dir.File("keep.bin")), before);
}

}  // namespace
}  // namespace meltora
