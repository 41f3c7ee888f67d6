#include "materials/read_mat_text.h"

#include <gtest/gtest.h>

#include "foundation/obj_list.h"
#include "foundation/vectors.h"
#include "mat_fixture.h"
#include "support/name_lists.h"
#include "text/name_list.h"

namespace meltora {
namespace {

using namespace meltora::testing;

TEST(ReadMatText, ReadsHeaderNamesAndValues) {
  Temp_Dir dir;
  const auto base = Base_Of(dir.File("FERR.TXT"), Scrap_Text());
  ASSERT_NE(base, nullptr);
  EXPECT_EQ(Entries(base->Columns()),
            (std::vector<std::string>{"Fe", "C", "Si", "Mn", "Gangue", "Prix"}));
  // The name field ends two characters before the first value of the first material.
  EXPECT_EQ(base->Names().GetWidth(), 22);
  EXPECT_EQ(Entries(base->Names()),
            (std::vector<std::string>{"Acier doux", Ansi("Tôles embouties"), "Riblons"}));
  EXPECT_EQ(base->Values(1).Elements(), (std::vector<double>{98.5, 0.15, 0.25, 0.5, 0.3, 120}));
  EXPECT_EQ(base->Record(3).name, "Riblons");
  EXPECT_EQ(base->Record(3).values.Elements(), (std::vector<double>{97, 0.4, 0.3, 0.8, 1.2, 90}));
}

TEST(ReadMatText, TheHeaderNeedsSpacesAroundFeCAndSi) {
  Temp_Dir dir;
  const std::string path = dir.File("T.TXT");
  const std::string material = "Fonte grise  93 3,5 2 n.d.";
  // "Si" at the end of the title has no space after it; the header may be the first line.
  for (const auto& lines : {std::vector<std::string>{"Liste Fe C Si", " fe c SI Mn", material},
                            std::vector<std::string>{" Fe C Si Mn", material}}) {
    const auto base = Base_Of(path, lines);
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->Columns().Get(1), lines[lines.size() - 2].substr(1, 2));
    EXPECT_EQ(base->Names().Get(1), "Fonte grise");
    EXPECT_EQ(base->Values(1).Elements(), (std::vector<double>{93, 3.5, 2, 0}));
  }
  bool ok = true;
  // Fe at the very start of the line.
  Write_Text(path, {"Fe C Si Mn", "Acier  98 0,1 0,2 0,5"});
  EXPECT_EQ(Read_Mat_Text(Standard_Factory(), path, ok), nullptr);
  EXPECT_FALSE(ok);
  ok = true;
  EXPECT_EQ(Read_Mat_Text(Standard_Factory(), dir.File("absent.TXT"), ok), nullptr);
  EXPECT_FALSE(ok);
}

TEST(ReadMatText, OnlyLinesWithMoreWordsThanTheHeaderAreMaterials) {
  Temp_Dir dir;
  // Short lines (title, totals, a lone name) are skipped, and the line of seven short words
  // that fits inside the name field gives no values: it is dropped with its name, so that
  // names and values stay in step.
  const auto base = Base_Of(dir.File("T.TXT"), {
                                                   "                 Fe     C    Si  ",
                                                   "Acier doux      98,5  0,15  0,25",
                                                   "a b c d e f g",
                                                   "Sous-total  98,5",
                                                   "Bocages         97    0,4   0,3",
                                                   "",
                                               });
  ASSERT_NE(base, nullptr);
  EXPECT_EQ(Entries(base->Names()), (std::vector<std::string>{"Acier doux", "Bocages"}));
  EXPECT_EQ(base->Values(2).Elements(), (std::vector<double>{97, 0.4, 0.3}));
  EXPECT_EQ(base->List().GetCount(), 3);
}

TEST(ReadMatText, AHeaderWithoutMaterialsGivesAnEmptyBase) {
  Temp_Dir dir;
  const auto base = Base_Of(dir.File("T.TXT"), {" Fe C Si ", "Rien"});
  ASSERT_NE(base, nullptr);
  EXPECT_EQ(base->Count(), 0);
}

}  // namespace
}  // namespace meltora
