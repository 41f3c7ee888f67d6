// Every save path of the program through every failing step of a save (ENOSPC, EIO): the
// previous file stays as it was, the failure is said, and the command's exit status tells it.
#include <chrono>
#include <filesystem>
#include <functional>
#include <iostream>
#include <sstream>

#include <gtest/gtest.h>

#include "cli/cli_options.h"
#include "cli/cli_run.h"
#include "platform/config_data.h"
#include "platform/encoding.h"
#include "platform/file_error.h"
#include "shell/main_win.h"
#include "shell/standard_factory.h"
#include "support/runtime_dir.h"
#include "support/scripted_ui.h"
#include "support/source_tree.h"

namespace meltora::testing {
namespace {

namespace fs = std::filesystem;

// The two tests cross these five steps with the two errors below, so one way of saving is broken
// in 5 × 2 = 10 manners.
constexpr File_Step kSteps[] = {File_Step::Create, File_Step::Write, File_Step::Fsync,
                                File_Step::Close, File_Step::Rename};
constexpr int kErrors[] = {ENOSPC, EIO};

// The content of a file, or a mark when it does not exist.
std::string Content(const std::string& path) {
  // The mark lets a missing file be compared like any other content. An empty file reads as "" and
  // not as the mark, so a save that fails but leaves a new empty target behind is told apart from
  // one that leaves nothing.
  return fs::exists(path) ? Read_Bytes(path) : std::string("<absent>");
}

// What one run leaves for the checks: the exit status, and one text in which an expected message
// can be searched wherever it was shown.
struct Command_Run {
  int status = -1;
  std::string said;  // every message and line shown, and standard error, in UTF-8
};

// meltora-cli's command run in this process with a scripted interface.
Command_Run Run_Command(const std::vector<std::string>& args) {
  Scripted_UI ui(false);
  Scoped_UI scoped(ui);
  std::ostringstream err;
  // rdbuf swaps the buffer and hands back the old one, which is kept to be put back below. Text
  // written to std::cerr during the run lands in err instead of the terminal.
  std::streambuf* previous = std::cerr.rdbuf(err.rdbuf());
  Command_Run run;
  std::string error;
  // An empty result means that the arguments were refused. Run_Cli is then not entered and the
  // status is kExitUsage.
  const auto options = Parse_Cli(args, error);
  try {
    run.status = options ? Run_Cli(*options) : kExitUsage;
  } catch (const Fatal_Exit&) {
    // A command may end by returning a status or by throwing Fatal_Exit; both come out as a
    // status, so a test need not know which way a save path takes.
    run.status = kExitFailure;
  }
  // The old buffer goes back before err is destroyed at the return, otherwise std::cerr would keep
  // writing into a dead stream.
  std::cerr.rdbuf(previous);
  // The text is grouped by channel (messages, console, standard error) and not in order of time.
  // That is enough for a substring search, but the order of two messages can't be checked from it.
  for (const auto& m : ui.messages) run.said += Utf8(m.caption + ": " + m.text) + "\n";
  for (const auto& line : ui.console) run.said += Utf8(line) + "\n";
  run.said += err.str();
  return run;
}

// One way for a command to save a file. prepare sets up the directory before the fault is set,
// args then gives the command line for that same directory, and target and message say what must
// survive and what must be said.
struct Save_Path {
  const char* what;
  // Relative to the runtime directory: it is appended to runtime.Path() as it stands, and the same
  // text tells Inject_File_Fault which file is concerned.
  std::string target;  // the file whose save fails
  std::function<void(const Runtime_Dir&)> prepare;
  std::function<std::vector<std::string>(const Runtime_Dir&)> args;
  // "%P" stands for the full path of the target. A message with neither mark is searched for
  // unchanged.
  std::string message;  // UTF-8; "%R" stands for the reason
};

// Converted because Command_Run::said is in UTF-8, while the interface's own texts are not.
std::string Reason(int error) {
  return Utf8(File_Error_Text(error));
}

void Copy_Source(const Runtime_Dir& r, const char* name) {
  Write_Bytes(r.Base(name), Read_Bytes(Source_File(std::string("data/") + name)));
}

// Built at the first call and shared afterwards. The functions in it capture nothing, so a run
// leaves no state here for the next; what differs between runs comes in through the Runtime_Dir.
const std::vector<Save_Path>& Save_Paths() {
  static const std::vector<Save_Path> paths = {
      {"new study", "etudes/NOUVELLE.D", [](const Runtime_Dir&) {},
       [](const Runtime_Dir& r) {
         return std::vector<std::string>{"--config", r.Absolute_Config(), "new",
                                         r.Study("NOUVELLE.D")};
       },
       "Ecriture du fichier %P impossible : %R."},
      {"study saved on opening", "etudes/ANCIENNE.D",
       [](const Runtime_Dir& r) {
         // A copy made now would be newer than the bases. Set back by one hour it is older, and
         // opening it brings it in line with them and saves it; without that save the fault would
         // have nothing to break.
         fs::copy_file(r.Study("GRISE_VF.D"), r.Study("ANCIENNE.D"));
         fs::last_write_time(r.Study("ANCIENNE.D"),
                             fs::file_time_type::clock::now() - std::chrono::hours(1));
       },
       [](const Runtime_Dir& r) {
         return std::vector<std::string>{"--config", r.Absolute_Config(), "--quiet", "bed",
                                         r.Study("ANCIENNE.D")};
       },
       "Ecriture du fichier %P impossible : %R."},
      {"results", "etudes/GRISE_VF.LIT",
       [](const Runtime_Dir& r) { Write_Bytes(r.Study("GRISE_VF.LIT"), "previous results"); },
       [](const Runtime_Dir& r) {
         return std::vector<std::string>{"--config", r.Absolute_Config(), "--quiet", "bed",
                                         r.Study("GRISE_VF.D")};
       },
       "Ecriture des résultats impossible"},
      {"compiled base", "bases/FERRAILLES.BAS",
       [](const Runtime_Dir& r) { Copy_Source(r, "FERRAILLES.TXT"); },
       [](const Runtime_Dir& r) {
         return std::vector<std::string>{"--config", r.Absolute_Config(), "refresh"};
       },
       "Problème mise à jour fichier ferrailles"},
      {"thermochemical compile", "bases/THERMO.DAT",
       [](const Runtime_Dir& r) {
         Copy_Source(r, "THERMO.txt");
         Copy_Source(r, "GAZ.txt");
       },
       [](const Runtime_Dir& r) {
         return std::vector<std::string>{"--config", r.Absolute_Config(), "refresh"};
       },
       "Ecriture fichier données THERMOPHYSIQUES impossible"},
      {"thermochemical backup", "bases/THERMO.Bak",
       [](const Runtime_Dir& r) {
         // Same sources, command and message as the case before; only the target differs, so the
         // fault falls on the backup instead of the compiled file.
         Copy_Source(r, "THERMO.txt");
         Copy_Source(r, "GAZ.txt");
         Write_Bytes(r.Base("THERMO.Bak"), "previous backup");
       },
       [](const Runtime_Dir& r) {
         return std::vector<std::string>{"--config", r.Absolute_Config(), "refresh"};
       },
       "Ecriture fichier données THERMOPHYSIQUES impossible"},
      {"lp file", "etudes/ESSAI.lp",
       [](const Runtime_Dir& r) { Write_Bytes(r.Study("ESSAI.lp"), "previous programme"); },
       [](const Runtime_Dir& r) {
         return std::vector<std::string>{"--config", r.Absolute_Config(), "lp",
                                         r.Study("GRISE_VF.D"), r.Study("ESSAI.lp")};
       },
       "écriture impossible de %P"},
  };
  return paths;
}

// Fills in each mark once, and leaves the message alone where a mark is missing. "écriture
// impossible de %P" thus gets its path and no reason.
std::string Expanded(std::string message, const std::string& path, int error) {
  for (const auto& [mark, value] : {std::pair{"%P", path}, std::pair{"%R", Reason(error)}}) {
    const std::size_t at = message.find(mark);
    if (at != std::string::npos) message.replace(at, 2, value);
  }
  return message;
}

// The fault is set outside the test object. An ASSERT that fails returns before the test's own
// Clear_File_Fault, so the teardown clears it again to keep it from reaching the next test.
class Save_Faults : public ::testing::Test {
 protected:
  void TearDown() override { Clear_File_Fault(); }
};

TEST_F(Save_Faults, EveryCommandSavePathKeepsThePreviousFileAndSaysSo) {
  for (const Save_Path& path : Save_Paths()) {
    for (File_Step step : kSteps) {
      for (int error : kErrors) {
        // Names the path, the step's enum value and the errno, as nothing else tells which turn of
        // the three nested loops failed.
        const std::string label = std::string(path.what) + " step " +
                                  std::to_string(static_cast<int>(step)) + " errno " +
                                  std::to_string(error);
        // A new directory for each turn, so a file written or left by one failing save can't be
        // the "previous file" of the next.
        Runtime_Dir runtime;
        path.prepare(runtime);
        const std::string file = runtime.Path() + path.target;
        // Read after prepare, which writes the previous file, and before the fault is set, so that
        // neither prepare nor this reading meets it.
        const std::string before = Content(file);
        Inject_File_Fault({step, error, 0, false, path.target});
        const Command_Run run = Run_Command(path.args(runtime));
        // Cleared before the checks, which read the target again through Content.
        Clear_File_Fault();
        EXPECT_EQ(run.status, kExitFailure) << label << "\n" << run.said;
        EXPECT_EQ(Content(file), before) << label;
        EXPECT_NE(run.said.find(Expanded(path.message, file, error)), std::string::npos)
            << label << "\n"
            << run.said;
      }
    }
  }
}

TEST_F(Save_Faults, SaveAsAndTheConfigurationKeepThePreviousFile) {
  for (File_Step step : kSteps) {
    for (int error : kErrors) {
      Runtime_Dir runtime;
      const std::string copy = runtime.Study("COPIE.D");
      Write_Bytes(copy, "previous study");
      Scripted_UI ui;
      Scoped_UI scoped(ui);
      Main_Win win(Standard_Factory(), runtime.Absolute_Config());
      ASSERT_TRUE(win.Open_Study(runtime.Study("GRISE_VF.D")));
      // Opening the study may have shown messages of its own; they are dropped so that the count
      // of one below is Save_As's alone.
      ui.messages.clear();
      Inject_File_Fault({step, error, 0, false, "COPIE.D"});
      EXPECT_FALSE(win.Save_As(copy));
      EXPECT_EQ(Read_Bytes(copy), "previous study");
      // An ASSERT, because messages[0] is read next and must exist.
      ASSERT_EQ(ui.messages.size(), 1u);
      // The whole text is compared, in the interface's own encoding: the path goes through Ansi,
      // where Run_Command turns everything into UTF-8.
      EXPECT_EQ(ui.messages[0].text, "Ecriture du fichier " + Ansi(copy) +
                                         " impossible : " + File_Error_Text(error) + ".");

      // Taken now, after the study was opened, so that only Wr_Config can account for a
      // difference.
      const std::string config = Read_Bytes(runtime.Absolute_Config());
      Inject_File_Fault({step, error, 0, false, "Absolu.OPT"});
      EXPECT_FALSE(Wr_Config(runtime.Absolute_Config(), win.Config()));
      EXPECT_EQ(Read_Bytes(runtime.Absolute_Config()), config);
      // The next turn starts by writing files of its own and must find no fault set.
      Clear_File_Fault();
    }
  }
}

}  // namespace
}  // namespace meltora::testing
