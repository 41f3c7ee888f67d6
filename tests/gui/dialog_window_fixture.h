#pragma once
// The main window on an example study, with the means to work in the modal dialogs that its
// commands open: controls found by number, typed into and clicked as a person would, and each
// dialog saved as a screenshot of its own.
#include <QDialog>
#include <QString>
#include <functional>
#include <string>

#include "window_fixture.h"

class QListWidget;

namespace meltora::testing {

class Dialog_Window_Test : public Window_Test {
 protected:
  // Starts the window and opens the study from the menu.
  void Open_Study(const std::string& name = "GRISE_VF.D");
  // The next modal window must be the dialog of that template: it is saved as
  // "<resource>.png", then handed to act, which ends it.
  void In_Dialog(const std::string& resource, std::function<void(QDialog&)> act);

 public:
  static QWidget* Control(const QDialog& dialog, int number);
  static QString Text(const QDialog& dialog, int number);
  // Replaces a field's text by typing.
  static void Retype(const QDialog& dialog, int number, const QString& text);
  static void Click(const QDialog& dialog, int number);
  static void Click_Item(const QDialog& dialog, int number, int row);
  static QListWidget* List(const QDialog& dialog, int number);
  // The selected row of a list, -1 when none is.
  static int Selected_Row(const QDialog& dialog, int number);

  // The results texts of the last computations, joined by line ends.
  std::string Bed_Report();
  std::string Pivot_Report();
  // The first line of a text holding key.
  static std::string Line_With(const std::string& text, const std::string& key);
  // The last number of that line.
  static double Last_Number(const std::string& text, const std::string& key);
};

}  // namespace meltora::testing
