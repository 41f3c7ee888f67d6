/*
 * Checks two functions that work on a Config_Data: one fills in the bed and pivot result names
 * from the study's name, the other tells which input file a result would replace. The naming test
 * needs only strings. The replacement test builds real files in a temporary folder, since a hard
 * link to the study must be recognised as the study itself.
 */
#include "shell/result_names.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/config_data.h"
#include "support/temp_dir.h"

namespace meltora {
namespace {

TEST(Make_Result_Names, NamesFromTheStudyWithAndWithoutIncrement) {
  struct Case {
    const char* study;
    bool increment_on;
    int increment;
    const char* base;
  };
  // The number is padded to two digits but not cut: CUPOLA12 gives CUPOLA03 for 3 and CUPOLA123
  // for 123, while the short AB keeps both letters and gives AB01. A dot in a folder name such as
  // .meltora does not start the extension, and GRISE.VF.D is cut at the first dot of its file
  // name.
  const Case cases[] = {
      {"C:\\ETUDES\\CUPOLA12.D", false, 3, "C:\\ETUDES\\CUPOLA12"},
      {"C:\\ETUDES\\CUPOLA12.D", true, 3, "C:\\ETUDES\\CUPOLA03"},
      {"C:\\ETUDES\\CUPOLA12.D", true, 12, "C:\\ETUDES\\CUPOLA12"},
      {"C:\\ETUDES\\CUPOLA12.D", true, 123, "C:\\ETUDES\\CUPOLA123"},
      {"C:\\ETUDES\\CUPOLA12.D", true, 0, "C:\\ETUDES\\CUPOLA00"},
      {"etudes/AB.D", true, 1, "etudes/AB01"},
      {"/home/ana/.meltora/ESSAI.D", false, 1, "/home/ana/.meltora/ESSAI"},
      {"/home/ana/.meltora/ESSAI.D", true, 4, "/home/ana/.meltora/ESSAI04"},
      {"GRISE.VF.D", false, 1, "GRISE"},
      {"C:\\X\\ETUDE", false, 1, "C:\\X\\ETUDE"},
  };
  for (const Case& c : cases) {
    Config_Data config;
    config.Data_File_Name = c.study;
    config.Bed_Ext = ".LIT";
    config.Pivot_Ext = ".PIV";
    Make_Result_Names(config, c.increment_on, static_cast<std::int16_t>(c.increment));
    EXPECT_EQ(config.Bed_Result_Name, std::string(c.base) + ".LIT") << c.study;
    EXPECT_EQ(config.Pivot_Result_Name, std::string(c.base) + ".PIV") << c.study;
    EXPECT_EQ(config.Data_File_Name, c.study);
  }
}

TEST(Input_Replaced_By, AResultsNameThatReachesAnInputFileIsNamed) {
  testing::Temp_Dir dir;
  Config_Data config;
  config.Base_Dir = dir.Text();
  config.Scrap_File = "FERRAILLES.BAS";
  config.Data_Template = "DONNEES.CAN";
  config.Data_File_Name = dir.File("ETUDE.LIT");
  for (const char* name :
       {"ETUDE.LIT", "Mel_Def.OPT", "FERRAILLES.BAS", "DONNEES.CAN", "AUTRE.D"}) {
    testing::Write_Bytes(dir.File(name), "x");
  }
  // A hard link has a path of its own, so comparing names cannot show that it is AUTRE.D.
  std::filesystem::create_hard_link(dir.File("AUTRE.D"), dir.File("LIEN.LIT"));
  const std::string config_path = dir.File("Mel_Def.OPT");
  struct Case {
    std::string result, input;
  };
  // An empty input stands for no file replaced, which value_or below makes of an absent result.
  const Case cases[] = {
      {dir.File("ETUDE.LIT"), dir.File("ETUDE.LIT")},
      {dir.Path() + "./ETUDE.LIT", dir.File("ETUDE.LIT")},  // another spelling
      {dir.File("Mel_Def.OPT"), config_path},
      {dir.File("FERRAILLES.BAS"), dir.File("FERRAILLES.BAS")},
      {dir.File("DONNEES.CAN"), dir.File("DONNEES.CAN")},
      {dir.File("NOUVEAU.LIT"), ""},
  };
  for (const Case& c : cases) {
    const auto input = Input_Replaced_By(config, config_path, c.result);
    EXPECT_EQ(input.value_or(""), c.input) << c.result;
  }
  // A link to the study is the study.
  config.Data_File_Name = dir.File("AUTRE.D");
  EXPECT_EQ(Input_Replaced_By(config, config_path, dir.File("LIEN.LIT")).value_or(""),
            dir.File("AUTRE.D"));
}

}  // namespace
}  // namespace meltora
