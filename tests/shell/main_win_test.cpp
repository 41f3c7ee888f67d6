// The main window's logic without a window: flags, menus, caption, file commands and the steps
// around a computation, on a runtime folder laid out from the installation data.
#include "shell/main_win.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/encoding.h"
#include "platform/file_services.h"
#include "platform/paths.h"
#include "project/project_model.h"
#include "shell/standard_factory.h"
#include "support/runtime_dir.h"
#include "support/scripted_ui.h"
#include "text/name_list.h"

namespace meltora::testing {
namespace {

using ::testing::ElementsAre;

// Commands that follow the open study alone. The computing commands 201 to 203, which also need
// the bases, and 303, which needs results, are checked apart.
const std::vector<int> kDataCommands = {103, 104, 105, 106, 107, 402, 601,
                                        602, 603, 604, 605, 606, 607, 608};

// Drives the window's logic against a fresh runtime folder, with a scripted interface that records
// messages, captions and command states and plays back queued answers and file names. A test
// queues its answers before the call that uses them; with no file name queued, a choice counts as
// cancelled.
class Main_Win_Test : public ::testing::Test {
 protected:
  Main_Win_Test() : scoped_(ui_) {}

  std::unique_ptr<Main_Win> Start() {
    auto win = std::make_unique<Main_Win>(Standard_Factory(), runtime_.Absolute_Config());
    ui_.messages.clear();
    ui_.commands.clear();
    return win;
  }
  std::string Study(const std::string& name = "GRISE_VF.D") const { return runtime_.Study(name); }
  void Expect_Commands(const std::vector<int>& ids, bool enabled) {
    for (int id : ids) {
      // Presence is checked first because reading the map with [] would create a missing id as
      // false, and a command never switched would pass as disabled.
      ASSERT_TRUE(ui_.commands.count(id)) << id;
      EXPECT_EQ(ui_.commands[id], enabled) << id;
    }
  }

