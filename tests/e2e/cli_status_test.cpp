// meltora-cli's exit status when the bases or the thermochemical data could not be renewed.
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

#include "support/e2e_runtime.h"
#include "support/source_tree.h"

namespace meltora::testing {
namespace {

namespace fs = std::filesystem;

// Base is public because the prepare lambdas reach it through a Cli_Status reference. The test
// body is a class derived from Cli_Status, and a protected member can't be used through a
// reference to the parent type.
class Cli_Status : public E2e_Runtime {
 public:
  std::string Base(const std::string& name) const { return runtime_.Base(name); }
};

TEST_F(Cli_Status, ARefreshThatReportsAProblemEndsWithStatus1) {
  struct Case {
    const char* what;
    std::function<void(const Cli_Status&)> prepare;
    // Whether the name FERRAILLES.TXT must still exist after the failed refresh, even as a pipe.
    bool export_kept;
  };
  const Case cases[] = {
      {"export without header",
       [](const Cli_Status& t) { Write_Bytes(t.Base("FERRAILLES.TXT"), "rien\r\n"); }, false},
      {"export that is a pipe",
       [](const Cli_Status& t) { mkfifo(t.Base("FERRAILLES.TXT").c_str(), 0600); }, true},
      {"base that cannot be written",
       [](const Cli_Status& t) {
         // The export is the good one here, so the read-only base is the obstacle under test.
         Write_Bytes(t.Base("FERRAILLES.TXT"), Read_Bytes(Source_File("data/FERRAILLES.TXT")));
         chmod(t.Base("FERRAILLES.BAS").c_str(), 0444);
       },
       true},
  };
  for (const Case& c : cases) {
    c.prepare(*this);
    // Read after prepare and before the refresh, so the later comparison shows that the failed
    // refresh left the base byte for byte as it was.
    const std::string base = Read_Bytes(Base("FERRAILLES.BAS"));
    const Process_Result r = Cli({"refresh"});
    EXPECT_EQ(r.status, 1) << c.what;
    EXPECT_NE(r.err.find("Erreur: Problème mise à jour fichier ferrailles"), std::string::npos)
        << c.what << r.err;
    EXPECT_EQ(Read_Bytes(Base("FERRAILLES.BAS")), base) << c.what;
    EXPECT_EQ(fs::exists(fs::symlink_status(Base("FERRAILLES.TXT"))), c.export_kept) << c.what;
    // The cases share one runtime: a leftover export would make the next mkfifo fail, and a base
    // left at 0444 would carry the third case's obstacle into the closing refresh, which must
    // succeed.
    fs::remove(Base("FERRAILLES.TXT"));
    chmod(Base("FERRAILLES.BAS").c_str(), 0644);
  }
  EXPECT_EQ(Cli({"refresh"}).status, 0);
}

TEST_F(Cli_Status, NewThermochemicalDataThatCannotBeCompiledEndWithStatus1) {
  for (const char* name : {"THERMO.txt", "GAZ.txt"}) {
    Write_Bytes(Base(name), Read_Bytes(Source_File(std::string("data/") + name)));
  }
  // The non-empty check keeps the final equality from passing on two empty reads.
  const std::string compiled = Read_Bytes(Base("THERMO.DAT"));
  ASSERT_FALSE(compiled.empty());
  chmod(Base("THERMO.DAT").c_str(), 0444);
  const Process_Result r = Cli({"bed", "etudes/GRISE_VF.D"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("Ecriture fichier données THERMOPHYSIQUES impossible"), std::string::npos)
      << r.err;
  EXPECT_NE(r.err.find("la commande a utilisé les données précédentes"), std::string::npos)
      << r.err;
  EXPECT_FALSE(r.out.empty()) << "the command ran on the previous data";
  EXPECT_EQ(Read_Bytes(Base("THERMO.DAT")), compiled);
  EXPECT_TRUE(fs::exists(Base("THERMO.txt")));
}

TEST_F(Cli_Status, ADamagedBaseIsRefusedAndSaysHowToMakeItAgain) {
  std::string base = Read_Bytes(Base("FERRAILLES.BAS"));
  // XOR with 0x04 flips one bit, so the byte surely changes (0x41 would become 0x45) while the
  // file keeps its size.
  base[base.size() / 2] = static_cast<char>(base[base.size() / 2] ^ 0x04);
  Write_Bytes(Base("FERRAILLES.BAS"), base);
  // The export is present before the bed command, which must still refuse; the explicit refresh
  // below then rebuilds the base from it.
  Write_Bytes(Base("FERRAILLES.TXT"), Read_Bytes(Source_File("data/FERRAILLES.TXT")));
  const Process_Result r = Cli({"bed", "etudes/GRISE_VF.D"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("Lecture fichier FERRAILLES impossible : fichier endommagé. « Rafraichir "
                       "fichiers matières » le refait depuis bases/FERRAILLES.TXT."),
            std::string::npos)
      << r.err;
  EXPECT_TRUE(r.out.empty());
  EXPECT_EQ(Cli({"refresh"}).status, 0);
  EXPECT_EQ(Cli({"--quiet", "bed", "etudes/GRISE_VF.D"}).status, 0);
}

}  // namespace
}  // namespace meltora::testing
