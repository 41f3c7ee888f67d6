#include "shell/result_names.h"

#include <gtest/gtest.h>

#include "platform/config_data.h"

namespace meltora {
namespace {

TEST(Make_Result_Names, NamesFromTheStudyWithAndWithoutIncrement) {
  struct Case {
    const char* study;
    bool increment_on;
    int increment;
    const char* base;
  };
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

}  // namespace
}  // namespace meltora
