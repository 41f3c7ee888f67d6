// The material workbook: made from the exported files, converted back to them, and refreshed
// into the bases and the open study after an edit.
#include "shell/workbook_refresh.h"

#include <sys/stat.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "foundation/vectors.h"
#include "materials/mat_base.h"
#include "platform/encoding.h"
#include "platform/file_services.h"
#include "platform/paths.h"
#include "platform/program_launch.h"
#include "project/project_model.h"
#include "shell/main_win.h"
#include "shell/spreadsheet.h"
#include "shell/standard_factory.h"
#include "support/run_process.h"
#include "support/runtime_dir.h"
#include "support/scripted_ui.h"
#include "text/name_list.h"
#include "text/words.h"

namespace meltora::testing {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Each name serves both as a sheet of the workbook and as the stem of the .TXT and .BAS files.
constexpr const char* kBases[] = {"FERRAILLES", "FONTES", "ADDITIONS"};

// Sets a file's time relative to now, so the tests order files by age without waiting: 10 puts it
// ten seconds ahead of a file just written, -3600 an hour behind.
void Age(const std::string& ansi_path, int seconds) {
  fs::last_write_time(Native_Path(ansi_path),
                      fs::file_time_type::clock::now() + std::chrono::seconds(seconds));
}

// The span of a material's row in the workbook's XML, its line end included.
std::pair<std::size_t, std::size_t> Row_Of(const std::string& xml, const std::string& utf8_name) {
  // The name cell is found first, then the row start by searching backwards and the row end by
  // searching forwards. The search takes the first cell with exactly this text, whatever its
  // sheet. The offsets hold only until the XML is next changed.
  const std::size_t name = xml.find("<text:p>" + utf8_name + "</text:p>");
  EXPECT_NE(name, std::string::npos) << utf8_name;
  const std::size_t begin = xml.rfind("   <table:table-row>", name);
  const std::string end_tag = "</table:table-row>\n";
  return {begin, xml.find(end_tag, name) + end_tag.size()};
}

// Cell k (1: the name) of a material's row replaced.
void Set_Cell(std::string& xml, const std::string& utf8_name, int k, const std::string& cell) {
  const auto [row, row_end] = Row_Of(xml, utf8_name);
  std::size_t start = row;
  // Each turn moves to the next cell, starting one character further so as not to find the same
  // one again. With k = 1 it stops on the name, with k = 2 on the first value.
  for (int i = 0; i < k; ++i) start = xml.find("<table:table-cell", start + 1);
  const std::string end_tag = "</table:table-cell>";
  const std::size_t end = xml.find(end_tag, start) + end_tag.size();
  // A k beyond the last cell would run on into a following row; this stops before anything is
  // replaced there.
  ASSERT_LT(end, row_end);
  xml.replace(start, end - start, cell);
}

// The value is written twice, as the typed attribute and as the displayed text, so the two cannot
// disagree.
std::string Number_Cell(const std::string& value) {
  return "<table:table-cell office:value-type=\"float\" office:value=\"" + value + "\"><text:p>" +
         value + "</text:p></table:table-cell>";
}

// Puts text where a number is expected. The text goes into the XML unescaped, so it must not
// contain < or &.
std::string Text_Cell(const std::string& utf8) {
  return "<table:table-cell office:value-type=\"string\"><text:p>" + utf8 +
         "</text:p></table:table-cell>";
}

// The quantity (kg/tfl) of a material in a bed report; -1 when it is not in the bed.
double Bed_Quantity(const Line_List& bed, const std::string& ansi_name) {
  for (std::int32_t n = 1; n <= bed.GetCount(); ++n) {
    const std::string& line = bed.Line_Text(n);
    if (line.find(ansi_name) == std::string::npos) continue;
    // The quantity is located from the end of the line, because material names contain a varying
    // number of blanks.
    const int words = Word_Count(line, " ");
    return std::stod(Word(line, " ", words - 1));
  }
  return -1;
}

// A fake program in the runtime folder (native path).
std::string Fake_Program(const Runtime_Dir& runtime, const std::string& name,
                         const std::string& body) {
  // The script is written under the program's own path encoding, while chmod and the caller need
  // the native one. Mode 0755 lets it be started directly, like a real converter.
  const std::string path = runtime.Base(name);
  Write_Bytes(path, "#!/bin/sh\n" + body);
  chmod(Native_Path(path).c_str(), 0755);
  return Native_Path(path);
}

class Workbook_Test : public ::testing::Test {
 protected:
  Workbook_Test() : scoped_(ui_) {
    // Copied after the bases were compiled: newer than all of them.
    Write_Bytes(Workbook(), Read_Bytes(Source_File("data/MATIERES.fods")));
    Age(Workbook(), 10);
  }
  std::string Workbook() const { return runtime_.Base("MATIERES.fods"); }
  std::unique_ptr<Main_Win> Start() {
    auto win = std::make_unique<Main_Win>(Standard_Factory(), runtime_.Absolute_Config());
    ui_.messages.clear();
    ui_.commands.clear();
    return win;
  }
  void Edit_Workbook(const std::function<void(std::string&)>& edit) {
    std::string xml = Read_Bytes(Workbook());
    edit(xml);
    Write_Bytes(Workbook(), xml);
    // The time is set after the write, which would otherwise reset it. Twenty seconds ahead is
    // later than the ten given by the constructor and than bases compiled meanwhile, so the edit
    // counts as new.
    Age(Workbook(), 20);
  }

