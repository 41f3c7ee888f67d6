#include "report/pivot_report.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "report_fixture.h"

namespace meltora {
namespace {

using namespace meltora::testing;
using ::testing::ElementsAre;

const Lines kPivotPart = {"$_MRGVALEURS PIVOT", "$_70   Matière", "     Dérivées du lit",
                          "$_71 Prix des matières", "$_72 REF", "$_Ins -----",
                          "$_73 Coût dérivé", "     Ecart coût", "$_75 Valeur pivot",
                          "     Ecart valeur", "     FIN"};

// E24, TOLES (scraps), HEMATITE (pig iron), COKE; three metallic materials, TOLES the reference.
struct Pivot_Case {
  Pivot_Case() : project(Hand_Study().Build()), lits(8, 4) {
    const double derivatives[4][3] = {
        {-1.0, 0.000005, -0.5}, {0.0, 1.0, -1234.5678}, {0.2, -0.00001, 1.0}, {0.01, -0.0203, 0.0}};
    for (int j = 1; j <= 4; ++j) {
      lits.Put(j, 1, 0.1 * j);
      for (int k = 1; k <= 3; ++k) lits.Put(j, 1 + k, derivatives[j - 1][k - 1]);
    }
    lits.Put(5, 2, 7.0);  // rows after the materials are not printed
    Set(costs, {300, -150, 12.4, 95});
    Set(values, {330.2, 280, 401.7});
  }
  Pivot_Report_Input Input() {
    return {.project = *project,
            .piv_lits = lits,
            .piv_cout = costs,
            .piv_valeur = values,
            .ref = ref,
            .labels = labels};
  }
  std::unique_ptr<Project_Model> project;
  Mat_Reel lits;
  Vect_Reel costs;
  Vect_Reel values;
  int ref = 2;
  Category_Labels labels;
};

TEST(OutPivot, PrintsOneSevenCharacterColumnPerMetallicMaterial) {
  Pivot_Case c;
  Loaded_Template t(kPivotPart, false, &c.labels);
  Out_Pivot(t.w, c.Input());
  EXPECT_THAT(
      t.Report(),
      ElementsAre(
          "VALEURS PIVOT", "  Matière" + S(3) + "Dérivées du lit" + S(3),
          "Prix des matières" + S(14) + S(5) + "(EUR/t)" + S(6) + "(kg/tfl)" + S(7),
          S(55) + "REF",
          "  Ferraille E24" + S(16) + S(9) + "310" + S(2) + "-1000" + S(6) + "_" + S(3) + "-500",
          // A cell that needs more than 7 characters keeps its first 7.
          "  Ferraille TOLES" + S(14) + S(9) + "280" + S(6) + "_" + S(3) + "1000" + "-123456",
          "  Fonte HEMATITE" + S(15) + S(9) + "420" + S(4) + "200" + S(6) + "_" + S(3) + "1000",
          "  COKE" + S(25) + S(9) + "450" + S(5) + "10" + S(4) + "-20" + S(6) + "_", "",
          " -----",
          "Coût dérivé" + S(20) + S(3) + "(EUR/tfl)" + S(3) + "-150" + S(5) + "12" + S(5) + "95",
          "Ecart coût" + S(21) + S(3) + "(EUR/tfl)" + S(3) + "-162" + S(6) + "0" + S(5) + "83",
          "Valeur pivot" + S(19) + S(5) + "(EUR/t)" + S(4) + "330" + S(4) + "280" + S(4) + "402",
          "Ecart valeur" + S(19) + S(5) + "(EUR/t)" + S(5) + "50" + S(6) + "0" + S(4) + "122"));
  EXPECT_THAT(t.Left(), ElementsAre("     FIN"));
}

TEST(OutPivot, ALongReferenceMarkStartsTheLine) {
  Pivot_Case c;
  c.ref = 1;
  Lines part = kPivotPart;
  const std::string mark(100, 'R');  // 7 + 42 - 50 < 0
  part[4] = "$_72 " + mark;
  Loaded_Template t(part, false);
  Out_Pivot(t.w, c.Input());
  ASSERT_GE(t.Report().size(), 4u);
  EXPECT_EQ(t.Report()[3], mark);
}

}  // namespace
}  // namespace meltora
