/*
 * Holds the pointer to the interface in use and falls back to a plain one on standard error while
 * it is null. Fatal_Report goes through whichever interface UI() returns, then throws Fatal_Exit,
 * so it does not return to its caller.
 */
#include "platform/user_interface.h"

#include <iostream>

#include "platform/encoding.h"
#include "platform/fatal_file.h"
#include "platform/program_launch.h"

namespace meltora {
namespace {

class Plain_UI final : public User_Interface {
 public:
  bool Has_Window() const override { return false; }
  Msg_Answer Message_Box(const std::string& caption, const std::string& text, Msg_Buttons buttons,
                         Msg_Icon) override {
    std::cerr << Utf8(caption) << ": " << Utf8(text) << '\n';
    return buttons == Msg_Buttons::Ok ? Msg_Answer::Ok : Msg_Answer::Cancel;
  }
  void Console_Line(const std::string& text) override { std::cerr << Utf8(text) << '\n'; }
  void Set_Command_Enabled(int, bool) override {}
};

Plain_UI& Plain() {
  // Built on first use, so it is available even to code that runs before main.
  static Plain_UI plain;
  return plain;
}

User_Interface* current = nullptr;

}  // namespace

bool User_Interface::Start_Outside_Program(const std::vector<std::string>& argv) {
  return Start_Program(argv);
}

User_Interface& UI() { return current != nullptr ? *current : Plain(); }

User_Interface* Set_UI(User_Interface* ui) {
  // A null result means the plain interface was in use; passing it back to Set_UI restores that
  // state.
  User_Interface* previous = current;
  current = ui;
  return previous;
}

void Fatal_Report(const std::string& unit, const std::string& message) {
  std::string title = "Erreur fatale";
  if (!unit.empty()) title += Ansi(", unité ") + unit;
  User_Interface& ui = UI();
  // The location is shown with the report but is not carried by the Fatal_Exit thrown below.
  const std::string where = Fatal_File::Where();
  if (ui.Has_Window()) {
    ui.Message_Box(title, where.empty() ? message : message + "\n" + where, Msg_Buttons::Ok,
                   Msg_Icon::Stop);
    ui.Message_Box("", "Quittez l application", Msg_Buttons::Ok, Msg_Icon::Stop);
  } else {
    ui.Console_Line(title);
    ui.Console_Line(message);
    if (!where.empty()) ui.Console_Line(where);
  }
  throw Fatal_Exit(title, message);
}

}  // namespace meltora
