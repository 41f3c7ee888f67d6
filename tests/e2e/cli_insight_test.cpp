// What meltora-cli tells beyond the bed: the sensitivity section that --sensitivity adds at any
// level, its absence with a template that has none of its keys, and the explanation of a
// study without bed under a template without its key.
#include <gtest/gtest.h>

#include <string>

#include "platform/encoding.h"
#include "support/e2e_runtime.h"

namespace meltora::testing {
namespace {

class Cli_Insight : public E2e_Runtime {
 protected:
  // The output template without the lines of the insight keys.
  void Use_Older_Template() {
    const std::string path = runtime_.Base("SORTIES.CAN");
    const std::string text = Read_Bytes(path);
    std::string older;
    std::size_t pos = 0;
    while (pos < text.size()) {
      std::size_t end = text.find('\n', pos);
      end = end == std::string::npos ? text.size() : end + 1;
      const std::string line = text.substr(pos, end - pos);
      const bool insight =
          line.rfind("$_9", 0) == 0 || line.rfind("$_76", 0) == 0 || line.rfind("$_77", 0) == 0;
      if (!insight) older += line;
      pos = end;
    }
    Write_Bytes(path, older);
  }
};

TEST_F(Cli_Insight, SensitivityAtAnyLevelAndOnlyWithItsKeys) {
  const Process_Result plain = Cli({"bed", "etudes/OLIGOS.D", "--detail", "2"});
  ASSERT_EQ(plain.status, 0);
  EXPECT_EQ(plain.out.find("SENSIBILITE"), std::string::npos);

  const Process_Result with = Cli({"bed", "etudes/OLIGOS.D", "--detail", "2", "--sensitivity"});
  ASSERT_EQ(with.status, 0);
  // The level's own sections, then the sensitivity; none of the balances' lines.
  EXPECT_EQ(with.out.rfind(plain.out, 0), 0u);
  EXPECT_EQ(with.out.find("BILAN"), std::string::npos);
  for (const char* line : {
           "SENSIBILITE DU LIT DE FUSION",
           "    Fonte Hématite Si 2,4                 le lit reste le même au-dessus de 412 EUR/t",
           "    Ferraille E3 lourde                   entrerait dans le lit sous 357 EUR/t",
           "  Sn équivalent maxi 0.100 % : chaque 0.01 % de plus économiserait 1.46 EUR/tfl",
           "  Pertes thermiques 380 MJ/tfl : chaque MJ/tfl de plus coûterait 0.05 EUR/tfl",
       }) {
    EXPECT_NE(with.out.find(line), std::string::npos) << line;
  }

  Use_Older_Template();
  const Process_Result older = Cli({"bed", "etudes/OLIGOS.D", "--detail", "2", "--sensitivity"});
  ASSERT_EQ(older.status, 0);
  EXPECT_EQ(older.out, plain.out);
  const Process_Result pivot = Cli({"pivot", "etudes/OLIGOS.D"});
  ASSERT_EQ(pivot.status, 0);
  EXPECT_EQ(pivot.out.find("Limites non prises"), std::string::npos);
}

TEST_F(Cli_Insight, AnOlderTemplateStillExplainsAStudyWithoutBed) {
  std::string study = Read_Bytes(runtime_.Study("GRISE_VF.D"));
  const std::string from = Ansi("$_Zx  Cr < 0.30");
  study.replace(study.find(from), from.size(), Ansi("$_Zx  Cr < 0.01"));
  Write_Bytes(runtime_.Study("CR_BAS.D"), study);
  Use_Older_Template();
  const Process_Result bed = Cli({"bed", "etudes/CR_BAS.D"});
  EXPECT_EQ(bed.status, 3);
  const std::string results = Read_Bytes(runtime_.Study("CR_BAS.LIT"));
  EXPECT_EQ(results.rfind(Ansi("LIT DE FUSION OPTIMAL\r\nAUCUN LIT DE FUSION POSSIBLE\r\n"
                               "  Cr < 0.010 % : au moins 0.017 %")),
            0u);
  EXPECT_NE(results.find(Ansi("Ces limites s'opposent : Cr < 0.010 %")), std::string::npos);
}

}  // namespace
}  // namespace meltora::testing
