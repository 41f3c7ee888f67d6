#pragma once
// Dialog templates: the Qt Designer forms embedded under ":/dialogs/<resource name>.ui", whose
// widgets are named by control number ("c101" edit 1, "c201" box 1, "c301" button 1 of group 1,
// "c1001" list 1, "c1" OK, "c2" Cancel). One binder moves any form to and from its template:
// QLineEdit for edits, QCheckBox for boxes, QRadioButton for radios (one exclusive group per
// group number, whatever their parents), QListWidget for lists (the template's selection mode
// says whether several items can be selected), QPushButton for other buttons. Enter presses OK,
// Escape and closing the window Cancel.
#include <QDialog>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/dialog_controls.h"
#include "platform/dialog_form.h"

class QButtonGroup;

namespace meltora::gui {

// The template of a resource name, loaded with parent as its parent; null when there is none
// (or its top widget is not a dialog).
std::unique_ptr<QDialog> Load_Template(const std::string& resource_name, QWidget* parent);

// The widget of a control number in a loaded template; null when it has none.
QWidget* Find_Control(const QWidget* dialog, int number);
template <class W>
W* Find_Control_As(const QWidget* dialog, int number) {
  return qobject_cast<W*>(Find_Control(dialog, number));
}

// A template bound to a form: opened showing the form's values; OK stores the controls' values
// into the form and ends with kId_Ok, Cancel ends with kId_Cancel and stores nothing. A
// notification the form reacts to stores the values, calls the form and shows them again.
class Template_Dialog : public QObject {
  Q_OBJECT

 public:
  Template_Dialog(QWidget* parent, Dialog_Form& form);
  ~Template_Dialog() override;

  // False when the resource name has no template.
  bool Loaded() const { return dialog_ != nullptr; }
  QDialog* Dialog() const { return dialog_.get(); }
  QWidget* Control(int number) const { return Find_Control(dialog_.get(), number); }

  // The modal run.
  int Exec();
  // The result of a run that ended (kId_Cancel until one did).
  int Result() const;

 private:
  void Bind();
  void Show_Values();
  void Store_Values();
  void Notified(int control);

  Dialog_Form& form_;
  std::unique_ptr<QDialog> dialog_;
  std::vector<QButtonGroup*> groups_;
  bool showing_ = false;
};

// Runs the form's template modally over parent; kId_Cancel when there is no template.
// prepare, when given, runs once the template is loaded and shows the values (to hook signals
// of its widgets).
int Run_Template_Dialog(QWidget* parent, Dialog_Form& form,
                        const std::function<void(Template_Dialog&)>& prepare = {});

// The single-choice dialog: the form's items in list c1001 of its template, item `chosen`
// selected; on OK chosen becomes the selected item (0 for none).
int Run_Choice_Dialog(QWidget* parent, Choice_Form& form);

}  // namespace meltora::gui
