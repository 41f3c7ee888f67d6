#pragma once
// The user interface of the window: message boxes, the file dialogs, the menu states, the
// caption and the text view of the main window.
#include <QString>
#include <QStringList>
#include <functional>

#include "platform/user_interface.h"

namespace meltora::gui {

class Main_Window;

// What a file dialog is opened with.
struct File_Choice {
  bool save = false;
  QString folder;        // the folder shown first
  QString initial_name;  // a file name, or empty when a pattern was offered
  QString filter;        // "Fichiers (*.D)" ...
  QString suffix;        // the extension without its ".", added to a name typed without one
};

class Qt_UI final : public User_Interface {
 public:
  // Answers a file dialog instead of the system's dialog (tests); nullopt = cancelled.
  using File_Hook = std::function<std::optional<QString>(const File_Choice&)>;

  explicit Qt_UI(Main_Window& window) : window_(window) {}

  bool Has_Window() const override { return true; }
  Msg_Answer Message_Box(const std::string& caption, const std::string& text, Msg_Buttons buttons,
                         Msg_Icon icon) override;
  void Console_Line(const std::string& text) override;
  void Set_Command_Enabled(int command_id, bool enabled) override;
  void Set_Caption(const std::string& caption) override;
  void Shown_Text_Changed(bool to_origin) override;
  std::optional<std::string> Choose_Open_File(const std::string& initial_name) override;
  std::optional<std::string> Choose_Save_File(const std::string& initial_name) override;
  int Run_Dialog(Dialog_Form& form) override;
  int Run_Choice(Choice_Form& form) override;
  void Scroll_Text_To_Line(int line) override;

  // The folder the file dialogs start in when the offered name has none, asked at each choice
  // (the work folder can change while the program runs).
  void Set_Start_Folder(std::function<std::string()> folder) { start_folder_ = std::move(folder); }
  void Set_File_Hook(File_Hook hook) { file_hook_ = std::move(hook); }

 private:
  std::optional<std::string> Choose_File(bool save, const std::string& initial_name);

  Main_Window& window_;
  std::function<std::string()> start_folder_;
  File_Hook file_hook_;
};

// The dialog's settings for an offered name: "*.D" gives the pattern, a name gives itself.
File_Choice Make_File_Choice(bool save, const std::string& initial_name,
                             const std::string& start_folder);

}  // namespace meltora::gui
