/*
 * Runs Loaded_Bases::Ouvre_Bases on a temporary folder and checks three results: the messages
 * shown, the files left on disk and the state of the loaded bases. When both text files are
 * present, an opening compiles them into THERMO.D, keeps the former one as THERMO.Bak and deletes
 * the texts; then it loads the bases and the data template. The fixture writes everything except
 * the thermochemical data, so a test calls Place_Sources or Compile_First before it expects a
 * complete opening. Messages and command states are recorded by the scripted UI, whose message
 * list must be cleared between openings that are checked separately.
 */
#include <gtest/gtest.h>

#include "../materials/mat_fixture.h"
#include "foundation/obj_file.h"
#include "foundation/obj_list.h"
#include "foundation/values.h"
#include "foundation/vectors.h"
#include "platform/config_data.h"
#include "platform/file_services.h"
#include "support/scripted_ui.h"
#include "text/line_list.h"
#include "text/name_list.h"
#include "thermo/compile_thermo.h"
#include "thermo/loaded_bases.h"
#include "thermo_fixture.h"

namespace meltora {
namespace {

using namespace meltora::testing;

// Caption of the read and write failures; the message about new data has its own caption,
// "Compilation Thermo.d".
const char* const kCaption = "Erreur / Ouvre_Bases";

class OuvreBases : public ::testing::Test {
 protected:
  void SetUp() override {
    // The bases directory ends with a backslash: both separators work.
    config.Base_Dir = dir.Text().substr(0, dir.Text().size() - 1) + "\\";
    config.Scrap_File = "FERRAIL.BIN";
    config.Pig_File = "FONTES.BIN";
    config.Addition_File = "ADDIT.BIN";
    config.Thermo_File = "THERMO.D";
    config.Data_Template = "CANEVAS.DAT";
    // No THERMO.D is written here: until a test compiles the text files, the thermochemical data
    // cannot be loaded.
    Write_Base(File("FERRAIL.BIN"), Scrap_Text());
    Write_Base(File("FONTES.BIN"), Pig_Text());
    Write_Base(File("ADDIT.BIN"), Addition_Text());
    Write_Text(File("CANEVAS.DAT"), {"$_DATA", "ligne 2", "ligne 3"});
  }

  std::string File(const std::string& name) const { return dir.File(name); }

  void Place_Sources(const Lines& thermo = Thermo_Lines(), const Lines& gas = Gas_Lines()) {
    Write_Lines(File("THERMO.txt"), thermo);
    Write_Lines(File("GAZ.txt"), gas);
  }

  // Compiles the fixture once, then forgets the messages it gave.
  void Compile_First() {
    // Leaves a valid THERMO.D, no text files and no THERMO.Bak. The later openings of the test use
    // the same Loaded_Bases object, so they also show what happens to bases that were already
    // loaded.
    Place_Sources();
    bases.Ouvre_Bases(config, true);
    ASSERT_TRUE(bases.Bases_Ok());
    ui.messages.clear();
  }

  // Gives caption and text in the order shown, and checks in passing that each message offered
  // just an Ok button.
  std::vector<std::pair<std::string, std::string>> Shown() const {
    std::vector<std::pair<std::string, std::string>> shown;
    for (const Shown_Message& m : ui.messages) {
      EXPECT_EQ(m.buttons, Msg_Buttons::Ok);
      shown.emplace_back(m.caption, m.text);
    }
    return shown;
  }

  void Expect_Commands(bool enabled) {
    // The whole map is compared, so the test also fails if one of the three commands was not set
    // or if another command was touched.
    EXPECT_EQ(ui.commands, (std::map<int, bool>{{201, enabled}, {202, enabled}, {203, enabled}}));
  }

