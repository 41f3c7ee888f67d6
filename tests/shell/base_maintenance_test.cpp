// The spreadsheet command, the refresh of the material files and the base-change question.
#include <sys/stat.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "platform/encoding.h"
#include "platform/file_services.h"
#include "platform/paths.h"
#include "project/project_model.h"
#include "shell/main_win.h"
#include "shell/spreadsheet.h"
#include "shell/standard_factory.h"
#include "support/runtime_dir.h"
#include "support/scripted_ui.h"
#include "text/name_list.h"

namespace meltora::testing {
namespace {

namespace fs = std::filesystem;

// Sets a file's modification time `seconds` from now.
void Age(const std::string& ansi_path, int seconds) {
  // The time is taken from the file clock itself, so it can be given to last_write_time without
  // conversion. A negative count puts the file in the past.
  const auto when = fs::file_time_type::clock::now() + std::chrono::seconds(seconds);
  fs::last_write_time(Native_Path(ansi_path), when);
}

TEST(Spreadsheet_Argv, ProgramAndWorkbookWithoutAShell) {
  Temp_Dir dir;
  Config_Data config;
  // The folder ends with a backslash while the expected workbook path is built with a slash: the
  // arguments must come out in native form.
  config.Base_Dir = dir.Text() + "bases\\";
  config.Excel_Workbook = "MATIERES.ods";
  const std::string workbook = Native_Path(dir.Path() + "bases/MATIERES.ods");

  // Only the name without ".EXE" is an executable: it is the one started.
  const std::string tool = dir.File("tableur");
  Write_Bytes(tool, "#!/bin/sh\n");
  // The execute permission matters as much as the file: the program searched for must be one that
  // can be started.
  chmod(Native_Path(tool).c_str(), 0755);
  // The configured name is "tableur.EXE" while the folder holds just "tableur", so the extension
  // has to be dropped to find the program.
  config.Excel_Cmd = Ansi(tool) + ".EXE";
  EXPECT_EQ(Spreadsheet_Argv(config), (std::vector<std::string>{Native_Path(tool), workbook}));

  // Both exist: the name as configured stays.
  Write_Bytes(tool + ".EXE", "#!/bin/sh\n");
  chmod(Native_Path(tool + ".EXE").c_str(), 0755);
  EXPECT_EQ(Spreadsheet_Argv(config)[0], Native_Path(tool + ".EXE"));

  // Neither: unchanged, the start will fail and report nothing.
  config.Excel_Cmd = "C:\\OFFICE.4\\EXCEL";
  // The backslashes still become slashes; the drive letter and the dot in the folder name are left
  // alone.
  EXPECT_EQ(Spreadsheet_Argv(config)[0], "C:/OFFICE.4/EXCEL");
  // An argument with a blank stays one argument.
  config.Excel_Workbook = "MES MATIERES.ods";
  EXPECT_EQ(Spreadsheet_Argv(config)[1], Native_Path(dir.Path() + "bases/MES MATIERES.ods"));
}

TEST(Exported_Text_Path, CompiledNameUpToItsFirstDot) {
  Config_Data config;
  config.Base_Dir = "C:\\BASES\\";
  EXPECT_EQ(Exported_Text_Path(config, "FERR.BIN"), "C:\\BASES\\FERR.TXT");
  // The folder has a dot of its own. The cut applies to the file name, so "bases.v2" stays whole
  // and FERRAILLES.BAS becomes FERRAILLES.TXT.
  config.Base_Dir = "./bases.v2/";
  EXPECT_EQ(Exported_Text_Path(config, "FERRAILLES.BAS"), "./bases.v2/FERRAILLES.TXT");
}

// Gives each test its own runtime folder and scripted answers. Tests prepare the files first, then
// call Start, because the window opens its bases while it is constructed.
class Base_Maintenance_Test : public ::testing::Test {
 protected:
  Base_Maintenance_Test() : scoped_(ui_) {}
  // Messages and command switches made during construction are cleared, so what a test counts
  // afterwards comes from its own actions.
  std::unique_ptr<Main_Win> Start() {
    auto win = std::make_unique<Main_Win>(Standard_Factory(), runtime_.Absolute_Config());
    ui_.messages.clear();
    ui_.commands.clear();
    return win;
  }

