/*
 * Runs dialogs loaded from embedded templates and moves values between their widgets and a form.
 * Construction loads the template, connects its signals and shows the form's values. While the
 * dialog runs, a control the form reacts to goes through Notified, which stores the widgets'
 * values, calls the form and shows the result. Accepting the dialog stores the values a last time.
 * The showing_ flag keeps updates made by the code from being taken for user actions.
 * Run_Choice_Dialog fills and reads its single list directly, without that machinery.
 */
#include "gui/template_dialog.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QUiLoader>
#include <QtGlobal>

#include "gui/qt_text.h"

namespace meltora::gui {
namespace {

QString Control_Name(int number) {
  return QStringLiteral("c%1").arg(number);
}

// The OK and Cancel buttons end the run; Enter presses OK.
void Bind_Buttons(QDialog& dialog) {
  // A template may lack either button; the one that is missing is simply not connected.
  if (auto* ok = Find_Control_As<QPushButton>(&dialog, kId_Ok)) {
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
  }
  if (auto* cancel = Find_Control_As<QAbstractButton>(&dialog, kId_Cancel)) {
    QObject::connect(cancel, &QAbstractButton::clicked, &dialog, &QDialog::reject);
  }
}

void Show_List(QListWidget& list, const std::vector<std::string>& items,
               const std::vector<bool>& selected) {
  // The items are rebuilt only when their number or a text differs, since clearing the list would
  // also lose its scroll position and current item on each redisplay.
  bool same = list.count() == static_cast<int>(items.size());
  for (int j = 0; same && j < list.count(); ++j) same = list.item(j)->text() == To_Qt(items[j]);
  if (!same) {
    list.clear();
    for (const std::string& item : items) list.addItem(To_Qt(item));
  }
  list.clearSelection();
  // Stops at the shorter of the two vectors: items A and B with a single flag, true, leave A
  // selected and B not.
  for (std::size_t j = 0; j < selected.size() && j < items.size(); ++j) {
    if (selected[j]) list.item(static_cast<int>(j))->setSelected(true);
  }
}

std::vector<bool> Selection_Of(const QListWidget& list) {
  std::vector<bool> selected(static_cast<std::size_t>(list.count()), false);
  for (int j = 0; j < list.count(); ++j)
    selected[static_cast<std::size_t>(j)] = list.item(j)->isSelected();
  return selected;
}

// "c101" gives 101. A name without the "c", or without a plain number after it, gives 0, which
// Bind passes over.
int Number_Of(const QObject* widget) {
  bool ok = false;
  const int number = widget->objectName().mid(1).toInt(&ok);
  return ok && widget->objectName().startsWith(QLatin1Char('c')) ? number : 0;
}

}  // namespace

std::unique_ptr<QDialog> Load_Template(const std::string& resource_name, QWidget* parent) {
  QFile file(QStringLiteral(":/dialogs/%1.ui").arg(To_Qt(resource_name)));
  if (!file.open(QIODevice::ReadOnly)) {
    qWarning("No dialog template %s", resource_name.c_str());
    return nullptr;
  }
  QUiLoader loader;
  // Owns the loaded widget until it proves to be a dialog, so a template with another top widget
  // is deleted on return. A failed load gives null and ends in the same branch.
  std::unique_ptr<QWidget> widget(loader.load(&file, parent));
  auto* dialog = qobject_cast<QDialog*>(widget.get());
  if (dialog == nullptr) {
    qWarning("Dialog template %s: %s", resource_name.c_str(), qPrintable(loader.errorString()));
    return nullptr;
  }
  // Ownership moves to the returned pointer although the dialog may also have a Qt parent. The
  // caller must destroy it before that parent, which would otherwise delete it too.
  widget.release();
  return std::unique_ptr<QDialog>(dialog);
}

QWidget* Find_Control(const QWidget* dialog, int number) {
  return dialog != nullptr ? dialog->findChild<QWidget*>(Control_Name(number)) : nullptr;
}

// Only a reference to the form is kept, so it must outlive this object. When loading fails nothing
// is bound, and Loaded() and Exec() report it.
Template_Dialog::Template_Dialog(QWidget* parent, Dialog_Form& form)
    : form_(form), dialog_(Load_Template(form.Resource_Name(), parent)) {
  if (dialog_ == nullptr) return;
  Bind();
  Show_Values();
}

Template_Dialog::~Template_Dialog() = default;

void Template_Dialog::Bind() {
  QDialog& dialog = *dialog_;
  Bind_Buttons(dialog);
  // Emitted before exec() returns, so the form already holds the values when the caller sees
  // kId_Ok. Rejecting has no such connection.
  connect(&dialog, &QDialog::accepted, this, &Template_Dialog::Store_Values);
  for (int g = 1; g <= form_.Radio_Count(); ++g) {
    auto* group = new QButtonGroup(&dialog);
    group->setExclusive(true);
    for (int k = 1; k <= form_.Radio_Size(g); ++k) {
      if (auto* button = Find_Control_As<QRadioButton>(&dialog, Radio_Control(g, k))) {
        // Qt's automatic exclusion works among buttons with the same parent, and would tie
        // together different groups placed side by side. The button group alone enforces one
        // choice.
        button->setAutoExclusive(false);
        // The position in the group, from 1, is the button's id; Show_Values and Store_Values look
        // buttons up by it.
        group->addButton(button, k);
      }
    }
    // idClicked comes from clicks, not from setChecked, so showing values doesn't set it off.
    connect(group, &QButtonGroup::idClicked, this,
            [this, g](int k) { Notified(Radio_Control(g, k)); });
    // Added even when no button was found, so that groups_[g - 1] stays group g.
    groups_.push_back(group);
  }
  for (int k = 1; k <= form_.List_Count(); ++k) {
    const int number = form_.List_Control_Number(k);
    if (auto* list = Find_Control_As<QListWidget>(&dialog, number)) {
      connect(list, &QListWidget::itemSelectionChanged, this, [this, number] { Notified(number); });
    }
  }
  for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
    const int number = Number_Of(button);
    // OK and Cancel are already connected by Bind_Buttons, and buttons without a control number
    // give 0.
    if (number > kId_Cancel) {
      connect(button, &QPushButton::clicked, this, [this, number] { Notified(number); });
    }
  }
}

