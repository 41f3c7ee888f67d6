// meltora-cli with file names outside the code page and inputs that are not files.
#include <sys/stat.h>

#include <chrono>
#include <filesystem>

#include <gtest/gtest.h>

#include "platform/encoding.h"
#include "support/e2e_runtime.h"

namespace meltora::testing {
namespace {

namespace fs = std::filesystem;

// Native gives the path for direct calls to the file system, while the command receives names
// relative to the runtime folder.
class Cli_Files : public E2e_Runtime {
 protected:
  fs::path Native(const std::string& relative) const {
    return fs::path(runtime_.Native()) / relative;
  }
};

TEST_F(Cli_Files, AnyNameTheSystemAcceptsIsTheFileUsed) {
  fs::copy_file(Native("etudes/GRISE_VF.D"), Native("etudes/日本語.D"));
  const Process_Result bed = Cli({"--quiet", "bed", "etudes/日本語.D"});
  EXPECT_EQ(bed.status, 0) << bed.err;
  // The results keep the study's full name, with no character replaced.
  EXPECT_TRUE(fs::exists(Native("etudes/日本語.LIT")));

  const Process_Result created = Cli({"new", "etudes/Δ.D"});
  EXPECT_EQ(created.status, 0) << created.err;
  EXPECT_TRUE(fs::exists(Native("etudes/Δ.D")));
  // A question mark is the usual substitute for a character that a code page lacks; a file of that
  // name would mean that the name had passed through one.
  EXPECT_FALSE(fs::exists(Native("etudes/?.D")));
}

TEST_F(Cli_Files, InputsThatAreNotFilesAreRefusedWithTheReason) {
  // An ordinary open of a pipe for reading waits until something writes to it, so a command that
  // simply opened this study would hang instead of failing.
  ASSERT_EQ(mkfifo(Native("etudes/tube.D").c_str(), 0600), 0);
  fs::create_directory(Native("etudes/dossier.D"));
  struct Case {
    std::string study, message;
  };
  // Reading /dev/zero never reaches an end, so it too must be refused by its kind and not by its
  // content. The folder has a message of its own.
  const Case cases[] = {
      {"etudes/tube.D",
       "Lecture du fichier etudes/tube.D impossible : ce n'est pas un fichier ordinaire."},
      {"/dev/zero", "Lecture du fichier /dev/zero impossible : ce n'est pas un fichier ordinaire."},
      {"etudes/dossier.D", "Lecture du fichier etudes/dossier.D impossible : c'est un dossier."},
  };
  for (const Case& c : cases) {
    const Process_Result r = Cli({"bed", c.study});
    EXPECT_EQ(r.status, 1) << c.study;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
  // The study is a good one here, so the status comes from the configuration, which is reported as
  // not found.
  const Process_Result config = Cli({"--config", "etudes/tube.D", "bed", "etudes/GRISE_VF.D"});
  EXPECT_EQ(config.status, 1);
  EXPECT_NE(config.err.find("Fichier de configuration introuvable"), std::string::npos);
}

TEST_F(Cli_Files, AStudyAboveItsSizeLimitIsNotRead) {
  const std::string big = Native("etudes/ENORME.D");
  fs::copy_file(Native("etudes/GRISE_VF.D"), big);
  // The size becomes 4 × 1,048,576 + 1 = 4,194,305 bytes, one above 4 MiB; the bytes added after
  // the study are zeros.
  fs::resize_file(big, (std::uintmax_t{4} << 20) + 1);
  const Process_Result r = Cli({"bed", "etudes/ENORME.D"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("Lecture du fichier etudes/ENORME.D impossible : fichier trop grand."),
            std::string::npos)
      << r.err;
}

TEST_F(Cli_Files, AnOlderStudyThatLosesMaterialsSaysSoAndKeepsItsPreviousForm) {
  // A material that the bases no longer hold, in a study saved in UTF-8 by an editor.
  std::string utf8 = Utf8(Read_Bytes(runtime_.Study("GRISE_VF.D")));
  // Both names take 12 characters, so the columns after them do not move, although the UTF-8 bytes
  // go from 13 to 12. If the name were absent, replace would throw.
  utf8.replace(utf8.find("E40 broyée  "), std::string("E40 broyée  ").size(), "E40 ancienne");
  for (const char* name : {"UTF8.D", "LECTURE.D"}) {
    Write_Bytes(runtime_.Study(name), utf8);
    // The time is set after the writing, which would otherwise make the file new again.
    fs::last_write_time(Native(std::string("etudes/") + name),
                        fs::file_time_type::clock::now() - std::chrono::hours(1));
  }
  const Process_Result r = Cli({"--quiet", "bed", "etudes/UTF8.D"});
  EXPECT_NE(r.err.find("Les bases ne contiennent plus ces matières : elles sont retirées de "
                       "l'étude.\n  E40 ancienne"),
            std::string::npos)
      << r.err;
  // The price of the removed material is told too, so it can be entered again.
  EXPECT_NE(r.err.find("prix 390.0 EUR/t"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("L'étude précédente est gardée dans etudes/UTF8.BAK."), std::string::npos);
  // The backup holds the bytes as the editor saved them, still in UTF-8, and not a converted copy.
  EXPECT_EQ(Read_Bytes(runtime_.Study("UTF8.BAK")), utf8);

  // This study has the same content as the one above and so needs the same rewriting, which its
  // mode now forbids. The command must fail and leave it as it was.
  chmod(Native("etudes/LECTURE.D").c_str(), 0444);
  const Process_Result read_only = Cli({"--quiet", "bed", "etudes/LECTURE.D"});
  EXPECT_EQ(read_only.status, 1);
  EXPECT_NE(read_only.err.find("Ecriture du fichier etudes/LECTURE.D impossible : accès refusé ou "
                               "fichier en lecture seule."),
            std::string::npos)
      << read_only.err;
  EXPECT_EQ(Read_Bytes(runtime_.Study("LECTURE.D")), utf8);
}

TEST_F(Cli_Files, ResultsThatWouldReplaceTheirStudyAreRefused) {
  // The results name is the study's name up to its first dot plus .LIT, which here gives the study
  // itself.
  fs::copy_file(Native("etudes/GRISE_VF.D"), Native("etudes/ESSAI.LIT"));
  const std::string study = Read_Bytes(runtime_.Study("ESSAI.LIT"));
  const Process_Result r = Cli({"bed", "etudes/ESSAI.LIT"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("Le fichier de résultats etudes/ESSAI.LIT serait écrit sur le fichier "
                       "d'entrée etudes/ESSAI.LIT : rien n'est calculé."),
            std::string::npos)
      << r.err;
  // No report on standard output: the refusal comes before the calculation.
  EXPECT_TRUE(r.out.empty());
  EXPECT_EQ(Read_Bytes(runtime_.Study("ESSAI.LIT")), study);

  // A configuration whose pivot extension is the data extension.
  std::string config = Read_Bytes(runtime_.Path() + "Mel_Def.OPT");
  // The line ends are part of the search, so PIV is matched as a whole line; they also make up the
  // 7 characters replaced below.
  const std::size_t piv = config.find("\r\nPIV\r\n");
  ASSERT_NE(piv, std::string::npos);
  config.replace(piv, 7, "\r\nD\r\n");
  Write_Bytes(runtime_.Path() + "Meme.OPT", config);
  const std::string grise = Read_Bytes(runtime_.Study("GRISE_VF.D"));
  // With D as the pivot extension, the results of GRISE_VF.D would be written to GRISE_VF.D.
  const Process_Result pivot = Cli({"--config", "Meme.OPT", "pivot", "etudes/GRISE_VF.D"});
  EXPECT_EQ(pivot.status, 1) << pivot.err;
  EXPECT_EQ(Read_Bytes(runtime_.Study("GRISE_VF.D")), grise);
}

}  // namespace
}  // namespace meltora::testing