  Runtime_Dir runtime_;
  Scripted_UI ui_;
  // Declared after ui_, which it refers to: it is constructed later and destroyed earlier, so the
  // scripted interface outlives its installation.
  Scoped_UI scoped_;
};

TEST_F(Base_Maintenance_Test, SpreadsheetThenRefreshOfOneExportedFile) {
  auto win = Start();
  win->Cmd_Spreadsheet();
  ASSERT_EQ(ui_.started.size(), 1u);
  // Element 0 is the program, element 1 the workbook.
  EXPECT_EQ(ui_.started[0][1], Native_Path(runtime_.Base("MATIERES.fods")));
  // Starting the spreadsheet is enough to mark the material files as out of date and to enable
  // 502, the refresh; no change in the workbook is needed.
  EXPECT_FALSE(win->Mat_Files_Current);
  EXPECT_TRUE(ui_.commands[502]);

  // The spreadsheet exported the pig irons with one more material.
  std::string text = Read_Bytes(Source_File("data/FONTES.TXT"));
  const std::size_t row = text.find("Phosphoreuse  ");
  ASSERT_NE(row, std::string::npos);
  // The new row is a copy of the "Phosphoreuse" row under another name, placed before it. "Fonte
  // d'essai" has 13 characters, as has "Phosphoreuse" with one blank, so the copy resumes at
  // offset 13 and the columns stay aligned. The length runs up to and including the line feed.
  text.insert(row, "Fonte d'essai" + text.substr(row + 13, text.find('\n', row) + 1 - row - 13));
  Write_Bytes(runtime_.Base("FONTES.TXT"), text);
  win->Cmd_Refresh();
  EXPECT_TRUE(ui_.messages.empty());
  // A successful refresh consumes the export: its content is now in the compiled base.
  EXPECT_FALSE(Path_Exists(runtime_.Base("FONTES.TXT")));
  EXPECT_TRUE(win->Mat_Files_Current);
  EXPECT_FALSE(ui_.commands[502]);
  // Start emptied the map, so an entry for 201 can only come from the refresh switching the
  // command again.
  EXPECT_EQ(ui_.commands.count(201), 1u) << "the bases were reopened";
  ASSERT_TRUE(win->Bases_Ok());
  // Positions in a name list start at 1, and 0 means not found.
  EXPECT_GT(win->Bases().Names(Base_Kind::Pig)->Find_Name("Fonte d'essai", false), 0);
}

TEST_F(Base_Maintenance_Test, RefreshWithoutExportedFilesDoesNotReopen) {
  auto win = Start();
  win->Cmd_Refresh();
  // No entry for 201 means that its state was not touched, hence that the bases stayed open
  // throughout.
  EXPECT_EQ(ui_.commands.count(201), 0u);
  EXPECT_FALSE(ui_.commands[502]);
  EXPECT_TRUE(ui_.messages.empty());
}

TEST_F(Base_Maintenance_Test, AnExportThatCannotBeReadIsReportedAndDeleted) {
  auto win = Start();
  const std::string compiled = Read_Bytes(runtime_.Base("ADDITIONS.BAS"));
  // The text has no header, so it fails while being read, before the compiled base is replaced.
  Write_Bytes(runtime_.Base("ADDITIONS.TXT"), "pas d'en-tete\r\n");
  win->Cmd_Refresh();
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].caption, "Erreur");
  EXPECT_EQ(ui_.messages[0].text, Ansi("Problème mise à jour fichier additions"));
  EXPECT_FALSE(Path_Exists(runtime_.Base("ADDITIONS.TXT")));
  // The compiled base must be byte for byte what it was; the failed export costs nothing but
  // itself.
  EXPECT_EQ(Read_Bytes(runtime_.Base("ADDITIONS.BAS")), compiled);
}

TEST_F(Base_Maintenance_Test, AnExportThatCannotBeSavedIsKept) {
  auto win = Start();
  // The export itself is valid, so the failure can only come from writing the compiled file.
  Write_Bytes(runtime_.Base("FERRAILLES.TXT"), Read_Bytes(Source_File("data/FERRAILLES.TXT")));
  // A folder where the compiled file should be: it cannot be replaced.
  fs::remove(Native_Path(runtime_.Base("FERRAILLES.BAS")));
  // The compiled file had to be removed first, since a folder cannot be created under a name
  // already taken by a file.
  fs::create_directory(Native_Path(runtime_.Base("FERRAILLES.BAS")));
  win->Cmd_Refresh();
  ASSERT_FALSE(ui_.messages.empty());
  EXPECT_EQ(ui_.messages[0].text, Ansi("Problème mise à jour fichier ferrailles"));
  // Unlike an unreadable export, this one stays on disk, so a later refresh can still use it.
  EXPECT_TRUE(Path_Exists(runtime_.Base("FERRAILLES.TXT")));
}