  Temp_Dir dir;
  Config_Data config;
  // Must be declared before scope, which is built on it. Destruction runs in reverse, so bases
  // goes first, while scope and ui still exist.
  Scripted_UI ui;
  Scoped_UI scope{ui};
  Loaded_Bases bases{Standard_Factory()};
};

TEST_F(OuvreBases, TheFirstOpeningCompilesTheTextFilesAndLoadsEverything) {
  Place_Sources();
  bases.Ouvre_Bases(config, true);
  EXPECT_EQ(
      Shown(),
      (std::vector<std::pair<std::string, std::string>>{
          {"Compilation Thermo.d", Ansi("Nouvelles données thermochimiques prises en compte")}}));
  EXPECT_TRUE(File_Readable(File("THERMO.D")));
  // There was no earlier THERMO.D to keep, so no backup appears.
  EXPECT_FALSE(Path_Exists(File("THERMO.Bak")));
  EXPECT_FALSE(Path_Exists(File("THERMO.txt")));
  EXPECT_FALSE(Path_Exists(File("GAZ.txt")));
  EXPECT_TRUE(bases.Bases_Ok());
  Expect_Commands(true);
  ASSERT_NE(bases.Names(Base_Kind::Scrap), nullptr);
  EXPECT_EQ(bases.Names(Base_Kind::Scrap)->Get(3), "Riblons");
  EXPECT_EQ(bases.Base(Base_Kind::Pig)->Count(), 3);
  EXPECT_EQ(bases.Names(Base_Kind::Addition)->Get(1), "Coke de fonderie");
  ASSERT_TRUE(bases.Thermo().Bound());
  EXPECT_EQ(bases.Thermo().Elt_Count(), kFixtureElements);
  ASSERT_NE(bases.Data_Template(), nullptr);
  EXPECT_EQ(bases.Data_Template()->GetCount(), 3);
  // The template is left standing on its first line, ready to be read from the top.
  EXPECT_EQ(bases.Data_Template()->Current_Text(), "$_DATA");
}

TEST_F(OuvreBases, WithoutDataMenusTheCommandsStayGrayed) {
  Compile_First();
  // The second argument decides whether the commands may be enabled: with false they stay off
  // although all the bases are loaded.
  bases.Ouvre_Bases(config, false);
  EXPECT_TRUE(bases.Bases_Ok());
  EXPECT_TRUE(ui.messages.empty());
  Expect_Commands(false);
}

TEST_F(OuvreBases, CompilingTwiceKeepsTheFirstDataInTheBackup) {
  Compile_First();
  const std::string first = Read_Bytes(File("THERMO.D"));
  // Changes one row only, so that the new data can be told from the old: the molar mass of Fe goes
  // from 55.847 to 56.
  Place_Sources(Replaced(Thermo_Lines(), "Masse molaire corps pur",
                         "Masse molaire corps pur 56 12 28 55 16 1 61"));
  bases.Ouvre_Bases(config, true);
  EXPECT_EQ(ui.messages.size(), 1u);
  // The backup must be the former file byte for byte, not a second copy of the new one.
  EXPECT_EQ(Read_Bytes(File("THERMO.Bak")), first);
  EXPECT_NE(Read_Bytes(File("THERMO.D")), first);
  EXPECT_EQ(bases.Thermo().Elt_Molar_Mass().Get(1), 56.0);
  EXPECT_FALSE(Path_Exists(File("THERMO.txt")));
  EXPECT_FALSE(Path_Exists(File("GAZ.txt")));
}

TEST_F(OuvreBases, ALoneTextFileIsDeletedWithoutAMessage) {
  Compile_First();
  const std::string compiled = Read_Bytes(File("THERMO.D"));
  // Compilation needs both files. The lines written are the gas lines in both rounds, since a lone
  // file is removed without giving an error about its contents. Each round deletes its file, so
  // the next one starts from the same folder.
  for (const char* lone : {"GAZ.txt", "THERMO.txt"}) {
    Write_Lines(File(lone), Gas_Lines());
    bases.Ouvre_Bases(config, true);
    EXPECT_FALSE(Path_Exists(File(lone))) << lone;
    EXPECT_TRUE(ui.messages.empty()) << lone;
    EXPECT_EQ(Read_Bytes(File("THERMO.D")), compiled) << lone;
    EXPECT_FALSE(Path_Exists(File("THERMO.Bak"))) << lone;
    EXPECT_TRUE(bases.Bases_Ok()) << lone;
  }
}

TEST_F(OuvreBases, AMissingPigIronBaseGivesOneMessageAndGraysTheCommands) {
  Compile_First();
  Delete_File(File("FONTES.BIN"));
  bases.Ouvre_Bases(config, true);
  EXPECT_EQ(Shown(), (std::vector<std::pair<std::string, std::string>>{
                         {kCaption, "Lecture fichier FONTES impossible"}}));
  EXPECT_FALSE(bases.Bases_Ok());
  Expect_Commands(false);
  // The pig iron base was loaded by Compile_First, so a null here shows that a failed opening
  // drops the old base instead of keeping it. The other bases are still loaded: one failure does
  // not stop the rest.
  EXPECT_EQ(bases.Base(Base_Kind::Pig), nullptr);
  EXPECT_NE(bases.Base(Base_Kind::Scrap), nullptr);
  EXPECT_NE(bases.Base(Base_Kind::Addition), nullptr);
  EXPECT_TRUE(bases.Thermo().Bound());
  EXPECT_NE(bases.Data_Template(), nullptr);
  // Once the file is back, the next opening succeeds.
  Write_Base(File("FONTES.BIN"), Pig_Text());
  ui.messages.clear();
  bases.Ouvre_Bases(config, true);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(bases.Bases_Ok());
  Expect_Commands(true);
}

TEST_F(OuvreBases, EachFileThatCannotBeReadGivesItsOwnMessageInLoadingOrder) {
  for (const char* name : {"FERRAIL.BIN", "FONTES.BIN", "ADDIT.BIN", "CANEVAS.DAT"}) {
    Delete_File(File(name));
  }
  // Four files were deleted but five messages follow: no sources were placed either, so THERMO.D
  // does not exist.
  bases.Ouvre_Bases(config, true);
  EXPECT_EQ(Shown(), (std::vector<std::pair<std::string, std::string>>{
                         {kCaption, "Lecture fichier FERRAILLES impossible"},
                         {kCaption, "Lecture fichier FONTES impossible"},
                         {kCaption, "Lecture fichier ADDITIONS impossible"},
                         {kCaption, Ansi("Lecture Fichier données THERMOPHYSIQUES impossible")},
                         {kCaption, Ansi("Lecture Fichier canevas de données")}}));
  EXPECT_FALSE(bases.Bases_Ok());
  EXPECT_FALSE(bases.Thermo().Bound());
  EXPECT_EQ(bases.Data_Template(), nullptr);
  Expect_Commands(false);
}

TEST_F(OuvreBases, ACorruptedOrForeignFileIsAReadFailure) {
  Compile_First();
  const std::string thermo = Read_Bytes(File("THERMO.D"));
  const std::string scrap = Read_Bytes(File("FERRAIL.BIN"));
  Line_List strings(&Standard_Factory());
  Add_Line(strings, "une ligne");
  Add_Line(strings, "une autre");
  struct Case {
    const char* file;
    std::string bytes;
    const char* message;
  };
  const std::string thermo_message = Ansi("Lecture Fichier données THERMOPHYSIQUES impossible");
  // A cut file fails its checksum, and the message says how to make it again.
  const std::string thermo_damaged =
      thermo_message + Ansi(
                           " : fichier endommagé. Placez THERMO.txt et GAZ.txt dans le dossier "
                           "des bases : le prochain démarrage le refait.");
  const std::string scrap_damaged =
      Ansi("Lecture fichier FERRAILLES impossible : fichier endommagé.");
  // Two failures are told apart. A file that is cut short or empty is reported as damaged; an
  // intact file of the wrong kind, such as the scrap base under the name THERMO.D, gets the plain
  // message. The pointers stay valid because the strings above outlive the array.
  const Case cases[] = {
      {"THERMO.D", thermo.substr(0, thermo.size() / 2), thermo_damaged.c_str()},
      {"THERMO.D", thermo.substr(0, thermo.size() - 1), thermo_damaged.c_str()},
      {"THERMO.D", scrap, thermo_message.c_str()},
      {"THERMO.D", "", thermo_damaged.c_str()},
      {"FERRAIL.BIN", thermo, "Lecture fichier FERRAILLES impossible"},
      {"FERRAIL.BIN", scrap.substr(0, scrap.size() - 8), scrap_damaged.c_str()},
  };
  for (const Case& c : cases) {
    Write_Bytes(File(c.file), c.bytes);
    ui.messages.clear();
    bases.Ouvre_Bases(config, true);
    EXPECT_EQ(Shown(), (std::vector<std::pair<std::string, std::string>>{{kCaption, c.message}}))
        << c.file << " " << c.bytes.size();
    EXPECT_FALSE(bases.Bases_Ok());
    // Both files are put back after each case, so the next one has a single fault and gives a
    // single message.
    Write_Bytes(File("THERMO.D"), thermo);
    Write_Bytes(File("FERRAIL.BIN"), scrap);
  }
  // A stored list that is not a thermochemical database.
  ASSERT_EQ(strings.SaveToFile(File("THERMO.D"), true, true), 0);
  ui.messages.clear();
  bases.Ouvre_Bases(config, true);
  EXPECT_EQ(Shown(),
            (std::vector<std::pair<std::string, std::string>>{{kCaption, thermo_message}}));
  EXPECT_FALSE(bases.Thermo().Bound());
}

TEST_F(OuvreBases, AnErrorInTheTextFilesEndsTheProgramAndChangesNoFile) {
  Compile_First();
  Place_Sources();
  bases.Ouvre_Bases(config, true);  // now THERMO.Bak exists too
  // Both files are present, so compilation starts, but the gas file has lost its PCS line.
  Place_Sources(Thermo_Lines(), Without(Gas_Lines(), "PCS"));
  const std::vector<std::string> names = {"THERMO.txt", "GAZ.txt", "THERMO.D", "THERMO.Bak"};
  std::vector<std::string> before;
  for (const auto& name : names) before.push_back(Read_Bytes(File(name)));
  // The end of the program reaches the test as a Fatal_Exit exception, which leaves the folder
  // open to inspection afterwards.
  EXPECT_THROW(bases.Ouvre_Bases(config, true), Fatal_Exit);
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Sources, compiled file and backup are all compared, because a compilation that replaced
    // files before finding the error would change at least one of them.
    EXPECT_EQ(Read_Bytes(File(names[i])), before[i]) << names[i];
  }
}

TEST_F(OuvreBases, ACompiledFileThatCannotBeWrittenKeepsTheTextFiles) {
  Compile_First();
  const std::string compiled = Read_Bytes(File("THERMO.D"));
  Place_Sources();
  Obj_File::Shared().Fail_Writes_After(0);
  bases.Ouvre_Bases(config, true);
  // The write failure is set on the shared Obj_File, so it must be cleared here or it would reach
  // the writes of later tests.
  Obj_File::Shared().Clear_Write_Failure();
  EXPECT_EQ(Shown(), (std::vector<std::pair<std::string, std::string>>{
                         {kCaption, Ansi("Ecriture fichier données THERMOPHYSIQUES impossible")}}));
  EXPECT_TRUE(File_Readable(File("THERMO.txt")));
  EXPECT_TRUE(File_Readable(File("GAZ.txt")));
  // The failed write must cost nothing: the old THERMO.D is intact, has not been moved to
  // THERMO.Bak, and the texts remain for another try.
  EXPECT_EQ(Read_Bytes(File("THERMO.D")), compiled);
  EXPECT_FALSE(Path_Exists(File("THERMO.Bak")));
  // The data in place are still loaded.
  EXPECT_TRUE(bases.Bases_Ok());
}

TEST_F(OuvreBases, AMissingDataTemplateGraysTheCommands) {
  Compile_First();
  Delete_File(File("CANEVAS.DAT"));
  bases.Ouvre_Bases(config, true);
  EXPECT_EQ(Shown(), (std::vector<std::pair<std::string, std::string>>{
                         {kCaption, Ansi("Lecture Fichier canevas de données")}}));
  // The template counts like a base: without it the opening is not complete, even though the bases
  // themselves can be read.
  EXPECT_FALSE(bases.Bases_Ok());
  Expect_Commands(false);
}

}  // namespace
}  // namespace meltora
