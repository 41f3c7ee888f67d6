#pragma once
// A user interface for tests: answers questions from a list and records what was shown.
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/user_interface.h"

namespace meltora::testing {

struct Shown_Message {
  std::string caption;
  std::string text;
  Msg_Buttons buttons;
};

class Scripted_UI : public User_Interface {
 public:
  explicit Scripted_UI(bool has_window = true) : has_window_(has_window) {}

  bool Has_Window() const override { return has_window_; }
  Msg_Answer Message_Box(const std::string& caption, const std::string& text,
                         Msg_Buttons buttons, Msg_Icon) override {
    messages.push_back({caption, text, buttons});
    if (buttons == Msg_Buttons::Ok) return Msg_Answer::Ok;
    if (answers.empty()) return Msg_Answer::Cancel;
    const Msg_Answer a = answers.front();
    answers.pop_front();
    return a;
  }
  void Console_Line(const std::string& text) override { console.push_back(text); }
  void Set_Command_Enabled(int id, bool enabled) override { commands[id] = enabled; }

  std::deque<Msg_Answer> answers;  // for questions, in order; Cancel when none is left
  std::vector<Shown_Message> messages;
  std::vector<std::string> console;
  std::map<int, bool> commands;

 private:
  bool has_window_;
};

// Installs a Scripted_UI for the life of the object.
class Scoped_UI {
 public:
  explicit Scoped_UI(Scripted_UI& ui) : previous_(Set_UI(&ui)) {}
  ~Scoped_UI() { Set_UI(previous_); }

 private:
  User_Interface* previous_;
};

}  // namespace meltora::testing
