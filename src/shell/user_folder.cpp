/*
 * Prepares the user's folder and makes it the current one. The configuration file there marks a
 * finished layout: when it is present, the folder is only entered. Otherwise the data set is
 * copied, the folder entered, the configuration put in and the bases compiled by a Main_Win that
 * runs without a window. What that window object would have shown is gathered and becomes part of
 * the error text.
 */
#include "shell/user_folder.h"

#include <filesystem>
#include <system_error>

#include "platform/config_data.h"
#include "platform/encoding.h"
#include "platform/user_interface.h"
#include "shell/main_win.h"
#include "shell/standard_factory.h"

namespace meltora {
namespace {
namespace fs = std::filesystem;

// Collects what the compilation says instead of showing it.
class Quiet_UI final : public User_Interface {
 public:
  bool Has_Window() const override { return false; }
  // Nobody is there to answer, so each question is taken as cancelled.
  Msg_Answer Message_Box(const std::string& caption, const std::string& text, Msg_Buttons,
                         Msg_Icon) override {
    said += Utf8(caption) + " : " + Utf8(text) + "\n";
    return Msg_Answer::Cancel;
  }
  void Console_Line(const std::string& text) override { said += Utf8(text) + "\n"; }
  void Set_Command_Enabled(int, bool) override {}
  std::string said;
};

bool Copy_Data_Set(const fs::path& share, const fs::path& user, std::string& error) {
  // One error code runs through all the steps: once it is set, the later copies are skipped and
  // its message is the one reported.
  std::error_code ec;
  fs::create_directories(user / "bases", ec);
  if (!ec) fs::create_directories(user / "etudes", ec);
  for (const std::string& name : Data_Set_Files()) {
    if (ec) break;
    // Base files are overwritten, so that a layout begun earlier and left half done starts again
    // from the installed ones.
    fs::copy_file(share / name, user / "bases" / name, fs::copy_options::overwrite_existing, ec);
  }
  if (!ec && fs::is_directory(share / "examples")) {
    for (const auto& entry : fs::directory_iterator(share / "examples", ec)) {
      const fs::path target = user / "etudes" / entry.path().filename();
      if (!fs::exists(target)) fs::copy_file(entry.path(), target, ec);
      if (ec) break;
    }
  }
  if (ec) error = "copie du jeu de données impossible : " + ec.message();
  return !ec;
}

// Start-up compiles the thermochemical files, the refresh the exported material files.
bool Compile_Bases(std::string& error) {
  Quiet_UI quiet;
  // Messages go through the global interface, so it is replaced before Main_Win is built, whose
  // constructor may already report.
  User_Interface* previous = Set_UI(&quiet);
  bool ok = false;
  try {
    // Lives inside the try block, so it is destroyed before the previous interface is put back and
    // while `quiet` still exists.
    Main_Win win(Standard_Factory(), kDefaultConfigName);
    win.Cmd_Refresh();
    ok = win.Bases_Ok();
  } catch (const Fatal_Exit&) {
    ok = false;
  }
  Set_UI(previous);
  if (!ok) error = "compilation des bases impossible :\n" + quiet.said;
  return ok;
}

}  // namespace

const std::vector<std::string>& Data_Set_Files() {
  static const std::vector<std::string> files = {"THERMO.txt", "GAZ.txt",       "FERRAILLES.TXT",
                                                 "FONTES.TXT", "ADDITIONS.TXT", "DONNEES.CAN",
                                                 "SORTIES.CAN"};
  return files;
}

bool Enter_User_Folder(const std::string& share_dir, const std::string& user_dir,
                       std::string& error) {
  const fs::path share(share_dir), user(user_dir);
  std::error_code ec;
  const bool laid_out = fs::exists(user / kDefaultConfigName, ec);
  if (!laid_out && !Copy_Data_Set(share, user, error)) return false;
  // Must come before the compilation, which is given the configuration by its bare name and so
  // looks for it in the current folder.
  fs::current_path(user, ec);
  if (ec) {
    error = "dossier " + user_dir + " inaccessible : " + ec.message();
    return false;
  }
  if (laid_out) return true;
  // The configuration goes in first for the compilation, and is removed again when it fails.
  fs::copy_file(share / kDefaultConfigName, user / kDefaultConfigName, ec);
  if (ec) {
    error = "copie de la configuration impossible : " + ec.message();
    return false;
  }
  if (Compile_Bases(error)) return true;
  fs::remove(user / kDefaultConfigName, ec);
  return false;
}

}  // namespace meltora
