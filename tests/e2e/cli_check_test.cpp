// Broken studies through meltora-cli check and bed: each mistake is named with its file, line,
// key and the text found; an error stops the computation with status 1 and writes nothing, a
// warning is printed and the computation goes on.
#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

#include "platform/encoding.h"
#include "support/e2e_runtime.h"

namespace meltora::testing {
namespace {

namespace fs = std::filesystem;

// One mistake made by replacing a text of the example. file is the name the broken copy is saved
// under, and it also appears in the expected message. Both texts are converted with Ansi before
// they touch the study, whose bytes are in that encoding.
struct Broken_Case {
  const char* file;
  const char* from;  // UTF-8, a text of the example GRISE_VF.D
  const char* to;
  const char* finding;  // after "etudes/FILE:LINE: "
};

// Each finding is searched for within the error output, so it may stop before the end of the
// message, as the one for PLUSIEURS.D does. Each edit must cause exactly one error, since the
// summary is checked for that count. In BLANCS.D the name column is 29 characters wide: the blank
// after $_M and the 28 characters of "Bocages mécaniques 360 * 300" fill it, so the figures are
// taken as part of the name. The first two entries are also combined in one study and must not
// touch the same text.
const Broken_Case kErrors[] = {
    {"PRIX.D", "Coke de fonderie                     650.0",
     "Coke de fonderie                     7OO.0",
     "erreur : $_M : « 7OO.0 » : le prix est un nombre"},
    {"TF.D", "chenal                          :  1480", "chenal                          :  l480",
     "erreur : $_Tf : « l480 » n'est pas un nombre"},
    {"RT.D", ": 35.00", ": 40 %", "erreur : $_RT : « 40 % » n'est pas un nombre"},
    {"BLANCS.D",
     "Bocages mécaniques                   360.0           *       300.0           *           *",
     "Bocages mécaniques 360 * 300 * *",
     "erreur : $_M : la ligne ne se lit pas par ses colonnes : le nom est lu sur les 29 "
     "caractères qui suivent « $_M », ici « Bocages mécaniques 360 * 300 »"},
    {"TAB.D", "Calcaire                              35.0", "Calcaire\t35.0",
     "erreur : $_M : tabulation dans la ligne"},
    {"MINMAX.D", "280.0         8.0         8.0", "280.0        10.0         5.0",
     "erreur : $_M : mini 10 kg/tfl au-dessus du maxi 5 kg/tfl"},
    {"SILICIUM.D", "SILICIUM de la fonte (%)                         :  2.10",
     "SILICIUM de la fonte (%)                         :   210",
     "erreur : $_XSi : « 210 » n'est pas un pourcentage de 0 à 100"},
    {"PREFIXE.D", "Bocages mécaniques ", "Bocages mécanique  ",
     "erreur : $_M : « Bocages mécanique » n'est qu'une partie du nom « Bocages mécaniques »"},
    {"PLUSIEURS.D", "E40 broyée", "E         ",
     "erreur : $_M : « E » désigne plusieurs matières (E3 lourde, E2 épaisse neuve"},
    {"CONTRAINTE.D", "$_Zx  Cr < 0.30", "$_Zx  Cr < O.3",
     "erreur : $_Zx : « Cr < O.3 » ne se lit pas"},
    {"RENDEMENT.D", "$_Nf Calcaire                          0.0000",
     "$_Nf Calcaire                          0,0OO",
     "erreur : $_Nf : « 0,0OO » : le rendement est un nombre de 0 à 1"},
};

// Unlike the errors, these findings are compared with the whole error output, so each must be the
// complete message. The first entry is also run through bed and has to leave a study that can be
// solved.
const Broken_Case kWarnings[] = {
    {"CHAUD.D", "chenal                          :  1480",
     "chenal                          :  2480",
     "avertissement : $_Tf : 2480 °C est hors de ce que voit un cubilot (de 1350 à 1600 °C)"},
    {"CARBONE.D", "CARBONE de la fonte (%)                          :  3.35",
     "CARBONE de la fonte (%)                          :  5.50",
     "avertissement : $_XCt : 5.50 % de carbone dépasse la saturation en graphite à 1480 °C "
     "(4.45 %)"},
    {"COMBUSTION.D", "CO2/(CO+CO2) (% vol.)       :    50", "CO2/(CO+CO2) (% vol.)       :    90",
     "avertissement : $_Ci : 90 % est hors de ce que voit un cubilot (de 25 à 75 %)"},
};

// Two overloads of Edited make the broken study and report where the edit fell; Expected turns
// that line into the start of the message the program must print.
class Cli_Check : public E2e_Runtime {
 protected:
  // The example with the edit made; line receives the 1-based line of the edit.
  std::string Edited(const Broken_Case& c, int& line) const {
    return Edited(Read_Bytes(runtime_.Study("GRISE_VF.D")), c, line);
  }
  // Taking the study as a text lets edits be chained, the result of one being the input of the
  // next.
  static std::string Edited(std::string study, const Broken_Case& c, int& line) {
    const std::size_t at = study.find(Ansi(c.from));
    EXPECT_NE(at, std::string::npos) << c.from;
    // EXPECT lets the function go on, and replace would throw on npos. The study then comes back
    // unchanged, with line as the caller left it.
    if (at == std::string::npos) return study;
    // The length must be that of the converted text: é takes two bytes in UTF-8 but one in the
    // study, so the UTF-8 length would remove too much.
    study.replace(at, Ansi(c.from).size(), Ansi(c.to));
    // Newlines before the edit plus one: an edit on the first line has none before it and gives 1.
    // The replacement starts at that position, so it does not disturb the count.
    line = 1 +
           static_cast<int>(std::count(study.begin(), study.begin() + static_cast<long>(at), '\n'));
    return study;
  }
  std::string Expected(const Broken_Case& c, int line) const {
    return std::string("etudes/") + c.file + ":" + std::to_string(line) + ": " + c.finding;
  }
  bool Exists(const std::string& name) const {
    return fs::exists(fs::path(runtime_.Native()) / "etudes" / name);
  }
};

TEST_F(Cli_Check, ErrorsStopTheComputationAndNothingIsWritten) {
  for (const Broken_Case& c : kErrors) {
    SCOPED_TRACE(c.file);
    int line = 0;
    const std::string study = Edited(c, line);
    Write_Bytes(runtime_.Study(c.file), study);
    // Older than the bases: opening would bring it in line with them and save it.
    fs::last_write_time(fs::path(runtime_.Native()) / "etudes" / c.file,
                        fs::file_time_type::clock::now() - std::chrono::hours(24 * 365));

    const Process_Result check = Cli({"check", std::string("etudes/") + c.file});
    EXPECT_EQ(check.status, 1);
    EXPECT_NE(check.err.find(Expected(c, line)), std::string::npos) << check.err;
    // The comma closes the count, and the colon and blank before it keep 11 or 21 from passing for
    // 1.
    EXPECT_NE(check.out.find(": 1 erreur,"), std::string::npos) << check.out;

    const Process_Result bed = Cli({"bed", std::string("etudes/") + c.file});
    EXPECT_EQ(bed.status, 1);
    EXPECT_NE(bed.err.find(Expected(c, line)), std::string::npos) << bed.err;
    EXPECT_TRUE(bed.out.empty());
    // Compared byte for byte after both runs, so a study that was only reformatted on saving would
    // fail as well.
    EXPECT_EQ(Read_Bytes(runtime_.Study(c.file)), study);
    // Only the last character of the name is replaced: PRIX.D becomes PRIX.LIT.
    const std::string results =
        std::string(c.file).replace(std::string(c.file).size() - 1, 1, "LIT");
    EXPECT_FALSE(Exists(results));

    const Process_Result lp = Cli({"lp", std::string("etudes/") + c.file, "etudes/lit.lp"});
    EXPECT_EQ(lp.status, 1);
    EXPECT_NE(lp.err.find(Expected(c, line)), std::string::npos) << lp.err;
    EXPECT_FALSE(Exists("lit.lp"));
  }
}

TEST_F(Cli_Check, EveryErrorIsListed) {
  int first = 0, second = 0;
  // The first line number stays right after the second edit, because neither replacement adds or
  // removes a newline.
  const std::string study = Edited(Edited(kErrors[0], first), kErrors[1], second);
  Write_Bytes(runtime_.Study("DEUX.D"), study);
  const Process_Result r = Cli({"pivot", "etudes/DEUX.D"});
  EXPECT_EQ(r.status, 1);
  for (const auto& [c, line] : {std::pair{kErrors[0], first}, std::pair{kErrors[1], second}}) {
    // The table entry names its own file, while the message must name the study actually checked,
    // so a copy is renamed before the message is built.
    Broken_Case named = c;
    named.file = "DEUX.D";
    EXPECT_NE(r.err.find(Expected(named, line)), std::string::npos) << r.err;
  }
  EXPECT_FALSE(Exists("DEUX.PIV"));
}

TEST_F(Cli_Check, WarningsArePrintedAndTheComputationGoesOn) {
  for (const Broken_Case& c : kWarnings) {
    SCOPED_TRACE(c.file);
    int line = 0;
    Write_Bytes(runtime_.Study(c.file), Edited(c, line));
    const Process_Result check = Cli({"check", std::string("etudes/") + c.file});
    EXPECT_EQ(check.status, 0);
    // Equality rather than a search: the warning must be the only thing printed on standard error.
    EXPECT_EQ(check.err, Expected(c, line) + "\n");
    EXPECT_NE(check.out.find("aucune erreur, 1 avertissement"), std::string::npos) << check.out;
  }
  const Broken_Case& hot = kWarnings[0];
  // The study was written by the loop above, whose first entry is CHAUD.D. Even with --quiet the
  // warning must still be printed.
  const Process_Result bed = Cli({"bed", "etudes/CHAUD.D", "--quiet"});
  EXPECT_NE(bed.err.find(hot.finding), std::string::npos) << bed.err;
  EXPECT_EQ(bed.status, 0) << bed.err;
  EXPECT_TRUE(Exists("CHAUD.LIT"));
}

TEST_F(Cli_Check, TheExamplesAreClean) {
  for (const char* example : {"GRISE_VF.D", "GS_VC_O2.D", "OLIGOS.D"}) {
    const Process_Result r = Cli({"check", std::string("etudes/") + example});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    // The summary goes to standard output even when there is nothing to report, and it is the
    // whole of that output.
    EXPECT_EQ(r.out, std::string("etudes/") + example + " : aucune erreur, aucun avertissement\n");
  }
}

}  // namespace
}  // namespace meltora::testing
