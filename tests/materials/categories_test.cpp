/*
 * Checks the way from a material name to a category number, and from there to the position of a
 * class in a list of labels. Mk_Rg_Cm applies this to a whole list of materials, and ends the run
 * when no flux class exists. The class tests mostly share the labels of Classes(), whose positions
 * count from 1, with 0 for none. The last test is apart: it checks weighted sums of element
 * contents.
 */
#include "materials/categories.h"

#include <gtest/gtest.h>

#include "foundation/vectors.h"
#include "materials/element_groups.h"
#include "platform/encoding.h"
#include "support/name_lists.h"
#include "support/scripted_ui.h"
#include "text/name_list.h"

namespace meltora {
namespace {

using namespace meltora::testing;

// Classes of a database; the flux class is not the last one.
const Name_List& Classes() {
  // Built once and kept until the program ends, so the returned reference stays valid. The order
  // matters: "Fondants et laitiers" at 6 is met before "Fondants" at 8.
  static const auto classes =
      Name_List_Of({"Ferrailles", "Fontes", "Coke", "Ferro silicium", "Carbure de silicium",
                    "Fondants et laitiers", "Divers", "Fondants"});
  return *classes;
}

TEST(Categories, TheFirstCategoryWhoseExpressionTheNameSatisfies) {
  // Case is ignored, as "COKE DE FONDERIE" shows. An empty name and one that satisfies no
  // expression both give 0.
  const std::pair<const char*, int> cases[] = {
      {"Ferro silicium", 4},
      {"Carbure de silicium", 7},
      {"COKE DE FONDERIE", 3},
      {"Fonte au silicium", 2},
      {"Ferro manganèse", 5},
      {"Fe_P 25", 6},
      {"CaC2", 8},
      {"Fondants calcaires", 9},
      {"Divers", 0},
      {"Acier de construction", 1},
      {"", 0},
  };
  for (const auto& [name, category] : cases) EXPECT_EQ(Category_Of(Ansi(name)), category) << name;
}

TEST(Categories, ClassOfACategoryIsTheFirstLabelSatisfyingItsExpression) {
  // Category numbers are not class positions: category 7 finds label 5, and category 9 stops at
  // label 6 without reaching 8. Category 5 matches no label and gives 0, as do 0 and 10.
  EXPECT_EQ(Class_Of_Category(1, Classes()), 1);
  EXPECT_EQ(Class_Of_Category(4, Classes()), 4);
  EXPECT_EQ(Class_Of_Category(7, Classes()), 5);
  EXPECT_EQ(Class_Of_Category(9, Classes()), 6);
  EXPECT_EQ(Class_Of_Category(5, Classes()), 0);
  EXPECT_EQ(Class_Of_Category(0, Classes()), 0);
  EXPECT_EQ(Class_Of_Category(10, Classes()), 0);
  bool ok = false;
  EXPECT_EQ(Class_Of_Name("Carbure de silicium", Classes(), ok), 5);
  EXPECT_TRUE(ok);
  EXPECT_EQ(Class_Of_Name("Ferro manganese", Classes(), ok), 0);  // category without class
  EXPECT_FALSE(ok);
  // Set to true again, so that the false below must come from the call.
  ok = true;
  EXPECT_EQ(Class_Of_Name("Divers", Classes(), ok), 0);  // no category
  EXPECT_FALSE(ok);
}

TEST(MkRgCm, ScrapPigIronAndAdditionsTakeTheirClassesOrTheFluxClass) {
  const auto names = Name_List_Of({"Acier", "Retours", "Fonte hématite", "Coke de fonderie",
                                   "Fonte au silicium", "Ferro manganese", "Divers", "Fondants"});
  // The counts 2, 1 and 5 split the eight names in order into scrap, pig iron and additions.
  const auto classes = Mk_Rg_Cm(*names, 2, 1, 5, Classes());
  // Additions: coke; pig-iron category before ferro-silicon; a category without class, and a
  // name without category, fall into the first class holding "Fondant".
  EXPECT_EQ(classes->Elements(), (std::vector<std::int16_t>{1, 1, 2, 3, 2, 6, 6, 6}));
}

TEST(MkRgCm, WithoutAFluxClassTheRunEndsFatally) {
  Scripted_UI ui;
  Scoped_UI scope(ui);
  const auto classes = Name_List_Of({"Ferrailles", "Fontes"});
  // Caught by hand because the title and the message of the exception are checked as well.
  try {
    Mk_Rg_Cm(*Name_List_Of({"Acier"}), 1, 0, 0, *classes);
    ADD_FAILURE() << "no fatal error";
  } catch (const Fatal_Exit& exit) {
    EXPECT_EQ(exit.Title(), Ansi("Erreur fatale, unité Mel_Tool / Mk_Rg_Cm"));
    EXPECT_EQ(exit.Message(),
              Ansi("Pas de fondants déclarés en dernière position dans fichier THERMO"));
  }
}

TEST(ElementGroups, EquivalentIndicesWeighTheContentsOfTheirMembers) {
  // Cu absent from the registry; the other members are looked up without regard to case.
  const auto elements = Name_List_Of({"Fe", "MN", "Cr", "V", "Ni", "Sn", "Sb", "As"});
  // Contents as fractions, in the order of the names above.
  const Vect_Reel analysis{0.9, 0.006, 0.002, 0.001, 0.003, 0.0004, 0.0002, 0.0003};
  // With these numbers, 0.008 + 0.004 + 0.006 - 0.003 = 0.015: nickel counts against the sum.
  EXPECT_NEAR(Equivalent_Index(Mn_Equivalent(), Mn_Equivalent_Coefs(), *elements, analysis),
              4 * 0.002 + 4 * 0.001 + 0.006 - 0.003, 1e-15);
  EXPECT_NEAR(Equivalent_Index(Sn_Equivalent(), Sn_Equivalent_Coefs(), *elements, analysis),
              0.0004 + 0.0002 + 0.8 * 0.0003 + 0.002 / 6 + 0.001 / 12 + 0.006 / 24, 1e-15);
}

}  // namespace
}  // namespace meltora
