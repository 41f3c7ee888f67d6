/*
 * Turns the menu description into Qt actions and sends each triggered id through Run_Command to
 * the command table, over the logic given to Attach. The constructor builds the menu while win_
 * and table_ are still null, so commands do nothing until Attach is called. A fatal error sets
 * fatal_, which blocks further commands and lets the window close without asking Can_Close.
 */
#include "gui/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>

#include "gui/qt_text.h"
#include "gui/text_view.h"
#include "platform/user_interface.h"
#include "shell/command_table.h"
#include "shell/main_win.h"
#include "shell/menu_resource.h"

namespace meltora::gui {
namespace {

// An item with children becomes a submenu and its own id is not recorded, so Action() finds leaf
// commands only. If an id occurs twice, the later action replaces the earlier one in the map.
void Add_Items(Main_Window& window, QMenu& menu, const std::vector<Menu_Item>& items,
               std::map<int, QAction*>& actions) {
  for (const Menu_Item& item : items) {
    if (!item.items.empty()) {
      Add_Items(window, *menu.addMenu(To_Qt(item.text)), item.items, actions);
      continue;
    }
    QAction* action = menu.addAction(To_Qt(Menu_Label(item.text)));
    action->setEnabled(item.enabled);
    if (!item.accelerator.empty()) {
      action->setShortcut(QKeySequence(QString::fromStdString(item.accelerator)));
      action->setShortcutContext(Qt::WindowShortcut);
    }
    // Copied for the lambda, which runs long after the loop's item is gone.
    const int id = item.id;
    QObject::connect(action, &QAction::triggered, &window,
                     [&window, id] { window.Run_Command(id); });
    actions[id] = action;
  }
}

}  // namespace

Main_Window::Main_Window(QWidget* parent) : QMainWindow(parent), view_(new Text_View(this)) {
  setWindowTitle(kProgramTitle);
  setCentralWidget(view_);
  setFocusProxy(view_);
  Build_Menu();
}

void Main_Window::Build_Menu() {
  for (const Menu_Item& popup : Menu_Mel()) {
    Add_Items(*this, *menuBar()->addMenu(To_Qt(popup.text)), popup.items, actions_);
  }
}

void Main_Window::Attach(Main_Win* win, const Command_Table* table) {
  win_ = win;
  table_ = table;
  view_->Attach(win);
}

QAction* Main_Window::Action(int id) const {
  const auto found = actions_.find(id);
  return found == actions_.end() ? nullptr : found->second;
}

void Main_Window::Run_Command(int id) {
  if (win_ == nullptr || table_ == nullptr || fatal_) return;
  QAction* action = Action(id);
  // A grayed command cannot be reached, whatever asks for it.
  if (action != nullptr && !action->isEnabled()) return;
  try {
    table_->Run(*win_, id);
  } catch (const Fatal_Exit&) {
    // The two boxes have been shown; the program ends without asking anything more (the
    // last window closed ends the message loop).
    fatal_ = true;
    // fatal_ must be set before this call: closeEvent reads it to skip Can_Close.
    close();
    return;
  }
  emit Command_Done(id);
}

void Main_Window::keyPressEvent(QKeyEvent* event) {
  // The view gets plain keys first; those it declines, and those with modifiers, take Qt's usual
  // path.
  if (event->modifiers() == Qt::NoModifier && view_->Scroll_Key(event->key())) {
    event->accept();
  } else {
    QMainWindow::keyPressEvent(event);
  }
}

void Main_Window::closeEvent(QCloseEvent* event) {
  if (!fatal_ && win_ != nullptr && !win_->Can_Close()) {
    event->ignore();
    return;
  }
  event->accept();
}

}  // namespace meltora::gui