  Runtime_Dir runtime_;
  Scripted_UI ui_;
  Scoped_UI scoped_;
};

// A computation that leaves a results text, as the computing commands do.
std::function<bool()> Fake_Results(Main_Win& win, bool bed) {
  // The window is held by reference, so the function must run while the window exists; the choice
  // of slot is copied.
  return [&win, bed] {
    auto text = std::make_unique<Line_List>();
    Add_Line(*text, "RESULTATS");
    (bed ? win.Bed_Text() : win.Pivot_Text()) = std::move(text);
    // True says that there are results: Run_Computing_Command then shows the text and marks it
    // done.
    return true;
  };
}

TEST_F(Main_Win_Test, StateTableThroughNewOpenSaveComputeAndClose) {
  auto win = Start();
  // Start.
  EXPECT_FALSE(win->Modified);
  // The window starts untitled although no study is open; after a close, the flag is false
  // instead.
  EXPECT_TRUE(win->Untitled);
  EXPECT_FALSE(win->Data_Open);
  EXPECT_TRUE(win->Bases_Ok());
  EXPECT_EQ(win->Caption(), "Meltora");

  // New: titled "Nouveau" in the work folder, shown, menus on.
  win->Cmd_New();
  EXPECT_FALSE(win->Modified);
  EXPECT_TRUE(win->Untitled);
  EXPECT_TRUE(win->Data_Open);
  EXPECT_TRUE(win->Data_Shown);
  // The name is provisional: no file is written under it until the user has chosen one.
  EXPECT_EQ(win->Config().Data_File_Name, runtime_.Path() + "etudes/Nouveau.D");
  EXPECT_EQ(win->Caption(), "Meltora - [ Nouveau.D ]");
  EXPECT_EQ(win->Shown_Text, win->Project_Text());
  Expect_Commands(kDataCommands, true);
  Expect_Commands({201, 202, 203}, true);

  // Open: closes the new study first, then a titled study.
  win->Increment = 7;
  ASSERT_TRUE(win->Open_Study(Study()));
  EXPECT_FALSE(win->Modified);
  EXPECT_FALSE(win->Untitled);
  EXPECT_TRUE(win->Data_Open);
  EXPECT_EQ(win->Increment, 1);
  EXPECT_EQ(win->Project_Data()->Material_Count(), 8);
  EXPECT_EQ(win->Caption(), "Meltora - [ GRISE_VF.D ]");

  // A computation shows its results and enables their printing.
  win->Name_Increment = true;
  // Cleared so that the entry for 303 below comes from the computation.
  ui_.commands.clear();
  EXPECT_EQ(win->Run_Computing_Command(true, Fake_Results(*win, true)), Command_End::Done);
  EXPECT_TRUE(win->Bed_Done);
  EXPECT_FALSE(win->Pivot_Done);
  EXPECT_FALSE(win->Data_Shown);
  EXPECT_TRUE(win->Print_Menu_On);
  Expect_Commands({303}, true);
  EXPECT_EQ(win->Increment, 2);
  EXPECT_EQ(win->Shown_Text, win->Bed_Text().get());
  EXPECT_EQ(win->Caption(), "Meltora - [ GRISE_01.LIT ]");
  EXPECT_EQ(win->Run_Computing_Command(false, Fake_Results(*win, false)), Command_End::Done);
  EXPECT_TRUE(win->Pivot_Done);
  EXPECT_EQ(win->Increment, 2) << "only the optimal bed counts";

  // Showing the data again; save as disables the results printing and resets the increment.
  win->Cmd_Show_Data();
  EXPECT_TRUE(win->Data_Shown);
  // Queued for the save-as choice; without it the command would be cancelled.
  ui_.save_files.push_back(runtime_.Study("COPIE.D"));
  win->Cmd_Save_As();
  EXPECT_FALSE(win->Print_Menu_On);
  Expect_Commands({303}, false);
  EXPECT_EQ(win->Increment, 1);
  EXPECT_TRUE(win->Bed_Done) << "save as keeps the results done";
  // Nothing was edited, so the copy must have the same bytes as the study it came from.
  EXPECT_EQ(Read_Bytes(runtime_.Study("COPIE.D")), Read_Bytes(Study()));
  EXPECT_EQ(win->Caption(), "Meltora - [ COPIE.D ]");

  // Close: everything released, caption and view back to nothing.
  ui_.commands.clear();
  win->Cmd_Close();
  EXPECT_FALSE(win->Data_Open);
  EXPECT_FALSE(win->Untitled);
  EXPECT_FALSE(win->Bed_Done);
  EXPECT_EQ(win->Project_Text(), nullptr);
  EXPECT_EQ(win->Bed_Text(), nullptr);
  EXPECT_EQ(win->Shown_Text, nullptr);
  EXPECT_EQ(win->Caption(), "Meltora");
  EXPECT_TRUE(win->Config().Data_File_Name.empty());
  EXPECT_TRUE(win->Config().Bed_Result_Name.empty());
  Expect_Commands(kDataCommands, false);
  Expect_Commands({201, 202, 203}, false);
  EXPECT_TRUE(ui_.shown_changes.back()) << "the view goes back to the origin";
}

TEST_F(Main_Win_Test, ComputingNeedsTheBases) {
  // One empty base is enough. It is written before Start because the bases are opened during
  // construction.
  Write_Bytes(runtime_.Base("FONTES.BAS"), "");
  auto win = Start();
  EXPECT_FALSE(win->Bases_Ok());
  ASSERT_TRUE(win->Open_Study(Study()));
  // The data commands do not depend on the bases, so a study can still be viewed and edited.
  Expect_Commands({601, 608, 103}, true);
  EXPECT_EQ(ui_.commands.count(201), 0u) << "201 stays grayed";
  EXPECT_FALSE(win->Computing_Enabled());
}

TEST_F(Main_Win_Test, CaptionRule) {
  auto win = Start();
  Line_List text;
  Add_Line(text, "abc");
  Add_Line(text, "abcdef");
  win->Show_Text(&text, std::string("C:\\DATA\\ESSAI.D"));
  EXPECT_EQ(win->Caption(), "Meltora - [ ESSAI.D ]");
  // The longest line, "abcdef", has six characters; the value is the index of its last column
  // counted from 0, hence 5.
  EXPECT_EQ(win->Text_Max_Col, 5);
  EXPECT_EQ(win->Text_Lines, 2);
  // The name X has no extension, and the caption falls back to the bare title.
  win->Show_Text(&text, std::string("/data/etudes/X"));
  EXPECT_EQ(win->Caption(), "Meltora");
  win->Show_Text(&text, std::string("C:\\DATA\\AB.D"));
  // Without a text the line count goes to 0. Without a file name the caption is not set again, so
  // four calls give three captions, and the last view change is recorded as false.
  win->Show_Text(nullptr, std::nullopt);
  EXPECT_EQ(win->Caption(), "Meltora - [ AB.D ]") << "no file name keeps the caption";
  EXPECT_EQ(win->Text_Lines, 0);
  EXPECT_THAT(ui_.captions, ElementsAre("Meltora - [ ESSAI.D ]", "Meltora", "Meltora - [ AB.D ]"));
  EXPECT_THAT(ui_.shown_changes, ElementsAre(true, true, true, false));
}

TEST_F(Main_Win_Test, CanCloseAnswers) {
  auto win = Start();
  ASSERT_TRUE(win->Open_Study(Study()));
  const std::string before = Read_Bytes(Study());
  EXPECT_TRUE(win->Can_Close()) << "nothing to save";
  EXPECT_TRUE(ui_.messages.empty());

  win->Modified = true;
  win->Project_Text()->Last();
  Add_Line(*win->Project_Text(), Ansi("ligne ajoutée"));
  // One answer for each of the three Can_Close calls below, taken in this order.
  ui_.answers = {Msg_Answer::Cancel, Msg_Answer::No, Msg_Answer::Yes};
  EXPECT_FALSE(win->Can_Close());
  EXPECT_TRUE(win->Modified);
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].caption, Ansi("Le fichier ") + Ansi(Study()) + Ansi(" a changé"));
  EXPECT_EQ(ui_.messages[0].text, "Voulez-vous enregistrer les changements ?");
  EXPECT_EQ(ui_.messages[0].buttons, Msg_Buttons::Yes_No_Cancel);
  // "No" allows the close but leaves the study modified, which is why the next call asks again and
  // can still save.
  EXPECT_TRUE(win->Can_Close());
  EXPECT_EQ(Read_Bytes(Study()), before) << "No saves nothing";
  EXPECT_TRUE(win->Can_Close());
  EXPECT_FALSE(win->Modified);
  // \xE9 is the ANSI byte for the accented letter. The literal is split after it because the "e"
  // that follows is a hexadecimal digit and would be read as part of the escape.
  EXPECT_EQ(Read_Bytes(Study()), before +
                                     "ligne ajout\xE9"
                                     "e\r\n");
}

