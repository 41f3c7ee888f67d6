/*
 * Runs Out_Pivot on hand-set derivatives, costs and values and compares the whole printed table,
 * blanks included. The template lines supply the labels in order and each section consumes its
 * own, so what is left afterwards is checked too.
 */
#include "report/pivot_report.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "report_fixture.h"

namespace meltora {
namespace {

using namespace meltora::testing;
using ::testing::ElementsAre;

const Lines kPivotLines = {"$_MRGVALEURS PIVOT",     "$_70   Matière",  "     Dérivées du lit",
                           "$_71 Prix des matières", "$_72 REF",        "$_Ins -----",
                           "$_73 Coût dérivé",       "     Ecart coût", "$_75 Valeur pivot",
                           "     Ecart valeur",      "     FIN"};

TEST(OutPivot, PrintsOneSevenCharacterColumnPerMetallicMaterial) {
  Pivot_Case c;
  Loaded_Template t(kPivotLines, false, &c.labels);
  Out_Pivot(t.w, c.Table(), c.Input());
  // Derivatives print multiplied by 1000 and rounded, and a zero result prints as "_": 0.000005
  // gives 0.005, hence "_". TOLES is the reference, so its differences are 0, and the cost
  // difference of E24 is -150 - 12.4 = -162.4, shown as -162.
  EXPECT_THAT(
      t.Report(),
      ElementsAre(
          "VALEURS PIVOT", "  Matière" + S(3) + "Dérivées du lit" + S(3),
          "Prix des matières" + S(14) + S(5) + "(EUR/t)" + S(6) + "(kg/tfl)" + S(7), S(55) + "REF",
          "  Ferraille E24" + S(16) + S(9) + "310" + S(2) + "-1000" + S(6) + "_" + S(3) + "-500",
          // A cell that needs more than 7 characters keeps its first 7.
          "  Ferraille TOLES" + S(14) + S(9) + "280" + S(6) + "_" + S(3) + "1000" + "-123456",
          "  Fonte HEMATITE" + S(15) + S(9) + "420" + S(4) + "200" + S(6) + "_" + S(3) + "1000",
          "  COKE" + S(25) + S(9) + "450" + S(5) + "10" + S(4) + "-20" + S(6) + "_", "", " -----",
          "Coût dérivé" + S(20) + S(3) + "(EUR/tfl)" + S(3) + "-150" + S(5) + "12" + S(5) + "95",
          "Ecart coût" + S(21) + S(3) + "(EUR/tfl)" + S(3) + "-162" + S(6) + "0" + S(5) + "83",
          "Valeur pivot" + S(19) + S(5) + "(EUR/t)" + S(4) + "330" + S(4) + "280" + S(4) + "402",
          "Ecart valeur" + S(19) + S(5) + "(EUR/t)" + S(5) + "50" + S(6) + "0" + S(4) + "122"));
  EXPECT_THAT(t.Left(), ElementsAre("     FIN"));
}

TEST(OutPivot, ALongReferenceMarkStartsTheLine) {
  Pivot_Case c;
  // Half the length of the mark is taken off its indent: "REF" under column 2 gets 14 + 42 - 1 =
  // 55 blanks, while this one has none left.
  c.ref = 1;
  Lines body = kPivotLines;
  const std::string mark(100, 'R');  // 7 + 42 - 50 < 0
  body[4] = "$_72 " + mark;
  Loaded_Template t(body, false);
  Out_Pivot(t.w, c.Table(), c.Input());
  ASSERT_GE(t.Report().size(), 4u);
  EXPECT_EQ(t.Report()[3], mark);
}

}  // namespace
}  // namespace meltora