void Template_Dialog::Show_Values() {
  const Dialog_Controls c = Show_Form(form_);
  QDialog& dialog = *dialog_;
  // The setters below can emit the signals connected in Bind; while this is set, Notified ignores
  // them. Otherwise half-shown values could be stored back into the form.
  showing_ = true;
  for (std::size_t i = 0; i < c.checks.size(); ++i) {
    const int number = Check_Control(static_cast<int>(i) + 1);
    if (auto* box = Find_Control_As<QCheckBox>(&dialog, number)) box->setChecked(c.checks[i]);
  }
  for (std::size_t g = 0; g < c.radios.size() && g < groups_.size(); ++g) {
    QButtonGroup& group = *groups_[g];
    // An exclusive group refuses to uncheck its checked button. Lifting the rule lets the form's
    // state be shown as it is, including a group with no choice.
    group.setExclusive(false);
    for (std::size_t k = 0; k < c.radios[g].size(); ++k) {
      if (QAbstractButton* button = group.button(static_cast<int>(k) + 1)) {
        button->setChecked(c.radios[g][k]);
      }
    }
    group.setExclusive(true);
  }
  for (std::size_t i = 0; i < c.edits.size(); ++i) {
    if (auto* edit = Find_Control_As<QLineEdit>(&dialog, Edit_Control(static_cast<int>(i) + 1))) {
      // The limit is set before the text, so a longer text is cut to it. A negative limit counts
      // as 0, which leaves the edit empty.
      edit->setMaxLength(std::max(c.edit_limit, 0));
      edit->setText(To_Qt(c.edits[i]));
    }
  }
  for (std::size_t k = 0; k < c.list_numbers.size(); ++k) {
    if (auto* list = Find_Control_As<QListWidget>(&dialog, c.list_numbers[k])) {
      const QSignalBlocker blocker(list);
      Show_List(*list, c.list_items[k], c.list_selected[k]);
    }
  }
  showing_ = false;
}

