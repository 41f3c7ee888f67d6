// meltora-cli on a scrap base whose analyses the user has edited: ordinary silicon steel or
// cast-iron scrap gives a bed; an analysis that cannot be oxidised is named, with no bed.
#include <gtest/gtest.h>

#include <string>

#include "platform/encoding.h"
#include "support/e2e_runtime.h"
#include "support/edited_scrap_file.h"
#include "text/numbers.h"
#include "text/words.h"

namespace meltora::testing {
namespace {

class Cli_Scrap_Analysis : public E2e_Runtime {
 protected:
  // The scrap file with E3 lourde edited (see Scrap_File_With_E3), taken in by the refresh.
  void Edit_E3(const std::string& fe_c_si, const std::string& o_gangue) {
    const std::string file = Scrap_File_With_E3(fe_c_si, o_gangue);
    ASSERT_FALSE(file.empty());
    Write_Bytes(runtime_.Base("FERRAILLES.TXT"), file);
    ASSERT_EQ(Cli({"refresh"}).status, 0);
  }

  // The kg per tonne of the bed line of a material in a results file.
  double Bed_Kg(const std::string& study, const std::string& material) {
    const std::string results = Read_Bytes(runtime_.Study(study));
    const std::size_t at = results.find(Ansi(material));
    EXPECT_NE(at, std::string::npos) << material;
    if (at == std::string::npos) return 0.0;
    const std::string line = results.substr(at, results.find("\r\n", at) - at);
    std::string kg = Word(line, " ", Word_Count(line, " ") - 1);
    return Str_To_Real(kg);
  }
};

TEST_F(Cli_Scrap_Analysis, SiliconSteelScrapGivesABedWithLessFerroSilicon) {
  ASSERT_EQ(Cli({"bed", "etudes/GRISE_VF.D", "--quiet"}).status, 0);
  const double ferro_silicon = Bed_Kg("GRISE_VF.LIT", "Ferro-silicium 75");
  const double scrap = Bed_Kg("GRISE_VF.LIT", "Ferraille E3 lourde");
  ASSERT_GT(scrap, 100.0);

  // Si 1 %, iron lowered so that the analysis still makes 100 %.
  Edit_E3("96.788   0.180   1.000", "0.300   0.500");
  for (const char* study : {"etudes/GRISE_VF.D", "etudes/OLIGOS.D"}) {
    const Process_Result r = Cli({"bed", study, "--quiet"});
    EXPECT_EQ(r.status, 0) << study << r.err;
    EXPECT_TRUE(r.err.empty()) << r.err;
  }
  // The silicon that the scrap keeps as metal replaces some of the ferro-silicon.
  EXPECT_LT(Bed_Kg("GRISE_VF.LIT", "Ferro-silicium 75"), ferro_silicon - 0.5);
  EXPECT_GT(Bed_Kg("GRISE_VF.LIT", "Ferraille E3 lourde"), 100.0);
  EXPECT_EQ(Cli({"pivot", "etudes/GRISE_VF.D", "--quiet"}).status, 0);
}

TEST_F(Cli_Scrap_Analysis, AnAnalysisThatCannotBeOxidisedIsNamedWithNoBed) {
  // Oxygen 35 %: more than the iron can take (about 27 % of it).
  Edit_E3("62.788   0.180   0.200", "35.100   0.500");
  const std::string why =
      "Ferraille E3 lourde : son analyse a plus d'oxygène que son fer, son silicium et son "
      "aluminium ne peuvent en prendre.\n";
  const Process_Result bed = Cli({"bed", "etudes/GRISE_VF.D"});
  EXPECT_EQ(bed.status, 3);
  EXPECT_EQ(bed.err, "Pas de solution trouvée: " + why);
  EXPECT_TRUE(bed.out.empty());
  const Process_Result pivot = Cli({"pivot", "etudes/OLIGOS.D"});
  EXPECT_EQ(pivot.status, 3);
  EXPECT_EQ(pivot.err, "Recherche lit de référence sans résultat: " + why);
  const Process_Result lp = Cli({"lp", "etudes/GRISE_VF.D", "grise.lp"});
  EXPECT_EQ(lp.status, 3);
  EXPECT_EQ(lp.err, "Pas de solution trouvée: " + why);
}

}  // namespace
}  // namespace meltora::testing
