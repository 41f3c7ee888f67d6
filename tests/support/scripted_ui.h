#pragma once
// A user interface for tests: answers questions from a list and records what was shown.
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/user_interface.h"
#include "support/scripted_dialog.h"

namespace meltora::testing {

// What the user does in a data dialog; it ends with `return d.Ok();` or `return d.Cancel();`.
using Dialog_Script = std::function<int(Dialog_Session&)>;
inline Dialog_Script Press_Ok() {
  return [](Dialog_Session& d) { return d.Ok(); };
}
inline Dialog_Script Press_Cancel() {
  return [](Dialog_Session& d) { return d.Cancel(); };
}

struct Shown_Message {
  std::string caption;
  std::string text;
  Msg_Buttons buttons;
};

class Scripted_UI : public User_Interface {
 public:
  explicit Scripted_UI(bool has_window = true) : has_window_(has_window) {}

  bool Has_Window() const override { return has_window_; }
  Msg_Answer Message_Box(const std::string& caption, const std::string& text, Msg_Buttons buttons,
                         Msg_Icon) override {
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
  void Scroll_Text_To_Line(int line) override { scrolled_to.push_back(line); }
  int Run_Dialog(Dialog_Form& form) override {
    Dialog_Session session(form);
    Shown_Dialog shown = session;
    const Dialog_Script script = Next_Script(form.Resource_Name());
    shown.result = script ? script(session) : kId_Cancel;
    if (shown.result == kId_Ok) session.Store();
    dialogs.push_back(shown);
    return shown.result;
  }
  int Run_Choice(Choice_Form& form) override {
    shown_choices.push_back(form);
    if (choices.empty()) return kId_Cancel;
    const std::optional<int> choice = choices.front();
    choices.pop_front();
    if (!choice) return kId_Cancel;
    form.chosen = *choice;
    return kId_Ok;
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
  std::vector<int> scrolled_to;  // the lines of Scroll_Text_To_Line
  // Data dialogs: the script for a resource name when there is one, otherwise the next in
  // order; Cancel when there is neither. Each run is recorded as it opened, with its result.
  std::map<std::string, Dialog_Script> dialog_answers;
  std::deque<Dialog_Script> dialog_scripts;
  std::vector<Shown_Dialog> dialogs;
  // Single-choice dialogs: the item chosen before OK (0 for none; nullopt = Cancel; Cancel when
  // none is left), and the forms as they opened.
  std::deque<std::optional<int>> choices;
  std::vector<Choice_Form> shown_choices;

 private:
  std::optional<std::string> Next_Choice(std::deque<std::optional<std::string>>& choices,
                                         const std::string& initial) {
    offered_names.push_back(initial);
    if (choices.empty()) return std::nullopt;
    auto choice = choices.front();
    choices.pop_front();
    return choice;
  }

  Dialog_Script Next_Script(const std::string& resource) {
    const auto named = dialog_answers.find(resource);
    if (named != dialog_answers.end()) return named->second;
    if (dialog_scripts.empty()) return nullptr;
    Dialog_Script script = std::move(dialog_scripts.front());
    dialog_scripts.pop_front();
    return script;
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