  Runtime_Dir runtime_;
  Scripted_UI ui_;
  Scoped_UI scoped_;
};

// The tests that run LibreOffice.
class Workbook_Soffice : public Workbook_Test {
 protected:
  // A skip in SetUp keeps the test body from running at all, so every test of this fixture can
  // rely on the converter being there.
  void SetUp() override {
    if (!Is_Executable("soffice")) {
      GTEST_SKIP() << "soffice (LibreOffice) n'est pas installé : test du classeur sauté ; "
                      "scripts/deps.sh libreoffice-calc-nogui l'installe";
    }
  }
};

TEST(Workbook_Source, IsMadeFromTheExportedFiles) {
  Temp_Dir dir;
  const auto made = Run_Process({MELTORA_MAKE_WORKBOOK_PATH, Native_Path(Source_File("data")),
                                 Native_Path(dir.File("M.fods"))},
                                dir.Native());
  ASSERT_EQ(made.status, 0) << made.err;
  // Compared inside EXPECT_TRUE so that a difference prints the instruction below and not two
  // whole workbooks.
  EXPECT_TRUE(Read_Bytes(dir.File("M.fods")) == Read_Bytes(Source_File("data/MATIERES.fods")))
      << "data/MATIERES.fods is not the one made from data/*.TXT: run meltora-make-workbook data "
         "data/MATIERES.fods";
}

TEST_F(Workbook_Soffice, ConvertsToTheExportedFilesByteForByte) {
  // The temporary window lives until the end of this full expression, so its configuration stays
  // valid while the sheets are listed and exported.
  const Workbook_Export result =
      Export_Workbook(Sheet_Converter{}, Workbook(), Workbook_Sheets(Start()->Config()));
  ASSERT_TRUE(result.converted) << result.run.output;
  std::cout << "conversion du classeur : " << result.run.elapsed.count() << " ms\n";
  for (const char* base : kBases) {
    const std::string name = std::string(base) + ".TXT";
    EXPECT_TRUE(Read_Bytes(runtime_.Base(name)) == Read_Bytes(Source_File("data/" + name))) << name;
  }
}

TEST_F(Workbook_Soffice, AnEditReachesTheBasesTheStudyAndTheBed) {
  auto win = Start();
  ASSERT_TRUE(win->Open_Study(runtime_.Study("GRISE_VF.D")));
  ASSERT_EQ(win->Cmd_Optimal_Bed(), Command_End::Done);
  const double ferro_silicon = Bed_Quantity(*win->Bed_Text(), "Ferro-silicium 75");
  // The last check of this test asks for a drop of more than 1 kg/tfl, which needs a bed that
  // starts above that. It also rules out the -1 of a material not found.
  ASSERT_GT(ferro_silicon, 1.0);

  Edit_Workbook([](std::string& xml) {
    // More silicon in the pig iron that the bed uses (iron the balance): less ferro-silicon.
    Set_Cell(xml, "Bocages mécaniques", 2, Number_Cell("91.170"));
    // Cell 4 is the third value, as cell 1 is the name; it is read back below with Get(3).
    Set_Cell(xml, "Bocages mécaniques", 4, Number_Cell("3.100"));
    // A new scrap, made from a copy of the row of another.
    const auto [row, end] = Row_Of(xml, "E3 lourde");
    std::string added = xml.substr(row, end - row);
    added.replace(added.find("E3 lourde"), 9, "E5 essai");
    // Inserting moves everything behind it, so the span of the next row is looked up only
    // afterwards.
    xml.insert(end, added);
    // A scrap the study selects, gone.
    const auto [gone, gone_end] = Row_Of(xml, "E40 broyée");
    xml.erase(gone, gone_end - gone);
  });
  win->Cmd_Spreadsheet();
  // Whatever opening the spreadsheet said is dropped, so the two messages counted below come from
  // the computation alone.
  ui_.messages.clear();
  ui_.answers = {Msg_Answer::Yes};
  ASSERT_EQ(win->Cmd_Optimal_Bed(), Command_End::Done);

  // The question before computing, then the study brought in line with the bases.
  ASSERT_EQ(ui_.messages.size(), 2u);
  EXPECT_EQ(ui_.messages[0].text, "Voulez-vous prendre en compte les changements ?");
  const std::string gone = Ansi(
      "Les bases ne contiennent plus ces matières : elles sont "
      "retirées de l'étude.\n  E40 broyée : prix 390.0 EUR/t");
  // Only the beginning is compared; the text goes on with the other limits of the dropped
  // material.
  EXPECT_EQ(ui_.messages[1].text.substr(0, gone.size()), gone);
  const Name_List& scrap = *win->Bases().Names(Base_Kind::Scrap);
  // Positions in a name list start at 1, and 0 means not found.
  EXPECT_EQ(scrap.Find_Name(Ansi("E40 broyée"), true), 0);
  const int e5 = scrap.Find_Name("E5 essai", true);
  ASSERT_GT(e5, 0);
  // The new scrap was copied from the row of E3 lourde, so it has the same third value, 0.2.
  EXPECT_DOUBLE_EQ(win->Bases().Base(Base_Kind::Scrap)->Values(e5).Get(3), 0.2);
  const Mat_Base& pig = *win->Bases().Base(Base_Kind::Pig);
  EXPECT_DOUBLE_EQ(pig.Values(pig.Names().Find_Name(Ansi("Bocages mécaniques"), true)).Get(3), 3.1);
  EXPECT_EQ(win->Project_Data()->Sel_Names().Find_Name(Ansi("E40 broyée"), true), 0);
  EXPECT_TRUE(win->Mat_Files_Current);
  // Taking in an exported file deletes it, so its absence shows that the base was compiled from
  // it.
  for (const char* base : kBases) {
    EXPECT_FALSE(Path_Exists(runtime_.Base(std::string(base) + ".TXT"))) << "taken in: " << base;
  }
  EXPECT_LT(Bed_Quantity(*win->Bed_Text(), "Ferro-silicium 75"), ferro_silicon - 1.0);
}

TEST_F(Workbook_Soffice, TextInANumberCellKeepsThatBaseAndNamesItsCell) {
  auto win = Start();
  // This first refresh compiles the bases from the unedited workbook, so the bytes read next are
  // the contents that the refused sheet must keep.
  win->Cmd_Refresh();  // the workbook as shipped: every base compiled from it
  ASSERT_TRUE(ui_.messages.empty()) << ui_.messages[0].text;
  const std::string scrap = Read_Bytes(runtime_.Base("FERRAILLES.BAS"));
  Edit_Workbook([](std::string& xml) {
    // The text begins like a number, which must not be enough: the whole cell has to be one. Cell
    // 3 is the column C of the message.
    Set_Cell(xml, "E8 chutes neuves", 3, Text_Cell("0,06 env."));
    // A valid edit on another sheet, to show that one refused sheet does not hold back the rest.
    Set_Cell(xml, "Calcaire", 2, Number_Cell("0.2"));
  });
  ui_.messages.clear();
  win->Cmd_Refresh();
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].caption, "Erreur");
  EXPECT_EQ(ui_.messages[0].text,
            Ansi("Classeur MATIERES.fods, feuille FERRAILLES, ligne 4, colonne C : « 0,06 env. » "
                 "n'est pas un nombre.\nLa base FERRAILLES garde son contenu précédent."));
  EXPECT_EQ(Read_Bytes(runtime_.Base("FERRAILLES.BAS")), scrap);
  // The other sheets came in.
  const Mat_Base& additions = *win->Bases().Base(Base_Kind::Addition);
  EXPECT_DOUBLE_EQ(additions.Values(additions.Names().Find_Name("Calcaire", true)).Get(1), 0.2);
  // The workbook's change is still pending.
  EXPECT_FALSE(win->Mat_Files_Current);
  EXPECT_TRUE(ui_.commands[cmd::kRefresh]);
}

