/*
 * Lets a test work in modal dialogs through real key and mouse events. A test first registers a
 * script with In_Dialog, then triggers the command; the script runs when the dialog appears and
 * must end it. The controls are looked up by their template number, and a missing one is recorded
 * as a test failure. The report helpers turn computed texts into one string in which a line or its
 * last number can be found.
 */
#include "dialog_window_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <sstream>

#include "gui/qt_text.h"
#include "gui/template_dialog.h"
#include "shell/main_win.h"
#include "text/line_list.h"

namespace meltora::testing {
namespace {

// A null text, as before any computation, gives an empty string. Lines are numbered from 1.
std::string Joined(const Line_List* text) {
  std::string joined;
  if (text == nullptr) return joined;
  for (std::int32_t n = 1; n <= text->GetCount(); ++n) joined += text->Line_Text(n) + "\n";
  return joined;
}

}  // namespace

void Dialog_Window_Test::Open_Study(const std::string& name) {
  Start();
  // The answer is queued first, because the menu command asks for the file before it returns.
  Choose_Files({runtime_.Study(name)});
  Click_Menu(102);
  ASSERT_TRUE(Win().Data_Open);
}

void Dialog_Window_Test::In_Dialog(const std::string& resource, std::function<void(QDialog&)> act) {
  // Name and action are captured by copy: the script runs after In_Dialog has returned, when its
  // parameters no longer exist.
  modals_.Then([resource, act](QWidget* modal) {
    auto* dialog = qobject_cast<QDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    if (dialog->objectName().toStdString() != resource) {
      ADD_FAILURE() << "dialog " << dialog->objectName().toStdString() << " instead of "
                    << resource;
      // Closing the unexpected dialog lets the command that opened it return, so the test fails
      // instead of hanging.
      dialog->reject();
      return;
    }
    // The dialog has to be on screen before it is grabbed and clicked.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    QDir().mkpath(MELTORA_SCREENSHOT_DIR);
    const QString path = QString(MELTORA_SCREENSHOT_DIR) + "/" + dialog->objectName() + ".png";
    EXPECT_TRUE(dialog->grab().save(path)) << path.toStdString();
    act(*dialog);
    // A script that forgot to end the dialog would leave the test waiting.
    if (dialog->isVisible()) {
      ADD_FAILURE() << resource << " left open";
      dialog->reject();
    }
  });
}

QWidget* Dialog_Window_Test::Control(const QDialog& dialog, int number) {
  // A missing control is reported here but still returned as null, so callers check before using
  // it.
  QWidget* widget = gui::Find_Control(&dialog, number);
  EXPECT_NE(widget, nullptr) << number;
  return widget;
}

QString Dialog_Window_Test::Text(const QDialog& dialog, int number) {
  // qobject_cast gives null for a missing control as well as for one of another kind; both read as
  // empty text.
  auto* edit = qobject_cast<QLineEdit*>(Control(dialog, number));
  return edit != nullptr ? edit->text() : QString();
}

void Dialog_Window_Test::Retype(const QDialog& dialog, int number, const QString& text) {
  auto* edit = qobject_cast<QLineEdit*>(Control(dialog, number));
  ASSERT_NE(edit, nullptr) << number;
  edit->setFocus();
  // Select all, delete, then type: the field emits textEdited as for a person, which setText would
  // not do.
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(edit, Qt::Key_Delete);
  QTest::keyClicks(edit, text);
}

void Dialog_Window_Test::Click(const QDialog& dialog, int number) {
  QWidget* widget = Control(dialog, number);
  ASSERT_NE(widget, nullptr);
  // A box or a round button is clicked on its indicator: its widget may be wider than its text.
  if (qobject_cast<QCheckBox*>(widget) != nullptr ||
      qobject_cast<QRadioButton*>(widget) != nullptr) {
    // Eight pixels from the left edge, at mid height, falls on the indicator.
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(8, widget->height() / 2));
  } else {
    QTest::mouseClick(widget, Qt::LeftButton);
  }
}

int Dialog_Window_Test::Selected_Row(const QDialog& dialog, int number) {
  QListWidget* list = List(dialog, number);
  if (list == nullptr || list->selectedItems().isEmpty()) return -1;
  return list->row(list->selectedItems().first());
}

QListWidget* Dialog_Window_Test::List(const QDialog& dialog, int number) {
  auto* list = qobject_cast<QListWidget*>(Control(dialog, number));
  EXPECT_NE(list, nullptr) << number;
  return list;
}

void Dialog_Window_Test::Click_Item(const QDialog& dialog, int number, int row) {
  QListWidget* list = List(dialog, number);
  ASSERT_NE(list, nullptr);
  ASSERT_LT(row, list->count());
  // Scrolled into view first, because the rectangle of a hidden row lies outside the viewport and
  // the click would miss it. The viewport, not the list itself, receives the mouse events.
  list->scrollToItem(list->item(row));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualItemRect(list->item(row)).center());
}

std::string Dialog_Window_Test::Bed_Report() {
  return Joined(Win().Bed_Text().get());
}
std::string Dialog_Window_Test::Pivot_Report() {
  return Joined(Win().Pivot_Text().get());
}

std::string Dialog_Window_Test::Line_With(const std::string& text, const std::string& key) {
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (line.find(key) != std::string::npos) return line;
  }
  ADD_FAILURE() << "no line with " << key;
  return {};
}

double Dialog_Window_Test::Last_Number(const std::string& text, const std::string& key) {
  const std::string line = Line_With(text, key);
  // Trailing spaces are skipped, then the word before them is cut out. In "Total  650.0 " end is
  // 11 and start is 6, so 5 characters from 7 give "650.0". Without any space start is npos, and
  // start + 1 wraps to 0, taking the whole line. An empty line makes std::stod throw.
  const std::size_t end = line.find_last_not_of(' ');
  const std::size_t start = line.find_last_of(' ', end);
  return std::stod(line.substr(start + 1, end - start));
}

}  // namespace meltora::testing