TEST_F(Base_Maintenance_Test, BaseChangeQuestionBeforeAComputation) {
  auto win = Start();
  ASSERT_TRUE(win->Open_Study(runtime_.Study("GRISE_VF.D")));
  // This clears Mat_Files_Current, the condition for the question asked below.
  win->Cmd_Spreadsheet();
  ui_.messages.clear();
  int computed = 0;
  std::string name_while_computing;
  // Stands in for a computation without results: it counts its runs and notes the results name in
  // force while it runs. Returning false leads to No_Results.
  const auto compute = [&] {
    ++computed;
    name_while_computing = win->Config().Bed_Result_Name;
    return false;
  };
  // Cancel: nothing starts, nothing changes.
  ui_.answers = {Msg_Answer::Cancel};
  // The first argument is true for the optimal bed and false for the pivot values.
  EXPECT_EQ(win->Run_Computing_Command(true, compute), Command_End::Cancelled);
  EXPECT_EQ(computed, 0);
  EXPECT_TRUE(win->Config().Bed_Result_Name.empty());
  EXPECT_FALSE(win->Mat_Files_Current);
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].caption, Ansi("La base de données EXCEL a changé."));
  EXPECT_EQ(ui_.messages[0].text, "Voulez-vous prendre en compte les changements ?");
  // No: the computation runs with the bases as they are, and asks again next time.
  ui_.answers = {Msg_Answer::No};
  EXPECT_EQ(win->Run_Computing_Command(true, compute), Command_End::No_Results);
  EXPECT_EQ(computed, 1);
  EXPECT_FALSE(win->Mat_Files_Current);
  // The results name is derived from the study, GRISE_VF.D giving GRISE_VF.LIT, and is set before
  // the computation starts. It is put back afterwards when there are no results.
  EXPECT_EQ(name_while_computing, runtime_.Study("GRISE_VF.LIT"));
  EXPECT_TRUE(win->Config().Bed_Result_Name.empty()) << "no results: the names stay as they were";
  // Yes: refreshed first.
  ui_.answers = {Msg_Answer::Yes};
  EXPECT_EQ(win->Run_Computing_Command(false, compute), Command_End::No_Results);
  EXPECT_TRUE(win->Mat_Files_Current);
  EXPECT_FALSE(win->Pivot_Done);
}

TEST_F(Base_Maintenance_Test, StartUpRefreshesWhenTheWorkbookIsNewer) {
  Write_Bytes(runtime_.Base("FERRAILLES.TXT"), Read_Bytes(Source_File("data/FERRAILLES.TXT")));
  Write_Bytes(runtime_.Base("MATIERES.fods"), "classeur");
  // The workbook is an hour old while the bases were laid out just now, so start-up has no reason
  // to refresh and leaves the waiting export alone.
  Age(runtime_.Base("MATIERES.fods"), -3600);
  {
    auto win = Start();
    // The comparison of dates is made here, not in the constructor; a window that is only
    // constructed refreshes nothing.
    win->Setup_Window();
    EXPECT_TRUE(Path_Exists(runtime_.Base("FERRAILLES.TXT"))) << "workbook older";
  }
  Age(runtime_.Base("MATIERES.fods"), 3600);
  // The exported file is newer still: it is taken as it is, the workbook is not converted.
  Age(runtime_.Base("FERRAILLES.TXT"), 7200);
  auto win = Start();
  // The two other bases ask for their sheets, which this workbook cannot give.
  win->Workbook_Converter.program = runtime_.Base("pas-de-tableur");
  win->Setup_Window();
  EXPECT_FALSE(Path_Exists(runtime_.Base("FERRAILLES.TXT")));
  // The sheets that could not be converted do not prevent the bases from being open at the end.
  EXPECT_TRUE(win->Bases_Ok());
}

}  // namespace
}  // namespace meltora::testing

