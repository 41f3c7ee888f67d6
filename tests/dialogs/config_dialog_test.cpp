// Command 403: the configuration's values as typed and adjusted, written to the configuration
// file on request, and the bases reopened.
#include "dialogs/config_dialog.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "dialogs/study_window_fixture.h"
#include "platform/config_data.h"
#include "platform/paths.h"
#include "support/temp_dir.h"

namespace meltora::testing {
namespace {

using ::testing::ElementsAre;

// Checks how typed configuration values are normalised, then runs the configuration command on a
// real window and a real file. OK puts the adjusted values into the window's configuration and
// reopens the bases; the file is written only if box 201 is checked as well. Cancel discards
// everything, even with the box checked. Entries are numbered from 0 and shown in controls from
// 101 on, so entry 7 is control 108.
TEST(Config_Entries, TypedValuesAreAdjusted) {
  struct Case {
    int entry;  // 0-based, control 101 + entry
    std::string typed, held;
  };
  // Entries 1 and 2 are folders and get a final "/" unless they already end in "/" or "\". An
  // empty entry 1 becomes "/", but an empty entry 2 stays empty. Entries 7 to 9 are extensions and
  // get a leading "." if it is absent, so an empty one becomes a lone ".".
  const Case cases[] = {
      {0, "localc", "localc"},  // no ".EXE" for a program here
      {0, "C:\\EXCEL\\EXCEL.EXE", "C:\\EXCEL\\EXCEL.EXE"},
      {1, "bases", "bases/"},
      {1, "C:\\BASES\\", "C:\\BASES\\"},
      {1, "", "/"},
      {2, "", ""},
      {2, "travail", "travail/"},
      {2, "/home/ana/etudes/", "/home/ana/etudes/"},
      {3, "FER.BAS", "FER.BAS"},
      {7, "D", ".D"},
      {7, ".D", ".D"},
      {8, "LIT", ".LIT"},
      {9, "", "."},
  };
  for (const Case& c : cases) {
    Config_Data config;
    Config_Entries entries = Config_Entries_Of(config);
    entries[c.entry] = c.typed;
    // Storing does the adjusting, so the entries are read back from the configuration rather than
    // compared as typed.
    Store_Config_Entries(entries, config);
    EXPECT_EQ(Config_Entries_Of(config)[c.entry], c.held) << c.entry << " " << c.typed;
  }
}

class Config_Dialog_Test : public Study_Window_Test {
 protected:
  // Returns the raw bytes, so comparisons also catch changes in line endings or layout.
  std::string Config_File() const { return Read_Bytes(win_->Config_Path()); }
};

TEST_F(Config_Dialog_Test, ShowsTheConfigurationWithTheBoxClear) {
  Main_Win& win = Open();
  ui_.dialog_scripts.push_back(Press_Cancel());
  Cmd_Configuration(win);
  const Shown_Dialog& shown = Shown();
  EXPECT_EQ(shown.resource, "Config");
  const Config_Entries entries = Config_Entries_Of(win.Config());
  for (int k = 0; k < kConfigEntries; ++k) EXPECT_EQ(shown.Text(101 + k), entries[k]) << k;
  EXPECT_EQ(shown.Text(108), ".D");
  EXPECT_FALSE(shown.Is_Checked(201));
}

TEST_F(Config_Dialog_Test, UnchangedConfigurationIsRewrittenAlike) {
  Main_Win& win = Open();
  const std::string before = Config_File();
  ui_.dialog_scripts.push_back([](Dialog_Session& d) {
    d.Check_Box(201, true);
    return d.Ok();
  });
  Cmd_Configuration(win);
  // Writing unchanged values must reproduce the file byte for byte.
  EXPECT_EQ(Config_File(), before);
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].caption, "Fichier de configuration");
  EXPECT_EQ(ui_.messages[0].text, "Sauvegarde OK");
  EXPECT_TRUE(win.Bases_Ok());
}

