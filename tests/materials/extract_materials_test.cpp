#include "materials/extract_materials.h"

#include <gtest/gtest.h>

#include "foundation/obj_list.h"
#include "foundation/vectors.h"
#include "mat_fixture.h"
#include "platform/encoding.h"
#include "support/name_lists.h"
#include "text/name_list.h"

namespace meltora {
namespace {

using namespace meltora::testing;

std::vector<double> Vector(const Extracted_Materials& x, int m) {
  return static_cast<const Vect_Reel*>(x.materials->At(m))->Elements();
}

void Expect_Values(const std::vector<double>& actual, const std::vector<double>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-15) << i;
}

class ExtractMaterials : public ::testing::Test {
 protected:
  Temp_Dir dir;
  std::unique_ptr<Mat_Base> scrap = Base_Of(dir.File("F.TXT"), Scrap_Text());
  std::unique_ptr<Mat_Base> pig = Base_Of(dir.File("P.TXT"), Pig_Text());
  std::unique_ptr<Mat_Base> additions = Base_Of(dir.File("A.TXT"), Addition_Text());
  std::unique_ptr<Name_List> elements = Name_List_Of({"Fe", "C", "Si", "Mn", "O", "X_?"}, 3);

  Extracted_Materials Extract(const Name_List& selected) {
    return Extract_Materials(*scrap, *pig, *additions, selected, *elements, Standard_Factory());
  }
};

TEST_F(ExtractMaterials, TakesTheFirstMatchOfEachNameBaseAfterBase) {
  // Scraps first, in the order of the selection; "Fonte" takes the first pig iron whose name
  // contains it; a name found in no base and a blank name are left out.
  const auto selected =
      Name_List_Of({"Coke", "Fonte", "riblons", "Inconnu", "ACIER", "   ", "Ferro silicium"});
  const Extracted_Materials x = Extract(*selected);
  EXPECT_EQ(x.n_scrap, 2);
  EXPECT_EQ(x.n_pig, 1);
  EXPECT_EQ(x.n_add, 2);
  EXPECT_EQ(x.total, 5);
  EXPECT_EQ(x.materials->GetCount(), 5);
  EXPECT_EQ(Entries(x.Names()),
            (std::vector<std::string>{"riblons", "ACIER", "Fonte", "Coke", "Ferro silicium"}));
  EXPECT_EQ(x.Names().GetWidth(), 30);
  // Fonte hématite, not the material named Fonte; its phosphorus is counted with X_?.
  Expect_Values(Vector(x, 3), {0.935, 0.042, 0.025, 0.005, 0, 0.0005, 0});
}

TEST_F(ExtractMaterials, BringsValuesIntoElementOrderAndFoldsOtherColumnsIntoX) {
  const auto selected = Name_List_Of({"Acier doux", Ansi("Fonte hématite"), "Coke de fonderie"});
  const Extracted_Materials x = Extract(*selected);
  // Fe C Si Mn, O absent (0), X_? absent but given the price, the gangue kept after them.
  Expect_Values(Vector(x, 1), {0.985, 0.0015, 0.0025, 0.005, 0, 1.2, 0.003, 0});
  EXPECT_EQ(x.gangue_col, 7);
  // Columns C Si Fe Humidite: reordered, Mn and O absent, the moisture counted with X_?.
  Expect_Values(Vector(x, 3), {0.01, 0.88, 0.02, 0, 0, 0.03, 0});
}

TEST_F(ExtractMaterials, GangueColumnIsZeroWithoutScrapOrWithoutAGangueColumn) {
  EXPECT_EQ(Extract(*Name_List_Of({"Fonte", "Coke"})).gangue_col, 0);
  // A scrap base without a gangue column: its last position is X_?, not a gangue.
  scrap = Base_Of(dir.File("F2.TXT"), Pig_Text());
  const Extracted_Materials x = Extract(*Name_List_Of({"Fonte Ferro"}));
  EXPECT_EQ(x.n_scrap, 1);
  EXPECT_EQ(x.gangue_col, 0);
}

TEST_F(ExtractMaterials, MissingValuesCountAsZeroAndExtraValuesStayAtTheEnd) {
  auto list = std::make_unique<Obj_List>(&Standard_Factory());
  list->InsertAfter(Name_List_Of({"Fe", "C", "Si", "Mn"}).release(), false);
  list->InsertAfter(new Vect_Reel{90, 3}, false);
  list->InsertAfter(new Vect_Reel{91, 3, 2, 0.5, 7}, false);
  list->SetAttached(Name_List_Of({"Court", "Long"}).release());
  scrap = Mat_Base::From_List(std::move(list));
  ASSERT_NE(scrap, nullptr);
  const Extracted_Materials x = Extract(*Name_List_Of({"Court", "Long"}));
  Expect_Values(Vector(x, 1), {0.9, 0.03, 0, 0, 0, 0});
  Expect_Values(Vector(x, 2), {0.91, 0.03, 0.02, 0.005, 0, 0, 0.07});
}

}  // namespace
}  // namespace meltora
