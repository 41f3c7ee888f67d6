// The exported text file written from a sheet: its exact layout, and what the reader of that
// file makes of it.
#include "materials/mat_text_writer.h"

#include <gtest/gtest.h>

#include "foundation/vectors.h"
#include "materials/mat_base.h"
#include "materials/read_mat_text.h"
#include "platform/encoding.h"
#include "shell/standard_factory.h"
#include "support/name_lists.h"
#include "support/temp_dir.h"
#include "text/name_list.h"

namespace meltora {
namespace {

using namespace meltora::testing;

TEST(Mat_Text, FixedColumnsPaddedNamesRightAlignedNumbers) {
  Base_Sheet sheet;
  sheet.columns = {"Fe", "C", "Si", "Humidite"};
  sheet.materials = {{Ansi("Tôle"), {97.5, 0.18, 0.2, 1}, 380.5},
                     {"Coke", {0.56, 87, 1.79, 3}, {}}};
  sheet.notes = {"Teneurs en %."};
  EXPECT_EQ(Mat_Text(sheet, "MELTORA - BASE X"),
            Crlf({"MELTORA - BASE X", "Teneurs en %.", "",
                  "Prix indicatifs (EUR/t) :", Ansi("  Tôle : 380.5"), "",
                  "                              Fe       C      Si  Humidite",
                  Ansi("Tôle                      97.500   0.180   0.200     1.000"),
                  "Coke                       0.560  87.000   1.790     3.000"}));
}

TEST(Mat_Text, AnalysisKeepsEveryDecimalThatMatters) {
  EXPECT_EQ(Analysis_Text(0.18), "0.180");
  EXPECT_EQ(Analysis_Text(100), "100.000");
  EXPECT_EQ(Analysis_Text(0.1234), "0.1234");
  EXPECT_EQ(Analysis_Text(1e-7), "0.0000001");
}

// Each sheet, written and read back, gives its own names and values.
TEST(Mat_Text, ReadsBackAsTheSheet) {
  const std::string longest(kMaxMaterialName, 'N');
  std::vector<Base_Sheet> sheets(3);
  // A name longer than the usual field widens it.
  sheets[0].columns = {"Fe", "C", "Si"};
  sheets[0].materials = {{"Court", {1, 2, 3}, {}}, {longest, {4, 5, 6}, {}}};
  // The first material's first number is much shorter than a later one.
  sheets[1].columns = {"Fe", "C", "Si"};
  sheets[1].materials = {
      {"A", {0.5, 1, 1}, {}}, {"B", {1234.56789, 2, 2}, {}}, {"C", {7, 3, 3}, {}}};
  // The last column is Si: the header still needs to be found.
  sheets[2].columns = {"C", "Fe", "Si"};
  sheets[2].materials = {{"Fonte Si 2,4 neuve", {4, 93, 2.4}, 450}};
  Temp_Dir dir;
  for (const Base_Sheet& sheet : sheets) {
    const std::string path = dir.File("BASE.TXT");
    Write_Bytes(path, Mat_Text(sheet, "Titre"));
    bool ok = false;
    const auto base = Read_Mat_Text(Standard_Factory(), path, ok);
    ASSERT_TRUE(ok) << Read_Bytes(path);
    EXPECT_EQ(Entries(base->Columns()), sheet.columns);
    ASSERT_EQ(base->Count(), static_cast<int>(sheet.materials.size())) << Read_Bytes(path);
    for (int j = 1; j <= base->Count(); ++j) {
      const Sheet_Material& m = sheet.materials[static_cast<std::size_t>(j - 1)];
      EXPECT_EQ(base->Names().Get(j), m.name) << Read_Bytes(path);
      EXPECT_EQ(base->Values(j).Elements(), m.values) << Read_Bytes(path);
    }
  }
}

}  // namespace
}  // namespace meltora
