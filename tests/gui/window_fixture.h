#pragma once
// The real main window on a laid-out runtime folder, driven as a person would: menus by mouse,
// accelerators by key, file dialogs answered through the window's hook, and modal boxes answered
// as they open.
#include <gtest/gtest.h>

#include <QPointer>
#include <QString>
#include <QElapsedTimer>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gui/app_obj.h"
#include "support/runtime_dir.h"

class QMessageBox;

namespace meltora::testing {

struct Seen_Box {
  QString title;
  QString text;
  QStringList buttons;
};

// Answers modal dialogs one after the other as they open. A dialog that no answer was queued
// for is recorded and closed by its escape button, and one that an answer left open (a failed
// assertion inside it) is closed after a while, so that a test never hangs.
class Modal_Answers {
 public:
  Modal_Answers();
  // The next dialog is handed to act.
  void Then(std::function<void(QWidget*)> act);
  // The next dialog is a message box: it is recorded and this button is clicked.
  void Click(const QString& button_text);

  std::vector<Seen_Box> seen;
  int unexpected = 0;
  bool All_Answered() const { return actions_.empty(); }

 private:
  void Poll();

  QTimer timer_;
  std::deque<std::function<void(QWidget*)>> actions_;
  QPointer<QWidget> last_;
  QElapsedTimer last_since_;
};

Seen_Box Record(QMessageBox& box);

class Window_Test : public ::testing::Test {
 protected:
  // The window on the runtime's configuration (or another), shown at a fixed size.
  void Start(const std::string& config_path = {});
  gui::App_Obj& App() { return *app_; }
  Main_Win& Win() { return app_->Win(); }
  gui::Main_Window& Window() { return app_->Window(); }

  // The next file dialogs choose these paths (Windows-1252; nullopt cancels).
  void Choose_Files(std::initializer_list<std::optional<std::string>> paths);
  // Opens the action's popup from the menu bar and clicks the item.
  void Click_Menu(int id);
  // A key typed in the window.
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  bool Enabled(int id) const;
  // Makes the main window the active one, as a click on it would.
  void Activate();
  // The window grabbed into the screenshot folder.
  void Screenshot(const std::string& name);
  std::string Caption() const;

  Runtime_Dir runtime_;
  Modal_Answers modals_;
  std::unique_ptr<gui::App_Obj> app_;
  std::deque<std::optional<std::string>> files_;
  std::vector<gui::File_Choice> offered_;
};

}  // namespace meltora::testing
