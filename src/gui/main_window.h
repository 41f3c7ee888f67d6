#pragma once
// The main window: the menu "Menu_Mel" with its accelerators and the text view. Every command
// runs through the command table over the window-free main window; the menu states are set by
// that logic only.
#include <QMainWindow>
#include <map>

namespace meltora {
class Command_Table;
class Main_Win;
}  // namespace meltora

namespace meltora::gui {

class Text_View;

class Main_Window : public QMainWindow {
  Q_OBJECT
 public:
  explicit Main_Window(QWidget* parent = nullptr);

  void Attach(Main_Win* win, const Command_Table* table);
  // The action of a command id; null when the menu has none.
  QAction* Action(int id) const;
  Text_View& View() const { return *view_; }

  // Runs a command. A fatal error ends the program: the window closes without asking.
  void Run_Command(int id);
  bool Ended_By_Fatal_Error() const { return fatal_; }

 signals:
  // A command has run (the results to show may have changed).
  void Command_Done(int id);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Build_Menu();

  Text_View* view_;
  std::map<int, QAction*> actions_;
  Main_Win* win_ = nullptr;
  const Command_Table* table_ = nullptr;
  bool fatal_ = false;
};

}  // namespace meltora::gui