// An extension typed without its "." is written as typed and read back with it.
TEST_F(Config_Dialog_Test, ExtensionWithoutItsPointSurvivesTheFile) {
  Main_Win& win = Open();
  ui_.dialog_scripts.push_back([](Dialog_Session& d) {
    // Controls 108 and 110 are the data and pivot extensions, one typed without its point and one
    // with it.
    d.Type(108, "E").Type(110, ".PV").Check_Box(201, true);
    return d.Ok();
  });
  Cmd_Configuration(win);
  // A fresh object, so the values checked can only come from the file.
  Config_Data read;
  ASSERT_TRUE(Rd_Config(win.Config_Path(), read));
  EXPECT_EQ(read.Data_Ext, ".E");
  EXPECT_EQ(read.Pivot_Ext, ".PV");
  EXPECT_EQ(win.Config().Data_Ext, ".E");
}

TEST_F(Config_Dialog_Test, WithoutTheBoxTheValuesAreUsedButNotWritten) {
  Main_Win& win = Open();
  const std::string before = Config_File();
  ui_.dialog_scripts.push_back([](Dialog_Session& d) {
    d.Type(103, "ailleurs").Type(101, "soffice");
    return d.Ok();
  });
  Cmd_Configuration(win);
  // The adjustment applies in memory too, although nothing is written.
  EXPECT_EQ(win.Config().Work_Dir, "ailleurs/");
  EXPECT_EQ(win.Config().Excel_Cmd, "soffice");
  EXPECT_EQ(Config_File(), before);
  EXPECT_TRUE(ui_.messages.empty());
}

TEST_F(Config_Dialog_Test, CancelKeepsTheConfiguration) {
  Main_Win& win = Open();
  const Config_Entries before = Config_Entries_Of(win.Config());
  ui_.dialog_scripts.push_back([](Dialog_Session& d) {
    // The box is checked on purpose: Cancel must win over it.
    d.Type(102, "ailleurs").Check_Box(201, true);
    return d.Cancel();
  });
  Cmd_Configuration(win);
  EXPECT_EQ(Config_Entries_Of(win.Config()), before);
  EXPECT_TRUE(ui_.messages.empty());
}

// A configuration file that cannot be written is told; the new values stay in use, the bases
// are reopened with them, and the old file is not touched.
TEST_F(Config_Dialog_Test, UnwritableFileIsToldAndTheValuesKept) {
  // The window needs a readable configuration when it is created and an unwritable one later, so
  // the file is copied into a folder of its own that can be removed in between.
  Temp_Dir elsewhere;
  const std::string folder = elsewhere.Path() + "gone/";
  std::filesystem::create_directory(Native_Path(folder));
  const std::string path = folder + "Mel_Def.OPT";
  Write_Bytes(path, Read_Bytes(runtime_.Absolute_Config()));
  win_ = std::make_unique<Main_Win>(Standard_Factory(), path);
  // The bases must open at first, otherwise the failure at the end would not prove that they were
  // reopened with the new name.
  ASSERT_TRUE(win_->Bases_Ok());
  // With its folder gone, the file can be neither replaced nor created.
  std::filesystem::remove_all(Native_Path(folder));
  Forget_Shown();
  ui_.dialog_scripts.push_back([](Dialog_Session& d) {
    d.Type(104, "AUCUNE.BAS").Check_Box(201, true);
    return d.Ok();
  });
  Cmd_Configuration(*win_);
  // A lower bound, since reopening with a missing base may add messages; the one about saving must
  // come first.
  ASSERT_GE(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].caption, "Fichier de configuration");
  EXPECT_EQ(ui_.messages[0].text, "Sauvegarde IMPOSSIBLE ");
  EXPECT_EQ(win_->Config().Scrap_File, "AUCUNE.BAS");
  // Reopened with the new name: the scrap base is missing.
  EXPECT_FALSE(win_->Bases_Ok());
}

}  // namespace
}  // namespace meltora::testing
