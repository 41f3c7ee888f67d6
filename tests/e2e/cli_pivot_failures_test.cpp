// meltora-cli's pivot values when one of their programmes has no solution: the practical
// reference bed ends the command and keeps the previous results file; a change without solution
// leaves its material without pivot value in the report.
#include <gtest/gtest.h>

#include "e2e/results_check.h"
#include "platform/encoding.h"
#include "support/e2e_runtime.h"
#include "support/pivot_studies.h"

namespace meltora::testing {
namespace {

class Cli_Pivot_Failures : public E2e_Runtime {
 protected:
  std::string Example() const { return Read_Bytes(runtime_.Study("GRISE_VF.D")); }
};

TEST_F(Cli_Pivot_Failures, APracticalBedWithoutSolutionKeepsThePreviousResults) {
  const std::string study = No_Practical_Bed_Study(Example());
  Write_Bytes(runtime_.Study("PRATIQUE.D"), study);
  const std::string previous = Crlf({Ansi("Résultats précédents")});
  Write_Bytes(runtime_.Study("PRATIQUE.PIV"), previous);

  const Process_Result r = Cli({"pivot", "etudes/PRATIQUE.D"});
  EXPECT_EQ(r.status, 3);
  EXPECT_EQ(r.err, "Recherche lit de référence pratique sans résultat: Erreur SIMPLEXE n° 2\n");
  EXPECT_TRUE(r.out.empty());
  EXPECT_EQ(Read_Bytes(runtime_.Study("PRATIQUE.PIV")), previous);
  EXPECT_EQ(Read_Bytes(runtime_.Study("PRATIQUE.D")), study);
}

TEST_F(Cli_Pivot_Failures, AChangeWithoutSolutionPrintsNoPivotValueForItsMaterial) {
  Write_Bytes(runtime_.Study("SILICIUM.D"),
              With_Reference(Pig_Iron_Silicon_Study(Example()), "Hématite"));
  const Process_Result r = Cli({"pivot", "etudes/SILICIUM.D", "--quiet"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");

  const Results_File f(Read_Bytes(runtime_.Study("SILICIUM.PIV")));
  const auto& lines = f.Lines();
  const auto cell = [&lines](std::size_t line, int k) {
    return lines[line].substr(43 + 7 * static_cast<std::size_t>(k - 1), 7);
  };
  // "E3 lourde" (column 1): no derivative of the bed, no cost, no pivot value.
  const auto e3 = f.Find("Ferraille E3 lourde");
  ASSERT_TRUE(e3);
  EXPECT_EQ(cell(*e3, 1), "      _");
  const auto costs = f.Find("Coût matières (dérivée)");
  const auto values = f.Find("Valeur pivot");
  ASSERT_TRUE(costs && values);
  EXPECT_EQ(Results_File::Number(cell(*costs, 1)), 0.0);
  EXPECT_EQ(Results_File::Number(cell(*values, 1)), 0.0);
  // The reference "Hématite Si 2,4" (column 3) is valued at its price; the others have values.
  EXPECT_EQ(Results_File::Number(cell(*values, 3)), 450.0);
  EXPECT_EQ(Results_File::Number(cell(*values + 1, 3)), 0.0);
  for (int k : {2, 4}) EXPECT_GT(Results_File::Number(cell(*values, k)), 100.0) << k;
}

}  // namespace
}  // namespace meltora::testing
