/*
 * Starts the graphical program: prepares Qt, picks the configuration, builds the objects and runs
 * the event loop. The constructor joins logic, window, printer and command table; Start then shows
 * the window and attaches the logic to it. Run_Program turns a fatal exit into status 1.
 */
#include "gui/app_obj.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QScreen>
#include <QStandardPaths>
#include <QTranslator>

#include "dialogs/dialog_commands.h"
#include "gui/about_box.h"
#include "gui/qt_printer.h"
#include "gui/qt_text.h"
#include "gui/results_view.h"
#include "gui/window_commands.h"
#include "shell/main_win.h"
#include "shell/standard_factory.h"
#include "shell/user_folder.h"

namespace meltora::gui {

// Keeps the interface that Set_UI replaced, so that the destructor can put it back.
App_Obj::Installed_UI::Installed_UI(User_Interface& ui) : previous(Set_UI(&ui)) {}
App_Obj::Installed_UI::~Installed_UI() {
  Set_UI(previous);
}

App_Obj::App_Obj(const std::string& config_path) : ui_(window_), installed_(ui_) {
  Register_Shell_Commands(table_);
  Register_Dialog_Commands(table_);
  win_ = std::make_unique<Main_Win>(Standard_Factory(), config_path);
  printer_ = std::make_unique<Qt_Printer>(win_->Font);
  win_->Printer = printer_.get();
  Register_Window_Commands(table_, window_, *printer_);
  results_ = Add_Results_View(window_, *win_);
  // Both functions run later and reach results_ through this, so the object must stay in place
  // while the printer can call them.
  printer_->Set_Chart_Painter(
      [this](QPainter& painter, QPrinter& printer) { results_->Paint_Charts(painter, printer); },
      [this] { return results_->Tabs().count() > 0; });
}

App_Obj::~App_Obj() {
  // The logic goes first: the window and its interface outlive everything it shows.
  win_.reset();
  // The logic held a bare pointer to the printer, so the printer goes second.
  printer_.reset();
}

void App_Obj::Start(bool maximised) {
  // The folder is read at each call, so a later change of Work_Dir is followed.
  ui_.Set_Start_Folder([this] { return win_->Config().Work_Dir; });
  if (maximised) {
    window_.setGeometry(window_.screen()->availableGeometry());
    window_.showMaximized();
  } else {
    window_.show();
  }
  win_->Setup_Window();
  window_.Attach(win_.get(), &table_);
}

bool Install_French_Translation(QCoreApplication& app) {
  // Owned by the application, because installing a translator does not pass ownership to Qt and it
  // must stay alive while in use.
  auto* translator = new QTranslator(&app);
  if (!translator->load(QStringLiteral("qtbase_fr"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

namespace {

// The configuration to start with: the one named, "Mel_Def.OPT" here, or the per-user folder's.
std::string Choose_Config(const QStringList& args) {
  if (args.size() > 1) return Path_From_Qt(args[1]);
  if (QFileInfo::exists(kDefaultConfigName)) return kDefaultConfigName;
  const QString share =
      QDir(QCoreApplication::applicationDirPath()).absoluteFilePath("../share/meltora");
  const QString user =
      QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/meltora";
  std::string error;
  // cleanPath folds the "..": /usr/bin/../share/meltora becomes /usr/share/meltora. After a
  // failure the box is shown and the default name is still returned.
  if (!Enter_User_Folder(QDir::cleanPath(share).toStdString(), user.toStdString(), error)) {
    QMessageBox::critical(nullptr, QStringLiteral("Pb initialisation"),
                          QString::fromStdString(error));
  }
  return kDefaultConfigName;
}

}  // namespace

int Run_Program(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(kProgramTitle);
  QApplication::setApplicationVersion(Program_Version());
  QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("meltora")));
  // Comes before Choose_Config, which may already show a message box. The result is ignored:
  // without the translation file the program runs on.
  Install_French_Translation(app);
  const QStringList args = QApplication::arguments();
  const std::string config = Choose_Config(args);
  int status = 0;
  try {
    // Lives inside the try block, so its widgets are destroyed before app, which they need.
    App_Obj program(config);
    program.Start(true);
    if (args.size() > 2) program.Win().Open_Study(Path_From_Qt(args[2]));
    status = QApplication::exec();
    if (program.Window().Ended_By_Fatal_Error()) status = 1;
  } catch (const Fatal_Exit&) {
    status = 1;
  }
  return status;
}

}  // namespace meltora::gui
