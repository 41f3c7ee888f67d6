/*
 * Checks the platform layer from the bottom up: conversion between UTF-8 and the one-byte code
 * page, path splitting, line-based text files, atomic replacement and small file queries. Text
 * inside the program is in the code page, which is why accented names appear as single bytes such
 * as \xE9, while native paths are UTF-8. The file tests work in a temporary folder and compare raw
 * bytes, so line ends and encoding are checked exactly.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>

#include <ctime>

#include "platform/atomic_file.h"
#include "platform/encoding.h"
#include "platform/file_services.h"
#include "platform/paths.h"
#include "platform/text_file.h"
#include "support/temp_dir.h"

namespace meltora {
namespace {

using testing::Crlf;
using testing::Read_Bytes;
using testing::Temp_Dir;
using testing::Write_Bytes;

TEST(Encoding, FrenchTextConvertsBothWays) {
  const std::string ansi = Ansi("Rendements fonte à 1500 °C — coût €");
  // The literal is split after \xB0 because a hex escape takes every hex digit that follows, and
  // the C would become part of it.
  EXPECT_EQ(ansi, "Rendements fonte \xE0 1500 \xB0" "C \x97 co\xFBt \x80");
  EXPECT_EQ(Utf8(ansi), "Rendements fonte à 1500 °C — coût €");
}

TEST(Encoding, EveryByteSurvivesARoundTrip) {
  std::string all;
  // Starts at 1, so the zero byte is left out. Bytes without a character in Windows-1252, such as
  // 0x81, have to survive too.
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(Ansi(Utf8(all)), all);
}

TEST(Encoding, UnknownAndMalformedBecomeQuestionMarks) {
  // One mark stands for the whole three-byte character, not one for each byte.
  EXPECT_EQ(Ansi("\xE2\x88\x9E"), "?");  // infinity sign: not in the code page
  EXPECT_EQ(Ansi("a\xC3"), "a?");        // truncated sequence
  // Only the bad byte is replaced; conversion resumes at the next one.
  EXPECT_EQ(Ansi("\xFFz"), "?z");
}

TEST(Paths, SeparatorsAndExtensionsFollowTheLastComponent) {
  struct Case {
    std::string path, last, dir, before_dot;
  };
  // Both separators count, even mixed in one path. The dot is looked for in the last component
  // only, so the one in ".meltora" cuts nothing.
  const Case cases[] = {
      {"C:\\ETUDES\\CUPOLA12.D", "CUPOLA12.D", "C:\\ETUDES\\", "C:\\ETUDES\\CUPOLA12"},
      {"/home/ana/.meltora/essai.d", "essai.d", "/home/ana/.meltora/", "/home/ana/.meltora/essai"},
      {"./bases/FERR.BIN", "FERR.BIN", "./bases/", "./bases/FERR"},
      {"bases\\sub/x", "x", "bases\\sub/", "bases\\sub/x"},
      {"NOEXT", "NOEXT", "", "NOEXT"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Last_Component(c.path), c.last) << c.path;
    EXPECT_EQ(Directory_Part(c.path), c.dir) << c.path;
    EXPECT_EQ(Before_First_Dot(c.path), c.before_dot) << c.path;
  }
  EXPECT_EQ(Native_Path("bases\\café\\x"), "bases/café/x");
  // Path_From_Text also converts from the code page: byte E9 becomes the two-byte é.
  EXPECT_EQ(Path_From_Text("bases/caf\xE9/"), "bases/café/");
}

TEST(TextReader, AcceptsBothLineEndsAndCutsLongLines) {
  Temp_Dir dir;
  const std::string long_line(300, 'x');
  Write_Bytes(dir.File("t.txt"), "a\r\nb\n" + long_line + "\r\nlast");
  Text_Reader r;
  ASSERT_TRUE(r.Open(dir.File("t.txt")));
  EXPECT_EQ(r.Read_Line(), "a");
  EXPECT_EQ(r.Read_Line(), "b");
  // Of the 300 characters the first 255 are kept and the other 45 dropped; the next read starts on
  // the following line, not in the remainder.
  EXPECT_EQ(r.Read_Line(), std::string(255, 'x'));
  EXPECT_FALSE(r.At_End());
  EXPECT_EQ(r.Read_Line(), "last");
  EXPECT_TRUE(r.At_End());
  // Reading past the end gives an empty text, the same as an empty line, so only At_End tells them
  // apart.
  EXPECT_EQ(r.Read_Line(), "");
}

TEST(TextReader, MissingFileCannotBeOpened) {
  Temp_Dir dir;
  Text_Reader r;
  EXPECT_FALSE(r.Open(dir.File("absent.txt")));
}

TEST(TextWriter, WritesCrLfAndReplacesAtomically) {
  Temp_Dir dir;
  const std::string path = dir.File("caf\xE9.txt");
  ASSERT_TRUE(Write_Text_Lines(path, {"\xE9t\xE9", ""}));
  // An empty text still gives its own CRLF, and the code page bytes are written unconverted.
  EXPECT_EQ(Read_Bytes(path), "\xE9t\xE9\r\n\r\n");
  ASSERT_TRUE(Write_Text_Lines(path, {"x"}));
  EXPECT_EQ(Read_Bytes(path), "x\r\n");
  // Nothing but the file itself is left in the folder.
  int entries = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir.Native())) {
    (void)e;
    ++entries;
  }
  EXPECT_EQ(entries, 1);
}

TEST(AtomicFile, AFailedWriteKeepsThePreviousContent) {
  Temp_Dir dir;
  const std::string path = dir.Native() + "keep.txt";
  ASSERT_TRUE(Write_File_Atomically(path, "old"));
  {
    Atomic_File f;
    ASSERT_TRUE(f.Open(path));
    ASSERT_TRUE(f.Write("new content"));
    // What was written stays apart from the target until a commit, so aborting leaves the old
    // content.
    f.Abort();
  }
  {
    Atomic_File f;  // destroyed without Commit
    ASSERT_TRUE(f.Open(path));
    f.Write("other");
  }
  EXPECT_EQ(Read_Bytes(path), "old");
  // A save does not create missing folders.
  EXPECT_FALSE(Write_File_Atomically(dir.Native() + "no such folder/x.txt", "y"));
}

TEST(FileServices, DosDateTimePacksLocalTimeInTwoSecondSteps) {
  Temp_Dir dir;
  const std::string path = dir.File("stamp.bin");
  Write_Bytes(path, "x");
  std::tm when{};
  // tm_year counts from 1900 and tm_mon from 0, hence the subtraction here and 2 for March.
  when.tm_year = 2024 - 1900;
  when.tm_mon = 2;  // March
  when.tm_mday = 15;
  when.tm_hour = 13;
  when.tm_min = 45;
  when.tm_sec = 31;
  // -1 lets mktime find out whether summer time applies, so the hour stays 13 in any time zone.
  when.tm_isdst = -1;
  const std::time_t t = std::mktime(&when);
  struct timespec times[2] = {{t, 0}, {t, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, Native_Path(path).c_str(), times, 0), 0);
  const auto packed = Dos_Date_Time(path);
  ASSERT_TRUE(packed.has_value());
  // Years count from 1980: 44 x 512 + 3 x 32 + 15 = 22639.
  const std::uint32_t date = ((2024 - 1980) << 9) | (3 << 5) | 15;
  // Seconds are stored halved: 31 / 2 gives 15, which stands for 30, so the odd second is lost.
  // The whole is 13 x 2048 + 45 x 32 + 15 = 28079.
  const std::uint32_t time = (13 << 11) | (45 << 5) | (31 / 2);
  // With the date in the high half, a later stamp is a larger number.
  EXPECT_EQ(*packed, (date << 16) | time);
  EXPECT_FALSE(Dos_Date_Time(dir.File("absent")).has_value());
}

TEST(FileServices, ExistenceAndDeletion) {
  Temp_Dir dir;
  const std::string path = dir.File("d\xE9l.txt");
  EXPECT_FALSE(File_Readable(path));
  Write_Bytes(path, "x");
  EXPECT_TRUE(File_Readable(path));
  EXPECT_FALSE(File_Readable(dir.Path()));  // a folder is not a readable file
  EXPECT_TRUE(Delete_File(path));
  EXPECT_FALSE(Path_Exists(path));
  // Deleting a file that is already gone reports failure.
  EXPECT_FALSE(Delete_File(path));
}

}  // namespace
}  // namespace meltora