TEST_F(Workbook_Soffice, AnOpenWorkbookIsAskedAboutFirst) {
  // LibreOffice marks an open document with a lock file of this name beside it, so writing one is
  // enough to make the workbook look open.
  Write_Bytes(runtime_.Base(".~lock.MATIERES.fods#"), "1,moi,poste,01.01.2026 08:00,\n");
  auto win = Start();
  ui_.answers = {Msg_Answer::Cancel};
  win->Cmd_Refresh();
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].text,
            Ansi("Le classeur est ouvert dans le tableur : enregistrez-le avant de rafraîchir."));
  EXPECT_EQ(ui_.messages[0].buttons, Msg_Buttons::Yes_No_Cancel);
  EXPECT_FALSE(Path_Exists(runtime_.Base("FERRAILLES.TXT")));
  // count is used here because operator[] would add the missing entry. Start emptied the commands,
  // so an entry can only come from the refresh.
  EXPECT_EQ(ui_.commands.count(201), 0u) << "nothing refreshed";
  // Yes: the saved workbook is converted.
  ui_.answers = {Msg_Answer::Yes};
  win->Cmd_Refresh();
  // The messages were not cleared: the second is the same question asked again, and a successful
  // refresh adds none.
  EXPECT_EQ(ui_.messages.size(), 2u);
  EXPECT_EQ(ui_.commands.count(201), 1u) << "the bases were reopened";
  EXPECT_TRUE(win->Mat_Files_Current);
}

