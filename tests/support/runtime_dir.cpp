/*
 * Builds a working folder in a fixed order: data files and configuration first, then a run of the
 * program's own start-up and refresh to compile the bases, and the example studies last. The
 * compile step reads the configuration that the constructor has just written, so the order
 * matters.
 */
#include "support/runtime_dir.h"

#include <algorithm>
#include <filesystem>

#include "platform/config_data.h"
#include "platform/encoding.h"
#include "platform/paths.h"
#include "shell/main_win.h"
#include "shell/standard_factory.h"
#include "support/scripted_ui.h"

namespace meltora::testing {
namespace fs = std::filesystem;

// The native path of a file of the repository.
fs::path Source_Path(const std::string& relative) { return Native_Path(Source_File(relative)); }

std::vector<std::string> Example_Studies() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(Source_Path("examples"))) {
    if (entry.path().extension() == ".D") names.push_back(entry.path().filename().string());
  }
  // Directory iteration has no defined order; sorting gives the tests the same sequence on each
  // run.
  std::sort(names.begin(), names.end());
  return names;
}

Runtime_Dir::Runtime_Dir() {
  const fs::path root(dir_.Native());
  fs::create_directories(root / "bases");
  fs::create_directories(root / "etudes");
  for (const char* name : {"THERMO.txt", "GAZ.txt", "FERRAILLES.TXT", "FONTES.TXT",
                           "ADDITIONS.TXT", "DONNEES.CAN", "SORTIES.CAN"}) {
    fs::copy_file(Source_Path(std::string("data/") + name), root / "bases" / name);
  }
  fs::copy_file(Source_Path("data/Mel_Def.OPT"), root / "Mel_Def.OPT");
  Config_Data config;
  Rd_Config(dir_.File("Mel_Def.OPT"), config);
  // Only these two folders are replaced, the rest comes from Mel_Def.OPT. Text() supplies the
  // Windows-1252 form that the file is written in.
  config.Base_Dir = dir_.Text() + "bases/";
  config.Work_Dir = dir_.Text() + "etudes/";
  Wr_Config(Absolute_Config(), config);
  {
    // Compiling the bases: start-up compiles the thermochemical files, the refresh the
    // exported material files.
    Scripted_UI ui(false);
    // Declared before the window so that it is also destroyed after it.
    Scoped_UI scoped(ui);
    Main_Win win(Standard_Factory(), Absolute_Config());
    win.Cmd_Refresh();
  }
  for (const std::string& study : Example_Studies()) {
    fs::copy_file(Source_Path("examples/" + study), root / "etudes" / study);
  }
}

}  // namespace meltora::testing
