/*
 * Drives a real main window with simulated mouse and key events, while a timer answers the modal
 * boxes these bring up. Answers to modal boxes are queued beforehand with Then or Click, because
 * the call that opens a modal box may not return until the box is closed. File dialogs go another
 * way: the hook set in Start takes paths from files_ and keeps the requests in offered_. Start
 * comes first, since the window is reached through app_.
 */
#include "window_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QWindow>

#include "gui/main_window.h"
#include "gui/qt_text.h"
#include "gui/text_view.h"
#include "shell/main_win.h"

namespace meltora::testing {

// The timeout is delivered by whichever event loop is running, so it also arrives while a dialog
// runs its own loop.
Modal_Answers::Modal_Answers() {
  timer_.setInterval(10);
  QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
  timer_.start();
}

void Modal_Answers::Then(std::function<void(QWidget*)> act) {
  actions_.push_back(std::move(act));
}

// Copies the texts, so the record outlives the box. Button labels keep their & mnemonics, and
// Click has to be given the same form.
Seen_Box Record(QMessageBox& box) {
  Seen_Box seen{box.windowTitle(), box.text(), {}};
  for (QAbstractButton* button : box.buttons()) seen.buttons << button->text();
  return seen;
}

void Modal_Answers::Click(const QString& button_text) {
  Then([this, button_text](QWidget* widget) {
    // A failed assertion leaves this lambda and not the test; the dialog then stays open until
    // Poll times it out.
    auto* box = qobject_cast<QMessageBox*>(widget);
    ASSERT_NE(box, nullptr) << "a message box was expected";
    seen.push_back(Record(*box));
    for (QAbstractButton* button : box->buttons()) {
      if (button->text() == button_text) {
        button->click();
        return;
      }
    }
    ADD_FAILURE() << "no button " << button_text.toStdString() << " in "
                  << seen.back().buttons.join(",").toStdString();
    box->reject();
  });
}

static void Close_Modal(QWidget* modal) {
  // QMessageBox is itself a QDialog, so it is tried first: its escape button gives the caller a
  // real answer where one exists.
  if (auto* box = qobject_cast<QMessageBox*>(modal)) {
    if (box->escapeButton() != nullptr) {
      box->escapeButton()->click();
    } else {
      box->reject();
    }
  } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
    dialog->reject();
  }
}

void Modal_Answers::Poll() {
  constexpr qint64 kLeftOpenMs = 30000;
  QWidget* modal = QApplication::activeModalWidget();
  if (modal == nullptr) return;
  // A dialog gets one answer: later ticks find it in last_ and do nothing until 30 seconds have
  // passed. QPointer turns null when the widget dies, so a new dialog at the same address is not
  // mistaken for the old one.
  if (modal == last_) {
    if (last_since_.elapsed() < kLeftOpenMs) return;
    ADD_FAILURE() << "a dialog was left open: " << modal->objectName().toStdString();
    last_since_.restart();
    Close_Modal(modal);
    return;
  }
  last_ = modal;
  last_since_.restart();
  // Every unexpected dialog is counted, but only a message box leaves an entry in seen.
  if (actions_.empty()) {
    ++unexpected;
    if (auto* box = qobject_cast<QMessageBox*>(modal)) seen.push_back(Record(*box));
    Close_Modal(modal);
    return;
  }
  auto act = std::move(actions_.front());
  actions_.pop_front();
  act(modal);
}

void Window_Test::Start(const std::string& config_path) {
  app_ = std::make_unique<gui::App_Obj>(config_path.empty() ? runtime_.Absolute_Config()
                                                            : config_path);
  // The request is noted before the queue is looked at, so cancelled dialogs appear in offered_
  // too. An empty queue cancels, just as a queued nullopt does.
  app_->Ui().Set_File_Hook([this](const gui::File_Choice& choice) -> std::optional<QString> {
    offered_.push_back(choice);
    if (files_.empty()) return std::nullopt;
    // A copy, because pop_front destroys the element.
    const std::optional<std::string> path = files_.front();
    files_.pop_front();
    if (!path) return std::nullopt;
    return gui::Path_To_Qt(*path);
  });
  Window().resize(960, 640);
  app_->Start(false);
  Activate();
}

void Window_Test::Activate() {
  // A hidden window cannot become active, and waiting for it would fail the test; Click_Menu gets
  // here with one after an item that closes the window.
  if (!Window().isVisible()) return;
  // Offscreen, a closed popup or box can stay the active window: the keys would go there.
  Window().windowHandle()->requestActivate();
  EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == &Window(); }));
}

void Window_Test::Choose_Files(std::initializer_list<std::optional<std::string>> paths) {
  files_.insert(files_.end(), paths.begin(), paths.end());
}

void Window_Test::Click_Menu(int id) {
  QAction* action = Window().Action(id);
  ASSERT_NE(action, nullptr) << id;
  std::vector<QMenu*> chain;
  for (QObject* object : action->associatedObjects()) {
    if (auto* menu = qobject_cast<QMenu*>(object)) chain.push_back(menu);
  }
  // The path to the item must be unambiguous, so it has to sit in exactly one menu; toolbars and
  // other holders were dropped by the cast.
  ASSERT_EQ(chain.size(), 1u) << id;
  // Climbs to the menu bar, putting parents in front: {sub} becomes {top, sub}. The action of a
  // top popup belongs to the bar, which is no QMenu, so the cast gives null and ends the loop.
  while (auto* parent =
             qobject_cast<QMenu*>(chain.front()->menuAction()->associatedObjects().value(0))) {
    chain.insert(chain.begin(), parent);
  }
  QMenuBar* bar = Window().menuBar();
  QTest::mouseClick(bar, Qt::LeftButton, {},
                    bar->actionGeometry(chain.front()->menuAction()).center());
  ASSERT_TRUE(QTest::qWaitFor([&] { return chain.front()->isVisible(); }));
  for (std::size_t k = 1; k < chain.size(); ++k) {
    // The pointer rests on the sub-popup's item until it opens.
    QMenu* outer = chain[k - 1];
    const QPoint at = outer->actionGeometry(chain[k]->menuAction()).center();
    QTest::mouseMove(outer, at);
    QTest::mouseClick(outer, Qt::LeftButton, {}, at);
    ASSERT_TRUE(QTest::qWaitFor([&] { return chain[k]->isVisible(); }, 2000));
  }
  QMenu* menu = chain.back();
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
  // A grayed item leaves its menu open: close it as a person would.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if ((*it)->isVisible()) (*it)->close();
  }
  QApplication::processEvents();
  Activate();
}

void Window_Test::Key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  Activate();
  QTest::keyClick(&Window(), key, modifiers);
  QApplication::processEvents();
}

bool Window_Test::Enabled(int id) const {
  QAction* action = app_->Window().Action(id);
  EXPECT_NE(action, nullptr) << id;
  // A missing action is reported as a failure and then reads as disabled, without being
  // dereferenced.
  return action != nullptr && action->isEnabled();
}

void Window_Test::Screenshot(const std::string& name) {
  QDir().mkpath(MELTORA_SCREENSHOT_DIR);
  QApplication::processEvents();
  // The image format follows from the extension in name.
  const QString path = QString(MELTORA_SCREENSHOT_DIR) + "/" + QString::fromStdString(name);
  EXPECT_TRUE(Window().grab().save(path)) << path.toStdString();
}

std::string Window_Test::Caption() const {
  return app_->Window().windowTitle().toStdString();
}

}  // namespace meltora::testing