TEST_F(Main_Win_Test, ACloseThatWouldLoseTheStudyIsRefused) {
  auto win = Start();
  win->Cmd_New();
  win->Modified = true;
  // Yes, then the name is not given: the new study would be lost.
  ui_.answers = {Msg_Answer::Yes};
  // No file name is queued, so the save is cancelled, and the close is refused with it.
  EXPECT_FALSE(win->Can_Close());
  EXPECT_TRUE(win->Modified);
  ASSERT_EQ(ui_.offered_names.size(), 1u);
  // A new study has no name of its own to offer, so the choice starts from the extension pattern.
  EXPECT_EQ(ui_.offered_names[0], "*.D");

  // Yes, and the file cannot be written: reported, still modified, not closed.
  ui_.answers = {Msg_Answer::Yes};
  // The folder does not exist, so the choice succeeds and the write fails.
  ui_.save_files.push_back(runtime_.Path() + "absent/X.D");
  ui_.messages.clear();
  EXPECT_FALSE(win->Can_Close());
  EXPECT_TRUE(win->Modified);
  // The question comes first, then the error.
  ASSERT_EQ(ui_.messages.size(), 2u);
  EXPECT_EQ(ui_.messages[1].caption, "Erreur");
  EXPECT_EQ(ui_.messages[1].text, "Ecriture du fichier " + Ansi(runtime_.Path()) +
                                      "absent/X.D impossible : fichier ou dossier introuvable.");
}