TEST_F(Workbook_Soffice, CommandLineExportsAndRefreshes) {
  const std::string config = Native_Path(runtime_.Absolute_Config());
  // Read before the command runs, to show afterwards that exporting leaves the compiled base
  // alone.
  const std::string pig = Read_Bytes(runtime_.Base("FONTES.BAS"));
  const auto exported =
      Run_Process({MELTORA_CLI_PATH, "--config", config, "export-bases"}, runtime_.Native());
  EXPECT_EQ(exported.status, 0) << exported.err;
  // Written for checking, not compiled: the start-up did not take the newer workbook in.
  EXPECT_TRUE(Read_Bytes(runtime_.Base("FONTES.TXT")) ==
              Read_Bytes(Source_File("data/FONTES.TXT")));
  EXPECT_EQ(Read_Bytes(runtime_.Base("FONTES.BAS")), pig);
  // Files left here could be compiled by the refresh themselves; without them the workbook is its
  // only source.
  for (const char* base : kBases) Delete_File(runtime_.Base(std::string(base) + ".TXT"));

  Edit_Workbook([](std::string& xml) { Set_Cell(xml, "Dolomie", 3, Text_Cell("?")); });
  const auto refreshed =
      Run_Process({MELTORA_CLI_PATH, "--config", config, "refresh"}, runtime_.Native());
  // One refused sheet is enough for the command to end with status 1, and the cell is named on the
  // error output.
  EXPECT_EQ(refreshed.status, 1);
  EXPECT_NE(refreshed.err.find("feuille ADDITIONS, ligne 10, colonne C"), std::string::npos)
      << refreshed.err;
}

