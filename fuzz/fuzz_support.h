#pragma once
// What the fuzz targets share: a user interface that shows nothing, per-process file names (safe
// with -jobs), and a runtime folder laid out once per process from the installation data, with
// its bases compiled by the program and a main window open on it.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "platform/user_interface.h"
#include "shell/main_win.h"
#include "shell/standard_factory.h"
#include "support/runtime_dir.h"

namespace meltora::fuzzing {

class Quiet_UI final : public User_Interface {
 public:
  bool Has_Window() const override { return false; }
  Msg_Answer Message_Box(const std::string&, const std::string&, Msg_Buttons buttons,
                         Msg_Icon) override {
    return buttons == Msg_Buttons::Ok ? Msg_Answer::Ok : Msg_Answer::Cancel;
  }
  void Console_Line(const std::string&) override {}
  void Set_Command_Enabled(int, bool) override {}
};

// Installs one Quiet_UI for the whole fuzzing run.
inline void Install_Quiet_UI() {
  static Quiet_UI ui;
  static const bool installed = (Set_UI(&ui), true);
  (void)installed;
}

// A file of this process's own folder in the temporary directory (removed at the end).
inline std::string Temp_Path(const std::string& name) {
  struct Folder {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("meltora_fuzz_" + std::to_string(getpid()));
    Folder() { std::filesystem::create_directories(path); }
    ~Folder() {
      std::error_code ignored;
      std::filesystem::remove_all(path, ignored);
    }
  };
  static const Folder dir;
  return (dir.path / name).string();
}

inline void Write_File(const std::string& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// The runtime folder and a main window on it, made at the first call.
inline meltora::testing::Runtime_Dir& Runtime() {
  Install_Quiet_UI();
  static meltora::testing::Runtime_Dir runtime;
  return runtime;
}

inline Main_Win& Window() {
  static Main_Win win(Standard_Factory(), Runtime().Absolute_Config());
  return win;
}

}  // namespace meltora::fuzzing