TEST_F(Main_Win_Test, SaveOfANewStudyAsksForAName) {
  auto win = Start();
  win->Cmd_New();
  win->Modified = true;
  win->Cmd_Save();  // the choice is cancelled
  EXPECT_TRUE(win->Modified);
  EXPECT_TRUE(win->Untitled);
  // Cancelling must not fall back on the provisional name.
  EXPECT_FALSE(Path_Exists(Study("Nouveau.D")));
  ui_.save_files.push_back(Study("NEUVE.D"));
  win->Cmd_Save();
  EXPECT_FALSE(win->Modified);
  EXPECT_FALSE(win->Untitled);
  EXPECT_FALSE(Read_Bytes(Study("NEUVE.D")).empty());
}

TEST_F(Main_Win_Test, OpeningFiles) {
  auto win = Start();
  ASSERT_TRUE(win->Open_Study(Study()));
  // The open-file choice starts from the extension; an empty file keeps the former text.
  Write_Bytes(Study("VIDE.D"), "");
  ui_.open_files.push_back(Study("VIDE.D"));
  win->Cmd_Open();
  EXPECT_EQ(ui_.offered_names.back(), "*.D");
  ASSERT_FALSE(ui_.messages.empty());
  EXPECT_EQ(ui_.messages.back().caption, "Erreur");
  EXPECT_EQ(ui_.messages.back().text,
            "Lecture du fichier " + Ansi(Study("VIDE.D")) + " impossible.");
  EXPECT_FALSE(win->Data_Open) << "the open command closed the study first";

  // 301 offers the current results name; cancelled, it still leaves the data unshown.
  ASSERT_TRUE(win->Open_Study(Study()));
  // Set by hand, as no computation has run. The choice offers the file name alone, without its
  // folder.
  win->Config().Bed_Result_Name = runtime_.Path() + "etudes/GRISE_VF.LIT";
  win->Cmd_Show_Bed_Results();
  EXPECT_EQ(ui_.offered_names.back(), "GRISE_VF.LIT");
  EXPECT_FALSE(win->Data_Shown);
  EXPECT_FALSE(win->Print_Menu_On);
  // Emptied so that the size counts view changes from here on: one for the first call, none for
  // the second.
  ui_.shown_changes.clear();
  win->Ensure_Data_Shown();
  EXPECT_TRUE(win->Data_Shown);
  EXPECT_EQ(win->Shown_Text, win->Project_Text());
  EXPECT_EQ(ui_.shown_changes.size(), 1u);
  win->Ensure_Data_Shown();
  EXPECT_EQ(ui_.shown_changes.size(), 1u) << "already shown";

  // 302 reads a results file into its slot.
  Write_Bytes(Study("GRISE_VF.PIV"), Crlf({"ligne 1", "ligne 2"}));
  ui_.open_files.push_back(Study("GRISE_VF.PIV"));
  win->Cmd_Show_Pivot_Results();
  // The slot is filled from the file alone; no pivot computation has run in this test.
  ASSERT_NE(win->Pivot_Text(), nullptr);
  EXPECT_EQ(win->Pivot_Text()->GetCount(), 2);
  EXPECT_EQ(win->Config().Pivot_Result_Name, Study("GRISE_VF.PIV"));
  EXPECT_TRUE(win->Print_Menu_On);
  EXPECT_EQ(win->Caption(), "Meltora - [ GRISE_VF.PIV ]");
}

TEST_F(Main_Win_Test, MissingConfigurationIsReportedAndStartUpGoesOn) {
  ui_.messages.clear();
  // Constructed directly, since Start uses the existing configuration and clears the messages that
  // matter here.
  Main_Win win(Standard_Factory(), runtime_.Path() + "absent.OPT");
  // One message naming the file looked for, none about the bases it would have named.
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].caption, "Pb initialisation");
  EXPECT_EQ(ui_.messages[0].text,
            "Fichier de configuration introuvable : " + Path_Text(runtime_.Path() + "absent.OPT"));
  // Without a configuration no base can be located, so the window exists but cannot compute.
  EXPECT_FALSE(win.Bases_Ok());
  EXPECT_FALSE(win.Config_Found());
}

}  // namespace
}  // namespace meltora::testing