// Without LibreOffice, or with one that hangs.
TEST_F(Workbook_Test, AConverterThatFailsIsSaidAndChangesNothing) {
  struct Case {
    std::string program;
    std::string message;
  };
  // Sleeps far longer than the 1 s allowed below, so only the time limit can end the wait.
  const std::string hanging = Fake_Program(runtime_, "soffice-bloque", "sleep 30\n");
  // echo ends with status 0 and no file is written, so the failure has to be seen from the missing
  // output and not from the status.
  const std::string unloadable =
      Fake_Program(runtime_, "soffice-muet", "echo 'Error: source file could not be loaded'\n");
  const std::vector<Case> cases = {
      {"soffice-absent",
       "Le classeur MATIERES.fods ne peut pas être converti : le programme « soffice-absent » est "
       "introuvable.\nInstallez LibreOffice Calc : apt-get install libreoffice-calc"},
      {hanging, "La conversion du classeur MATIERES.fods par « " + hanging +
                    " » n'a pas fini en 1 s : elle est abandonnée et les bases gardent leur "
                    "contenu."},
      // What it does when it cannot load the file: it says so, ends well, and writes nothing.
      {unloadable, "« " + unloadable +
                       " » n'a pas converti le classeur MATIERES.fods : les bases gardent leur "
                       "contenu.\nError: source file could not be loaded"}};
  const std::string scrap = Read_Bytes(runtime_.Base("FERRAILLES.BAS"));
  for (const Case& c : cases) {
    // Each case has a new window over the same files. As no case compiles anything, the workbook
    // stays newer than the bases and the next case tries to convert it again.
    auto win = Start();
    win->Workbook_Converter = {c.program, 1s};
    win->Cmd_Refresh();
    ASSERT_EQ(ui_.messages.size(), 1u) << c.program;
    EXPECT_EQ(ui_.messages[0].text, Ansi(c.message));
    EXPECT_FALSE(win->Mat_Files_Current);
    EXPECT_EQ(Read_Bytes(runtime_.Base("FERRAILLES.BAS")), scrap);
  }
}

// A converter that writes one sheet's CSV, given as a file.
std::string Fake_Converter(const Runtime_Dir& runtime, const std::string& sheet,
                           const std::string& utf8_csv) {
  const std::string csv = runtime.Base(sheet + ".csv");
  Write_Bytes(csv, utf8_csv);
  // Stands in for the converter: it walks through its arguments, keeps the one after --outdir, and
  // copies the prepared CSV there under the workbook's name and the sheet's. The other sheets are
  // never written, so they count as missing.
  return Fake_Program(runtime, "soffice-" + sheet,
                      "while [ $# -gt 0 ]; do [ \"$1\" = --outdir ] && out=$2; shift; done\n"
                      "mkdir -p \"$out\" && cp '" +
                          Native_Path(csv) + "' \"$out/MATIERES-" + sheet + ".csv\"\n");
}

TEST_F(Workbook_Test, AMissingSheetIsNamedAndTheOthersComeIn) {
  auto win = Start();
  win->Workbook_Converter.program =
      Fake_Converter(runtime_, "FERRAILLES", "Matière;Fe;C;Si;O\nE3 lourde;99.2;0.2;0.3;0.3\n");
  win->Cmd_Refresh();
  // One message for each missing sheet, in the order of the sheets; the sheet that was found adds
  // none.
  ASSERT_EQ(ui_.messages.size(), 2u);
  EXPECT_EQ(ui_.messages[0].text, Ansi("Classeur MATIERES.fods : la feuille FONTES manque.\nLa "
                                       "base FONTES garde son contenu précédent."));
  EXPECT_EQ(ui_.messages[1].text, Ansi("Classeur MATIERES.fods : la feuille ADDITIONS manque.\n"
                                       "La base ADDITIONS garde son contenu précédent."));
  const Mat_Base& scrap = *win->Bases().Base(Base_Kind::Scrap);
  // The sheet replaces the whole base and is not merged into it: one row in the CSV leaves one
  // scrap.
  ASSERT_EQ(scrap.Count(), 1);
  EXPECT_EQ(scrap.Values(1).Elements(), (std::vector<double>{99.2, 0.2, 0.3, 0.3}));
  EXPECT_EQ(win->Bases().Base(Base_Kind::Pig)->Count(), 6);
}

