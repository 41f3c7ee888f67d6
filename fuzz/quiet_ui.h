#pragma once
// A user interface for the fuzz targets: reports go nowhere, the fuzzer only looks for crashes
// and leaks.
#include <string>

#include "platform/user_interface.h"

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

}  // namespace meltora::fuzzing
