// meltora-cli run as a process on a laid-out runtime folder: what goes wrong is said on
// standard error with its exit status, and no study file on disk changes.
#include <filesystem>

#include <gtest/gtest.h>

#include "platform/encoding.h"
#include "support/e2e_runtime.h"

namespace meltora::testing {
namespace {

namespace fs = std::filesystem;

// The tests below tell the exit statuses apart: 1 for a file that cannot be found, read or
// written, 2 for a wrong command line, 3 when the computation finds no bed.
class Cli_Errors : public E2e_Runtime {};

TEST_F(Cli_Errors, UsageErrorsExitWithStatus2) {
  // No command at all, a command without its study, an option value out of range and an unknown
  // command. The first element spells out the type that the braces after it rely on.
  for (const std::vector<std::string>& args : {std::vector<std::string>{},
                                               {"bed"},
                                               {"bed", "etudes/GRISE_VF.D", "--detail", "0"},
                                               {"cook"}}) {
    const Process_Result r = Cli(args);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("usage : meltora-cli"), std::string::npos);
    EXPECT_TRUE(r.out.empty());
  }
  // Asking for help is not a mistake: the same kind of text goes to standard output, with status
  // 0.
  const Process_Result help = Cli({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("bed ETUDE"), std::string::npos);
}

TEST_F(Cli_Errors, StudyMissingAFatalKey) {
  std::string study = Read_Bytes(runtime_.Study("GRISE_VF.D"));
  const std::size_t key = study.find("$_Tf");
  ASSERT_NE(key, std::string::npos);
  // The replacement key has the same length, so the line and all that follows stay in place and
  // only the key is no longer recognised.
  study.replace(key, 4, "$_XX");
  Write_Bytes(runtime_.Study("SANS_TF.D"), study);
  const Process_Result r = Cli({"bed", "etudes/SANS_TF.D"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("Erreur fatale, unité Mel_Ent \\ MD\nLecture températures impossible.\n"
                       "Fichier : etudes/SANS_TF.D\n"),
            std::string::npos)
      << r.err;
  EXPECT_TRUE(r.out.empty());
  // The run stopped while reading, so the study must keep its bytes and no results file may appear
  // beside it.
  EXPECT_EQ(Read_Bytes(runtime_.Study("SANS_TF.D")), study);
  EXPECT_FALSE(fs::exists(fs::path(runtime_.Native()) / "etudes/SANS_TF.LIT"));
}

TEST_F(Cli_Errors, MissingConfiguration) {
  fs::remove(fs::path(runtime_.Native()) / "Mel_Def.OPT");
  const std::string study = Read_Bytes(runtime_.Study("GRISE_VF.D"));
  const Process_Result r = Cli({"bed", "etudes/GRISE_VF.D"});
  EXPECT_EQ(r.status, 1);
  // The path looked for, and nothing that follows from the missing file.
  EXPECT_EQ(r.err, "Pb initialisation: Fichier de configuration introuvable : " + runtime_.Path() +
                       "Mel_Def.OPT\n");
  EXPECT_EQ(Read_Bytes(runtime_.Study("GRISE_VF.D")), study);

  // Named on the command line, a missing file is the same failure.
  const Process_Result named = Cli({"--config", "Autre.OPT", "bed", "etudes/GRISE_VF.D"});
  EXPECT_EQ(named.status, 1);
  EXPECT_NE(named.err.find("Fichier de configuration introuvable"), std::string::npos);
}

TEST_F(Cli_Errors, AConfigurationElsewhereTakesItsFoldersFromItsOwnFolder) {
  const std::string etudes = (fs::path(runtime_.Native()) / "etudes").string();
  // The process is started inside etudes, which is why Run_Process is called directly. The
  // configuration lies one level up, and folders resolved from the current folder instead would
  // not lead to the bases.
  const Process_Result r = Run_Process(
      {MELTORA_CLI_PATH, "--config", "../Mel_Def.OPT", "bed", "GRISE_VF.D", "--quiet"}, etudes);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  // The results land beside the study in etudes, where the bare name pointed.
  EXPECT_TRUE(fs::exists(fs::path(etudes) / "GRISE_VF.LIT"));
}

TEST_F(Cli_Errors, MissingBaseFile) {
  // Only one base is removed; the others stay, and the message must name the one that failed.
  fs::remove(fs::path(runtime_.Native()) / "bases/FONTES.BAS");
  const std::string study = Read_Bytes(runtime_.Study("GS_VC_O2.D"));
  const Process_Result r = Cli({"pivot", "etudes/GS_VC_O2.D"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("Erreur / Ouvre_Bases: Lecture fichier FONTES impossible\n"),
            std::string::npos)
      << r.err;
  EXPECT_TRUE(r.out.empty());
  EXPECT_EQ(Read_Bytes(runtime_.Study("GS_VC_O2.D")), study);
}

// The example with one material line changed or added.
std::string Edited_Example(const std::string& bytes, const std::string& utf8_from,
                           const std::string& utf8_to) {
  std::string study = bytes;
  const std::size_t at = study.find(Ansi(utf8_from));
  // A function that returns a value cannot use ASSERT, so the failure is recorded here and the
  // replacement below is skipped, since replace would throw on npos.
  EXPECT_NE(at, std::string::npos) << utf8_from;
  if (at != std::string::npos) study.replace(at, Ansi(utf8_from).size(), Ansi(utf8_to));
  return study;
}

TEST_F(Cli_Errors, NoFeasibleBed) {
  // No material brings chromium.
  const std::string study =
      Edited_Example(Read_Bytes(runtime_.Study("GRISE_VF.D")), "$_Zx  Cr < 0.30", "$_Zx  Cr > 5");
  Write_Bytes(runtime_.Study("IMPOSSIBLE.D"), study);
  const std::string previous = Crlf({Ansi("Résultats précédents")});
  // An old results file is put in place first, so that the checks below can tell a replaced file
  // from one left over.
  Write_Bytes(runtime_.Study("IMPOSSIBLE.LIT"), previous);
  const Process_Result bed = Cli({"bed", "etudes/IMPOSSIBLE.D"});
  EXPECT_EQ(bed.status, 3);
  // The code, then why: the chromium limit, with what the materials can reach.
  const std::string why =
      "AUCUN LIT DE FUSION POSSIBLE\n"
      "  Cr > 5.000 % : au plus 0.092 % atteignable avec les matières présélectionnées (il manque\n"
      "    4.908 %) — présélectionner des matières plus riches en Cr ou baisser la limite.\n"
      "  Cette limite ne peut être tenue : Cr > 5.000 %.\n";
  // The shortfall in the explanation is the limit less what can be reached: 5.000 - 0.092 = 4.908.
  // Both commands give the same explanation and differ only in the line before it.
  EXPECT_EQ(bed.err, "Pas de solution trouvée: Erreur SIMPLEXE n° 2\n" + why);
  EXPECT_TRUE(bed.out.empty());
  const Process_Result pivot = Cli({"pivot", "etudes/IMPOSSIBLE.D"});
  EXPECT_EQ(pivot.status, 3);
  EXPECT_EQ(pivot.err, "Recherche lit de référence sans résultat: Erreur SIMPLEXE n° 2\n" + why);
  EXPECT_EQ(Read_Bytes(runtime_.Study("IMPOSSIBLE.D")), study);
  // The results file holds the explanation in place of the bed; no pivot file is made.
  const std::string results = Read_Bytes(runtime_.Study("IMPOSSIBLE.LIT"));
  // rfind with position 0 can match only at the very start, so the explanation must open the file
  // and nothing of the old results may come before it.
  EXPECT_EQ(results.rfind(Ansi("LIT DE FUSION OPTIMAL\r\nAUCUN LIT DE FUSION POSSIBLE\r\n"), 0),
            0u);
  EXPECT_NE(results.find(Ansi("Cette limite ne peut être tenue : Cr > 5.000 %.")),
            std::string::npos);
  EXPECT_FALSE(fs::exists(fs::path(runtime_.Native()) / "etudes/IMPOSSIBLE.PIV"));
}

TEST_F(Cli_Errors, MaterialThatNoBaseHolds) {
  const std::string example = Read_Bytes(runtime_.Study("GRISE_VF.D"));
  // The unknown material is inserted just before the first E40 line, with CRLF to match the rest
  // of the study, and the known materials stay as they are.
  const std::string study =
      Edited_Example(example, "$_M E40",
                     "$_M Ferraille inconnue                 100.0"
                     "           *           *           *           *\r\n$_M E40");
  Write_Bytes(runtime_.Study("INCONNUE.D"), study);
  const Process_Result r = Cli({"bed", "etudes/INCONNUE.D", "--quiet"});
  // An unknown material is only a warning: it is left out, the bed is computed from the others and
  // the status stays 0.
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err,
            "etudes/INCONNUE.D:45: avertissement : $_M : aucune base ne contient la matière "
            "« Ferraille inconnue » : elle est laissée de côté\n");
  EXPECT_TRUE(r.out.empty()) << "--quiet";
  const std::string results = Read_Bytes(runtime_.Study("INCONNUE.LIT"));
  EXPECT_NE(results.find("CHARGE PAR TONNE"), std::string::npos);
  // The material left aside must not turn up in the results, while the study itself still holds
  // its line.
  EXPECT_EQ(results.find("inconnue"), std::string::npos);
  EXPECT_EQ(Read_Bytes(runtime_.Study("INCONNUE.D")), study);

  // When no base holds any of them, there is no bed.
  std::string none = example;
  // Steps through the lines that begin with $_M. The newline in the search makes at + 4 the first
  // character after the key.
  for (std::size_t at = 0; (at = none.find("\n$_M", at)) != std::string::npos; at += 5) {
    // Four characters replace four, so " E40" becomes "Zzz " and the columns after the name do not
    // move.
    none.replace(at + 4, 4, "Zzz ");
  }
  Write_Bytes(runtime_.Study("AUCUNE.D"), none);
  const Process_Result empty = Cli({"bed", "etudes/AUCUNE.D"});
  // With no material left the study is still readable, so the answer is the status for no bed and
  // not the one for a file error.
  EXPECT_EQ(empty.status, 3);
  EXPECT_NE(empty.err.find("Pas de solution trouvée: Erreur SIMPLEXE"), std::string::npos)
      << empty.err;
  EXPECT_EQ(Read_Bytes(runtime_.Study("AUCUNE.D")), none);
}

TEST_F(Cli_Errors, NewStudyIsWrittenOnceAndNeverOverwritten) {
  const Process_Result r = Cli({"new", "etudes/NOUVELLE.D"});
  EXPECT_EQ(r.status, 0) << r.err;
  const std::string written = Read_Bytes(runtime_.Study("NOUVELLE.D"));
  EXPECT_NE(written.find("1 - DONNEES GENERALES"), std::string::npos);
  // The new study uses Windows line ends, as the other study files do.
  EXPECT_NE(written.find("\r\n"), std::string::npos);

  const std::string study = Read_Bytes(runtime_.Study("GRISE_VF.D"));
  const Process_Result again = Cli({"new", "etudes/GRISE_VF.D"});
  // The refusal has to come before anything is written; the comparison below shows that the
  // example kept its bytes.
  EXPECT_EQ(again.status, 1);
  EXPECT_NE(again.err.find("existe déjà : il n'est pas remplacé"), std::string::npos);
  EXPECT_EQ(Read_Bytes(runtime_.Study("GRISE_VF.D")), study);

  // A folder that does not exist: reported, and the status says so.
  const Process_Result nowhere = Cli({"new", "absent/NOUVELLE.D"});
  // The missing folder is not created: the write fails, and the message gives the path as it was
  // typed together with the reason.
  EXPECT_EQ(nowhere.status, 1);
  EXPECT_NE(nowhere.err.find("Erreur: Ecriture du fichier absent/NOUVELLE.D impossible : fichier "
                             "ou dossier introuvable."),
            std::string::npos)
      << nowhere.err;
}

}  // namespace
}  // namespace meltora::testing