void Template_Dialog::Store_Values() {
  // Controls the template lacks keep the form's values.
  Dialog_Controls c = Show_Form(form_);
  const QDialog& dialog = *dialog_;
  for (std::size_t i = 0; i < c.edits.size(); ++i) {
    if (auto* edit = Find_Control_As<QLineEdit>(&dialog, Edit_Control(static_cast<int>(i) + 1))) {
      c.edits[i] = From_Qt(edit->text());
    }
  }
  for (std::size_t i = 0; i < c.checks.size(); ++i) {
    const int number = Check_Control(static_cast<int>(i) + 1);
    if (auto* box = Find_Control_As<QCheckBox>(&dialog, number)) {
      // A partially checked box is stored as false.
      c.checks[i] = box->checkState() == Qt::Checked;
    }
  }
  for (std::size_t g = 0; g < c.radios.size() && g < groups_.size(); ++g) {
    for (std::size_t k = 0; k < c.radios[g].size(); ++k) {
      const QAbstractButton* button = groups_[g]->button(static_cast<int>(k) + 1);
      if (button != nullptr) c.radios[g][k] = button->isChecked();
    }
  }
  for (std::size_t k = 0; k < c.list_numbers.size(); ++k) {
    if (auto* list = Find_Control_As<QListWidget>(&dialog, c.list_numbers[k])) {
      c.list_selected[k] = Selection_Of(*list);
    }
  }
  Store_Form(c, form_);
}

// The order matters: storing first lets the form react to what the user has just entered, and
// showing afterwards displays whatever the reaction changed. Controls the form doesn't react to
// are read only when a later store takes place.
void Template_Dialog::Notified(int control) {
  if (showing_ || !form_.Reacts_To(control)) return;
  Store_Values();
  form_.Notify(control);
  Show_Values();
}

int Template_Dialog::Exec() {
  if (dialog_ == nullptr) return kId_Cancel;
  dialog_->exec();
  return Result();
}

int Template_Dialog::Result() const {
  // A dialog that has not been run has the result Rejected, hence kId_Cancel.
  return dialog_ != nullptr && dialog_->result() == QDialog::Accepted ? kId_Ok : kId_Cancel;
}

int Run_Template_Dialog(QWidget* parent, Dialog_Form& form,
                        const std::function<void(Template_Dialog&)>& prepare) {
  Template_Dialog dialog(parent, form);
  if (!dialog.Loaded()) return kId_Cancel;
  // The values are already shown and the signals connected here, but the dialog isn't running yet.
  if (prepare) prepare(dialog);
  return dialog.Exec();
}

int Run_Choice_Dialog(QWidget* parent, Choice_Form& form) {
  std::unique_ptr<QDialog> dialog = Load_Template(form.resource_name, parent);
  if (dialog == nullptr) return kId_Cancel;
  Bind_Buttons(*dialog);
  auto* list = Find_Control_As<QListWidget>(dialog.get(), List_Control(1));
  if (list == nullptr) return kId_Cancel;
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  for (const std::string& item : form.items) list->addItem(To_Qt(item));
  // `chosen` counts from 1 and rows from 0. A value outside the list, such as 0, selects nothing
  // here.
  if (form.chosen >= 1 && form.chosen <= list->count()) list->setCurrentRow(form.chosen - 1);
  if (dialog->exec() != QDialog::Accepted) return kId_Cancel;
  const QList<QListWidgetItem*> selected = list->selectedItems();
  // The third item is row 2 and gives 3. Every earlier return leaves `chosen` as it was.
  form.chosen = selected.isEmpty() ? 0 : list->row(selected.first()) + 1;
  return kId_Ok;
}

}  // namespace meltora::gui
