#pragma once
// The one interface through which the core reaches the screen. The Qt window, the console
// and the tests each implement it. Every text crossing it is Windows-1252.
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "platform/dialog_form.h"

namespace meltora {

enum class Msg_Buttons { Ok, Yes_No_Cancel };
enum class Msg_Icon { None, Information, Question, Exclamation, Stop };
enum class Msg_Answer { Ok, Yes, No, Cancel };

class User_Interface {
 public:
  virtual ~User_Interface() = default;

  // True when a window shows the program; without one, fatal reports go to Console_Line.
  virtual bool Has_Window() const = 0;
  virtual Msg_Answer Message_Box(const std::string& caption, const std::string& text,
                                 Msg_Buttons buttons, Msg_Icon icon) = 0;
  // One line of the console text window.
  virtual void Console_Line(const std::string& text) = 0;
  // Menu command state: enabled, or grayed.
  virtual void Set_Command_Enabled(int command_id, bool enabled) = 0;

  // The main window's caption.
  virtual void Set_Caption(const std::string&) {}
  // The shown text (or its measure) changed: repaint it, first scrolling to the origin when
  // to_origin.
  virtual void Shown_Text_Changed(bool /*to_origin*/) {}
  // The open-file choice (the file must exist) and the save-file choice (which asks before
  // overwriting), starting from initial_name ("*.D" or a file name); nullopt when cancelled.
  virtual std::optional<std::string> Choose_Open_File(const std::string&) { return std::nullopt; }
  virtual std::optional<std::string> Choose_Save_File(const std::string&) { return std::nullopt; }
  // Runs the dialog template named by the form modally over the main window: the form's values
  // are shown when it opens and stored back on OK. kId_Ok or kId_Cancel; Cancel without a
  // window.
  virtual int Run_Dialog(Dialog_Form&) { return kId_Cancel; }
  // The same for a single-choice list dialog.
  virtual int Run_Choice(Choice_Form&) { return kId_Cancel; }
  // Scrolls the shown text vertically so that line + 1 is the first visible line; the column
  // stays.
  virtual void Scroll_Text_To_Line(int /*line*/) {}
  // Starts an outside program (the spreadsheet) without waiting; false when it could not start.
  virtual bool Start_Outside_Program(const std::vector<std::string>& argv);
};

// The interface in use. Until one is installed, a plain one writes to standard error and
// answers every question with the choice that changes nothing (Cancel).
User_Interface& UI();
// Installs ui (not owned; nullptr restores the plain one) and returns the previous one.
User_Interface* Set_UI(User_Interface* ui);

// The end of the program after a fatal report: thrown once the report has been shown,
// caught only by the program's top level.
class Fatal_Exit : public std::exception {
 public:
  Fatal_Exit(std::string title, std::string message)
      : title_(std::move(title)), message_(std::move(message)) {}
  const char* what() const noexcept override { return message_.c_str(); }
  const std::string& Title() const { return title_; }
  const std::string& Message() const { return message_; }

 private:
  std::string title_;
  std::string message_;
};

// Shows the fatal report ("Erreur fatale" + ", unité " + unit, then the message; with a
// window, two message boxes) and ends the program by throwing Fatal_Exit.
[[noreturn]] void Fatal_Report(const std::string& unit, const std::string& message);

}  // namespace meltora
