#pragma once
// A user interface for tests: answers questions from a list and records what was shown.
#include <deque>
#include <map>
#include <optional>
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
  void Set_Caption(const std::string& caption) override { captions.push_back(caption); }
  void Shown_Text_Changed(bool to_origin) override { shown_changes.push_back(to_origin); }
  std::optional<std::string> Choose_Open_File(const std::string& initial) override {
    return Next_Choice(open_files, initial);
  }
  std::optional<std::string> Choose_Save_File(const std::string& initial) override {
    return Next_Choice(save_files, initial);
  }
  bool Start_Outside_Program(const std::vector<std::string>& argv) override {
    started.push_back(argv);
    return true;
  }

  std::deque<Msg_Answer> answers;  // for questions, in order; Cancel when none is left
  std::vector<Shown_Message> messages;
  std::vector<std::string> console;
  std::map<int, bool> commands;
  // File choices, in order (nullopt = cancelled; cancelled when none is left), and the initial
  // names the choices were offered with.
  std::deque<std::optional<std::string>> open_files;
  std::deque<std::optional<std::string>> save_files;
  std::vector<std::string> offered_names;
  std::vector<std::string> captions;
  std::vector<bool> shown_changes;  // one per change, true when scrolled to the origin
  std::vector<std::vector<std::string>> started;

 private:
  std::optional<std::string> Next_Choice(std::deque<std::optional<std::string>>& choices,
                                         const std::string& initial) {
    offered_names.push_back(initial);
    if (choices.empty()) return std::nullopt;
    auto choice = choices.front();
    choices.pop_front();
    return choice;
  }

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
