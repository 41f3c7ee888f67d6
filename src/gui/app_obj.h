#pragma once
// The application object: the main window over the window-free logic, assembled in the
// start-up order, and the program's run.
#include <memory>
#include <string>

#include "gui/main_window.h"
#include "gui/qt_ui.h"
#include "shell/command_table.h"

class QCoreApplication;

namespace meltora {
class Main_Win;
}

namespace meltora::gui {

class Qt_Printer;
class Results_View;

class App_Obj {
 public:
  // Builds the window and its menu, then the main window's logic: the configuration
  // (config_path, Windows-1252; empty for "Mel_Def.OPT") and the bases. A fatal error there
  // throws Fatal_Exit.
  explicit App_Obj(const std::string& config_path);
  ~App_Obj();
  App_Obj(const App_Obj&) = delete;
  App_Obj& operator=(const App_Obj&) = delete;

  // Shows the window: the display font, then the refresh of the material files when the
  // workbook is newer than the scrap base.
  void Start(bool maximised);

  Main_Window& Window() { return window_; }
  Qt_UI& Ui() { return ui_; }
  Main_Win& Win() { return *win_; }
  Qt_Printer& Printer() { return *printer_; }
  Command_Table& Commands() { return table_; }
  Results_View& Results() { return *results_; }

 private:
  // Installs the window's interface for the life of the object.
  struct Installed_UI {
    explicit Installed_UI(User_Interface& ui);
    ~Installed_UI();
    User_Interface* previous;
  };

  Main_Window window_;
  Qt_UI ui_;
  Installed_UI installed_;
  Command_Table table_;
  std::unique_ptr<Main_Win> win_;
  std::unique_ptr<Qt_Printer> printer_;
  Results_View* results_;  // owned by its dock in the window
};

// Qt's own texts (buttons of message boxes, the file, font and print dialogs) in French.
bool Install_French_Translation(QCoreApplication& app);

// The program: meltora [CONFIG [STUDY]]. Without CONFIG and without "Mel_Def.OPT" in the
// current folder, the per-user folder is used, laid out at the first start.
int Run_Program(int argc, char** argv);

}  // namespace meltora::gui
