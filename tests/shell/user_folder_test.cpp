// The per-user folder laid out from an installed data set at the first start.
#include "shell/user_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/paths.h"
#include "support/source_tree.h"
#include "support/temp_dir.h"

namespace meltora::testing {
namespace {
namespace fs = std::filesystem;

// The current folder comes back after each test.
class User_Folder_Test : public ::testing::Test {
 protected:
  User_Folder_Test() : before_(fs::current_path()) {
    // An installed data set: the data files and the studies under examples/.
    share_ = fs::path(dir_.Native()) / "share" / "meltora";
    fs::create_directories(share_ / "examples");
    const fs::path source(Native_Source("data"));
    for (const std::string& name : Data_Set_Files()) fs::copy_file(source / name, share_ / name);
    fs::copy_file(source / "Mel_Def.OPT", share_ / "Mel_Def.OPT");
    fs::copy_file(fs::path(Native_Source("examples")) / "GRISE_VF.D",
                  share_ / "examples" / "GRISE_VF.D");
    user_ = fs::path(dir_.Native()) / "données utilisateur" / "meltora";
  }
  ~User_Folder_Test() override { fs::current_path(before_); }

  static std::string Native_Source(const std::string& relative) {
    return Native_Path(Source_File(relative));
  }

  Temp_Dir dir_;
  fs::path before_;
  fs::path share_;
  fs::path user_;
};

TEST_F(User_Folder_Test, TheFirstStartLaysOutAndCompilesAndALaterOneKeepsTheUsersFiles) {
  std::string error;
  ASSERT_TRUE(Enter_User_Folder(share_.string(), user_.string(), error)) << error;
  EXPECT_EQ(fs::current_path(), user_);
  EXPECT_TRUE(fs::exists(user_ / "Mel_Def.OPT"));
  EXPECT_TRUE(fs::exists(user_ / "bases" / "FERRAILLES.BAS"));
  EXPECT_TRUE(fs::exists(user_ / "bases" / "THERMO.DAT"));
  EXPECT_FALSE(fs::exists(user_ / "bases" / "THERMO.txt")) << "compiled and deleted";
  EXPECT_FALSE(fs::exists(user_ / "bases" / "FERRAILLES.TXT"));
  ASSERT_TRUE(fs::exists(user_ / "etudes" / "GRISE_VF.D"));

  // A later start changes nothing of what the user has.
  fs::resize_file(user_ / "etudes" / "GRISE_VF.D", 10);
  fs::current_path(before_);
  ASSERT_TRUE(Enter_User_Folder(share_.string(), user_.string(), error)) << error;
  EXPECT_EQ(fs::file_size(user_ / "etudes" / "GRISE_VF.D"), 10u);
  EXPECT_EQ(fs::current_path(), user_);
}

TEST_F(User_Folder_Test, AFailedLayoutLeavesNoConfigurationSoTheNextStartTriesAgain) {
  fs::remove(share_ / "THERMO.txt");
  std::string error;
  EXPECT_FALSE(Enter_User_Folder(share_.string(), user_.string(), error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(fs::exists(user_ / "Mel_Def.OPT"));
}

}  // namespace
}  // namespace meltora::testing