namespace meltora::testing {
namespace {

TEST_F(Base_Maintenance_Test, RefreshDropsAMaterialRemovedFromItsBase) {
  auto win = Start();
  ASSERT_TRUE(win->Open_Study(runtime_.Study("GRISE_VF.D")));
  // The flags are set by hand, as if both computations had been run and a results text were on
  // view, so that the refresh has something to undo.
  win->Bed_Done = win->Pivot_Done = true;
  win->Data_Shown = false;
  std::string text = Read_Bytes(Source_File("data/FERRAILLES.TXT"));
  // The leading line feed ties the search to the start of a row, and adding 1 steps over it. A
  // failed search gives npos, which wraps to 0 when 1 is added; the next check relies on that.
  const std::size_t row = text.find(Ansi("\nE40 broyée ")) + 1;
  ASSERT_NE(row, 0u);
  text.erase(row, text.find('\n', row) + 1 - row);
  Write_Bytes(runtime_.Base("FERRAILLES.TXT"), text);
  win->Cmd_Refresh();
  // The user is told what left the study.
  ASSERT_EQ(ui_.messages.size(), 1u);
  const std::string gone = Ansi(
      "Les bases ne contiennent plus ces matières : elles sont "
      "retirées de l'étude.\n  E40 broyée : prix 390.0 EUR/t");
  // Only the beginning of the message is compared, up to the price of the removed material.
  EXPECT_EQ(ui_.messages[0].text.substr(0, gone.size()), gone);
  const Name_List& names = win->Project_Data()->Sel_Names();
  // The study had eight materials; one was removed.
  EXPECT_EQ(names.GetCount(), 7);
  EXPECT_EQ(names.Find_Name(Ansi("E40 broyée"), true), 0);
  EXPECT_GT(names.Find_Name("E3 lourde", true), 0);
  EXPECT_TRUE(win->Modified);
  // Both results were computed with a material that has left the study, so neither counts as done
  // any more.
  EXPECT_FALSE(win->Bed_Done);
  EXPECT_FALSE(win->Pivot_Done);
  EXPECT_TRUE(win->Data_Shown);
  EXPECT_EQ(win->Shown_Text, win->Project_Text());
  // The text follows the model; the file waits for a save.
  std::string shown;
  // Line numbers run from 1 to GetCount() inclusive.
  for (std::int32_t n = 1; n <= win->Project_Text()->GetCount(); ++n) {
    shown += win->Project_Text()->Line_Text(n) + "\n";
  }
  EXPECT_EQ(shown.find(Ansi("E40 broyée")), std::string::npos);
  EXPECT_NE(Read_Bytes(runtime_.Study("GRISE_VF.D")).find(Ansi("E40 broyée")), std::string::npos);
}

TEST_F(Base_Maintenance_Test, RefreshWithoutExportedFilesStillResyncsTheStudy) {
  auto win = Start();
  ASSERT_TRUE(win->Open_Study(runtime_.Study("GRISE_VF.D")));
  // Opening the study switches commands too; without this clearing, 201 would already be in the
  // map.
  ui_.commands.clear();
  win->Cmd_Refresh();
  EXPECT_EQ(ui_.commands.count(201), 0u) << "not reopened";
  // The study counts as modified even though its eight materials are all still there.
  EXPECT_TRUE(win->Modified);
  EXPECT_EQ(win->Project_Data()->Material_Count(), 8);
}

TEST_F(Base_Maintenance_Test, AStudyOlderThanTheScrapBaseIsResyncedAndSavedOnOpening) {
  std::string study = Read_Bytes(runtime_.Study("GRISE_VF.D"));
  const std::size_t row = study.find("$_M E40");
  ASSERT_NE(row, std::string::npos);
  // The added row names a material unknown to the bases, which makes nine materials instead of
  // eight.
  study.insert(row, "$_M Ferraille inconnue                 100.0           *           *"
                    "           *           *\r\n");
  Write_Bytes(runtime_.Study("ANCIENNE.D"), study);
  // The two studies have the same content and differ only in age, so the date alone decides which
  // one is resynced.
  Write_Bytes(runtime_.Study("RECENTE.D"), study);
  Age(runtime_.Study("ANCIENNE.D"), -3600);
  auto win = Start();
  // A study newer than the bases is taken as it is.
  ASSERT_TRUE(win->Open_Study(runtime_.Study("RECENTE.D")));
  EXPECT_EQ(win->Project_Data()->Material_Count(), 9);
  // Opening must not rewrite a recent study, even one that holds an unknown material.
  EXPECT_EQ(Read_Bytes(runtime_.Study("RECENTE.D")), study);

  ASSERT_TRUE(win->Open_Study(runtime_.Study("ANCIENNE.D")));
  EXPECT_EQ(win->Project_Data()->Material_Count(), 8);
  EXPECT_FALSE(win->Modified) << "saved";
  const std::string saved = Read_Bytes(runtime_.Study("ANCIENNE.D"));
  EXPECT_EQ(saved.find("inconnue"), std::string::npos);
  // Taking out the unknown row gives back the original study byte for byte: the resync and the
  // save alter nothing else in the text.
  EXPECT_EQ(saved, Read_Bytes(runtime_.Study("GRISE_VF.D")));
}

}  // namespace
}  // namespace meltora::testing