TEST_F(Workbook_Test, ATableTooWideForTheExportedFileIsRefused) {
  std::string header = "M;Fe;C;Si", row = "A;1;2;3";
  // Header and row grow together, so their column counts agree and the width is the only fault.
  // The 3 + 30 value columns make the line of 289 characters that the message gives, above the
  // limit of 255.
  for (int k = 1; k <= 30; ++k) {
    header += ";X" + std::to_string(k);
    row += ";0";
  }
  Sheet_Converter converter{Fake_Converter(runtime_, "FONTES", header + "\n" + row + "\n")};
  const std::vector<Workbook_Sheet> sheets = {{"FONTES", runtime_.Base("FONTES.TXT")}};
  const Workbook_Export result = Export_Workbook(converter, Workbook(), sheets);
  // The conversion as a whole succeeds; the fault belongs to the sheet, whose own state carries
  // it.
  ASSERT_TRUE(result.converted) << result.run.output;
  EXPECT_EQ(result.sheets[0].state, Sheet_State::Wrong);
  EXPECT_EQ(
      Sheet_Failure_Text(result.sheets[0], Workbook(), sheets[0]),
      Ansi("Classeur MATIERES.fods, feuille FONTES, ligne 1 : le tableau est trop large pour "
           "le fichier exporté : 289 caractères par ligne, 255 au plus.\nLa base FONTES garde "
           "son contenu précédent."));
  EXPECT_FALSE(Path_Exists(runtime_.Base("FONTES.TXT")));
}

TEST_F(Workbook_Test, AWorkbookNotNewerIsNotConverted) {
  // The fake converter adds a line to this file at each call, so the file exists only if it was
  // started.
  const std::string calls = runtime_.Base("appels");
  const std::string fake =
      Fake_Program(runtime_, "soffice-espion", "echo appel >> '" + Native_Path(calls) + "'\n");
  // Older than every compiled base; then newer than them but older than an exported file.
  Age(Workbook(), -3600);
  auto win = Start();
  win->Workbook_Converter.program = fake;
  win->Cmd_Refresh();
  Write_Bytes(runtime_.Base("FONTES.TXT"), Read_Bytes(Source_File("data/FONTES.TXT")));
  // In seconds from now, these two bases are at 60, the workbook at 30 and FONTES.TXT at 40. The
  // workbook is thus newer than FONTES.BAS, but the exported text is newer still and is compiled
  // in its place.
  for (const char* compiled : {"FERRAILLES.BAS", "ADDITIONS.BAS"}) Age(runtime_.Base(compiled), 60);
  Age(Workbook(), 30);
  Age(runtime_.Base("FONTES.TXT"), 40);
  win->Cmd_Refresh();
  EXPECT_FALSE(Path_Exists(calls)) << "converted";
  EXPECT_TRUE(ui_.messages.empty());
  EXPECT_FALSE(Path_Exists(runtime_.Base("FONTES.TXT"))) << "the exported file was taken in";
}

TEST_F(Workbook_Test, ASpreadsheetThatCannotStartIsSaidWithItsCommand) {
  // Records the command like its base class's user would see it, then reports that the program did
  // not start.
  struct Failing_UI : Scripted_UI {
    bool Start_Outside_Program(const std::vector<std::string>& argv) override {
      started.push_back(argv);
      return false;
    }
  } ui;
  // Takes over from the fixture's interface until the end of the test. Start clears the messages
  // of the fixture's ui_ and not of this one, so the single message counted below also means that
  // the start-up said nothing.
  Scoped_UI scoped(ui);
  auto win = Start();
  win->Cmd_Spreadsheet();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].caption, Ansi("Accès base de données EXCEL"));
  EXPECT_EQ(ui.messages[0].text,
            Ansi("Le tableur n'a pas pu être lancé par la commande :\nlocalc.EXE " +
                 Native_Path(Workbook()) +
                 "\nInstallez LibreOffice Calc : apt-get install libreoffice-calc"));
}

}  // namespace
}  // namespace meltora::testing
