// The commands and answers of meltora-cli that help a user find the way: version, help, the
// usage of one command after a mistake, the bases' materials, the one line of new and refresh.
#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

#include "platform/encoding.h"
#include "support/e2e_runtime.h"
#include "support/source_tree.h"
#include "support/temp_dir.h"

namespace meltora::testing {
namespace {

namespace fs = std::filesystem;

class Cli_Commands : public E2e_Runtime {};

// Counts newline characters, so a last line without one would not be included.
int Lines(const std::string& text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

TEST_F(Cli_Commands, VersionIsTheProjectVersion) {
  const Process_Result r = Cli({"--version"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, std::string("meltora-cli ") + MELTORA_VERSION + "\n");
}

TEST_F(Cli_Commands, HelpOfEachCommand) {
  const Process_Result all = Cli({"help"});
  EXPECT_EQ(all.status, 0);
  for (const char* command : {"bed", "pivot", "new", "refresh", "lp", "check", "bases", "help"}) {
    SCOPED_TRACE(command);
    // The two blanks before and the one after tie the match to an entry of the command list; a
    // bare "bed" could also match inside running text.
    EXPECT_NE(all.out.find(std::string("  ") + command + " "), std::string::npos);
    const Process_Result one = Cli({"help", command});
    EXPECT_EQ(one.status, 0);
    // Position 0 means that the usage line opens the answer.
    EXPECT_EQ(one.out.find(std::string("usage : meltora-cli [OPTIONS] ") + command), 0u) << one.out;
    // More than two lines, so the usage cannot stand alone without its explanation.
    EXPECT_GT(Lines(one.out), 2);
  }
  const Process_Result unknown = Cli({"help", "cook"});
  EXPECT_EQ(unknown.status, 2);
  EXPECT_NE(unknown.err.find("commande inconnue cook"), std::string::npos);
}

TEST_F(Cli_Commands, AUsageErrorShowsTheUsageOfItsCommandOnly) {
  // --quiet comes before the command and is taken as an option. It does not count as the argument
  // that bed lacks.
  const Process_Result r = Cli({"--quiet", "bed"});
  EXPECT_EQ(r.status, 2);
  // The whole output is compared, so the usage of another command after it would fail the test.
  EXPECT_EQ(r.err,
            "meltora-cli : bed prend 1 argument(s)\n"
            "usage : meltora-cli [OPTIONS] bed ETUDE\n"
            "(meltora-cli help bed pour l'aide de la commande)\n");
  // Other errors show no usage.
  const Process_Result missing = Cli({"bed", "etudes/ABSENTE.D"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err.find("usage"), std::string::npos) << missing.err;
}

TEST_F(Cli_Commands, BasesShowTheirMaterials) {
  const Process_Result all = Cli({"bases"});
  // The texts searched below mean nothing if the command failed, so the test stops here and prints
  // the error.
  ASSERT_EQ(all.status, 0) << all.err;
  for (const char* title :
       {"FERRAILLES : 6 matières", "FONTES : 6 matières", "ADDITIONS : 11 matières"}) {
    EXPECT_NE(all.out.find(title), std::string::npos) << title;
  }
  // Name, class, then Fe C Si Mn P S Ca Mg Gangue; "-" where the base has no such column.
  EXPECT_NE(all.out.find("Calcaire                  Fondants                 0.17  11.73   0.47   "
                         "0.00   0.00   0.00  38.45   0.43      -\n"),
            std::string::npos)
      << all.out;
  // The é takes two bytes in UTF-8 but one column on screen. The padding must count characters for
  // the class to line up with that of the Calcaire line.
  EXPECT_NE(all.out.find("Bocages mécaniques        Fontes  "), std::string::npos);

  const Process_Result pig = Cli({"bases", "FONTES"});
  EXPECT_EQ(pig.out.find("FERRAILLES"), std::string::npos);
  EXPECT_NE(pig.out.find("Hématite Si 2,4"), std::string::npos);

  const Process_Result csv = Cli({"bases", "--csv"});
  EXPECT_EQ(csv.status, 0);
  // Fields are separated by semicolons because the numbers use a decimal comma, as do some names,
  // such as "Hématite Si 2,4".
  EXPECT_EQ(csv.out.find("Base;Matière;Classe;Fe;C;Si;Mn;P;S;Ca;Mg;Gangue\n"), 0u);
  // One header line and one line per material: 1 + 6 + 6 + 11 = 24.
  EXPECT_EQ(Lines(csv.out), 1 + 6 + 6 + 11);
  // The newline in front anchors the match at the start of a row.
  EXPECT_NE(csv.out.find("\nFONTES;Hématite Si 2,4;Fontes;92,75;4,00;2,40;"), std::string::npos)
      << csv.out;

  const Process_Result wrong = Cli({"bases", "cuivre"});
  // An unknown base is a mistake in the command line, hence 2 and not 1.
  EXPECT_EQ(wrong.status, 2);
  EXPECT_NE(wrong.err.find("base inconnue cuivre"), std::string::npos);
}

TEST_F(Cli_Commands, NewWithABareNameCreatesTheStudyInTheWorkFolder) {
  const Process_Result r = Cli({"new", "ESSAI"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "Étude créée : etudes/ESSAI.D\n");
  EXPECT_TRUE(fs::exists(fs::path(runtime_.Native()) / "etudes/ESSAI.D"));
  EXPECT_FALSE(fs::exists(fs::path(runtime_.Native()) / "ESSAI.D"));
  // With the extension written out the name leads to the same study, which now exists and must be
  // refused.
  EXPECT_EQ(Cli({"new", "ESSAI.D"}).status, 1) << "never replaced";
}

TEST_F(Cli_Commands, RefreshSaysWhichBasesWereCompiled) {
  // An exported materials file placed in the bases folder is what gives refresh something to
  // compile.
  Write_Bytes(runtime_.Base("FONTES.TXT"), Read_Bytes(Source_File("data/FONTES.TXT")));
  const Process_Result r = Cli({"refresh"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "Bases compilées : FONTES.BAS\n");
  // The first run has dealt with the export, so the second finds none and still ends with its own
  // message.
  const Process_Result again = Cli({"refresh"});
  EXPECT_EQ(again.out,
            "Aucun fichier matières exporté dans bases/ : les bases restent telles quelles\n");
}

}  // namespace
}  // namespace meltora::testing
