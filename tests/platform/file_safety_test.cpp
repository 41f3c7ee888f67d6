// What the file services do with inputs that are not files, with read-only targets, with
// interrupted saves and with every failing step of a save.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "platform/atomic_file.h"
#include "platform/file_error.h"
#include "platform/file_services.h"
#include "platform/text_file.h"
#include "support/temp_dir.h"

namespace meltora {
namespace {

namespace fs = std::filesystem;
using testing::Read_Bytes;
using testing::Temp_Dir;
using testing::Write_Bytes;

// The names in a folder, hidden ones included.
std::vector<std::string> Entries(const std::string& native_dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(native_dir)) names.push_back(e.path().filename());
  // Directory iteration has no defined order, so the names are sorted to compare with fixed lists.
  std::sort(names.begin(), names.end());
  return names;
}

TEST(ReadFileBytes, OnlyRegularFilesWithinTheLimitAreRead) {
  Temp_Dir dir;
  const std::string fifo = dir.Native() + "tube";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  Write_Bytes(dir.File("big.D"), std::string(2000, 'x'));
  struct Case {
    std::string path;
    std::size_t limit;
    int reason;
  };
  // Each input must fail with its own reason. /dev/zero would never reach an end if it were read,
  // and big.D is one byte over its limit of 1999.
  const Case cases[] = {
      {fifo, kMaxTextBytes, kErrorNotRegular},  // a pipe without writer must not block
      {"/dev/zero", kMaxTextBytes, kErrorNotRegular},
      {dir.Native() + ".", kMaxTextBytes, EISDIR},
      {dir.Native() + "absent", kMaxTextBytes, ENOENT},
      {dir.Native() + "big.D", 1999, kErrorTooLarge},
  };
  for (const Case& c : cases) {
    // Cleared first, so that a reason left by the previous case cannot pass for this one.
    Set_File_Error(0);
    EXPECT_FALSE(Read_File_Bytes(c.path, c.limit).has_value()) << c.path;
    EXPECT_EQ(Last_File_Error(), c.reason) << c.path;
    // File_Readable takes no limit, so the oversized but regular file is left out of this check.
    if (c.reason != kErrorTooLarge) {
      EXPECT_FALSE(File_Readable(c.path)) << c.path;
    }
  }
  // The limit is inclusive: 2000 bytes pass a limit of 2000.
  EXPECT_EQ(Read_File_Bytes(dir.Native() + "big.D", 2000)->size(), 2000u);
  Text_Reader reader;
  EXPECT_FALSE(reader.Open(fifo));
}

TEST(AtomicFile, AReadOnlyFileIsNotReplaced) {
  Temp_Dir dir;
  const std::string path = dir.Native() + "lecture seule.D";
  Write_Bytes(path, "old");
  // A rename needs write permission on the folder, not on the file it replaces, so the save has to
  // respect the target's own mode.
  ASSERT_EQ(chmod(path.c_str(), 0444), 0);
  Set_File_Error(0);
  EXPECT_FALSE(Write_File_Atomically(path, "new"));
  EXPECT_EQ(Last_File_Error(), EACCES);
  EXPECT_EQ(Read_Bytes(path), "old");
  EXPECT_EQ(Entries(dir.Native()), std::vector<std::string>{"lecture seule.D"});
}

TEST(AtomicFile, ASymbolicLinkStaysALinkToTheSavedFile) {
  Temp_Dir dir;
  fs::create_directory(dir.Native() + "ailleurs");
  const std::string real = dir.Native() + "ailleurs/ETUDE.D";
  Write_Bytes(real, "old");
  fs::create_symlink(real, dir.Native() + "LIEN.D");
  // Renaming onto the link itself would replace it with a plain file, so the save must work on the
  // file it points to. The folder of the real file is then checked for leftovers.
  ASSERT_TRUE(Write_File_Atomically(dir.Native() + "LIEN.D", "new"));
  EXPECT_TRUE(fs::is_symlink(dir.Native() + "LIEN.D"));
  EXPECT_EQ(Read_Bytes(real), "new");
  EXPECT_EQ(Entries(dir.Native() + "ailleurs"), std::vector<std::string>{"ETUDE.D"});
}

TEST(AtomicFile, EveryFailingStepKeepsThePreviousFileAndLeavesNothing) {
  Temp_Dir dir;
  const std::string path = dir.Native() + "étude.D";
  // Five steps with two errors each make ten failed saves, and the old content is written afresh
  // before each one.
  for (File_Step step : {File_Step::Create, File_Step::Write, File_Step::Fsync, File_Step::Close,
                         File_Step::Rename}) {
    for (int error : {ENOSPC, EIO}) {
      Write_Bytes(path, "previous");
      Inject_File_Fault({step, error, 0, false, ""});
      Set_File_Error(0);
      EXPECT_FALSE(Write_File_Atomically(path, "next")) << static_cast<int>(step);
      // The reason must survive the cleanup: removing the temporary may not overwrite the error of
      // the step that failed.
      EXPECT_EQ(Last_File_Error(), error) << static_cast<int>(step);
      EXPECT_EQ(Read_Bytes(path), "previous") << static_cast<int>(step);
      EXPECT_EQ(Entries(dir.Native()), std::vector<std::string>{"étude.D"});
    }
  }
  Clear_File_Fault();
  // The same save succeeds with the fault cleared, so the failures above came from the injected
  // steps.
  EXPECT_TRUE(Write_File_Atomically(path, "next"));
  EXPECT_EQ(Read_Bytes(path), "next");
}

TEST(AtomicFile, TheTemporaryOfAnInterruptedSaveIsRemovedByTheNextSave) {
  Temp_Dir dir;
  const std::string path = dir.Native() + "ETUDE.D";
  Write_Bytes(path, "previous");
  for (File_Step step : {File_Step::Fsync, File_Step::Rename}) {
    // The fault is set in the child's own memory, so the saves of the parent run without it.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // With the flag true the process ends at the given step with status 9, as a crash would, and
      // nothing cleans up.
      Inject_File_Fault({step, 0, 0, true, ""});
      Write_File_Atomically(path, "half a study");
      // Reached only if the fault did not fire. _exit skips destructors and exit handlers, so the
      // child cannot remove the parent's temporary folder.
      _exit(0);
    }
    int status = 0;
    // Waiting also reaps the child; until then its process number would still exist and its
    // temporary could look live.
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 9);
    // The study and one temporary. The count is still 2 on the second pass because the second
    // child's save first removed what the first had left.
    ASSERT_EQ(Entries(dir.Native()).size(), 2u) << "the interrupted save left its temporary";
    EXPECT_EQ(Read_Bytes(path), "previous");
  }
  // Another file's temporary, and one of a live process, are left alone.
  const std::string other = dir.Native() + ".AUTRE.D." + std::to_string(getpid()) + ".abcdef";
  Write_Bytes(other, "x");
  // Same study, but the number in the name is that of this running process, so the file may belong
  // to a save in progress.
  const std::string live = dir.Native() + ".ETUDE.D." + std::to_string(getpid()) + ".abcdef";
  Write_Bytes(live, "x");
  ASSERT_TRUE(Write_File_Atomically(path, "next"));
  EXPECT_EQ(Read_Bytes(path), "next");
  // A dot sorts before letters, so the two hidden names come first. The second child's temporary
  // is gone.
  EXPECT_EQ(
      Entries(dir.Native()),
      (std::vector<std::string>{fs::path(other).filename(), fs::path(live).filename(), "ETUDE.D"}));
}

}  // namespace
}  // namespace meltora
