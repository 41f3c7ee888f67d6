/*
 * Carries out the core's interface requests on the main window, converting text to Qt's strings on
 * the way in and answers to the core's types on the way out. Menu, caption and text view calls are
 * passed on to window_. A file choice is first turned into settings by Make_File_Choice, then
 * answered by file_hook_ when one is set, or by a modal QFileDialog; both routes end in the same
 * check for an empty answer.
 */
#include "gui/qt_ui.h"

#include <QFileDialog>
#include <QMessageBox>
#include <iostream>

#include "gui/main_window.h"
#include "gui/qt_text.h"
#include "gui/template_dialog.h"
#include "gui/text_view.h"
#include "platform/encoding.h"
#include "platform/paths.h"

namespace meltora::gui {
namespace {

QMessageBox::Icon Qt_Icon(Msg_Icon icon) {
  switch (icon) {
    case Msg_Icon::Information:
      return QMessageBox::Information;
    case Msg_Icon::Question:
      return QMessageBox::Question;
    case Msg_Icon::Exclamation:
      return QMessageBox::Warning;
    case Msg_Icon::Stop:
      return QMessageBox::Critical;
    case Msg_Icon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

// With Ok buttons the answer is Ok however the box is closed; any other value of buttons gives the
// Yes, No, Cancel box.
Msg_Answer Qt_UI::Message_Box(const std::string& caption, const std::string& text,
                              Msg_Buttons buttons, Msg_Icon icon) {
  QMessageBox box(Qt_Icon(icon), To_Qt(caption), To_Qt(text), QMessageBox::NoButton, &window_);
  if (buttons == Msg_Buttons::Ok) {
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return Msg_Answer::Ok;
  }
  box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  box.setDefaultButton(QMessageBox::Yes);
  // Escape or closing the box counts as Cancel, not as the default Yes.
  box.setEscapeButton(QMessageBox::Cancel);
  switch (box.exec()) {
    case QMessageBox::Yes:
      return Msg_Answer::Yes;
    case QMessageBox::No:
      return Msg_Answer::No;
    default:
      return Msg_Answer::Cancel;
  }
}

void Qt_UI::Console_Line(const std::string& text) {
  std::cout << Utf8(text) << '\n';
}

void Qt_UI::Set_Command_Enabled(int command_id, bool enabled) {
  // An id without a menu action is ignored.
  if (QAction* action = window_.Action(command_id)) action->setEnabled(enabled);
}

void Qt_UI::Set_Caption(const std::string& caption) {
  window_.setWindowTitle(To_Qt(caption));
}

void Qt_UI::Shown_Text_Changed(bool to_origin) {
  window_.View().Shown_Text_Changed(to_origin);
}

int Qt_UI::Run_Dialog(Dialog_Form& form) {
  return Run_Template_Dialog(&window_, form);
}

int Qt_UI::Run_Choice(Choice_Form& form) {
  return Run_Choice_Dialog(&window_, form);
}

void Qt_UI::Scroll_Text_To_Line(int line) {
  window_.View().Scroll_To_Line(line);
}

std::optional<std::string> Qt_UI::Choose_Open_File(const std::string& initial_name) {
  return Choose_File(false, initial_name);
}

std::optional<std::string> Qt_UI::Choose_Save_File(const std::string& initial_name) {
  return Choose_File(true, initial_name);
}

// For the name "*.D" the suffix is "D", the first filter is "Fichiers .D (*.D *.d)" and
// initial_name stays empty; a name without a dot gets only the filter for all files.
File_Choice Make_File_Choice(bool save, const std::string& initial_name,
                             const std::string& start_folder) {
  File_Choice choice;
  choice.save = save;
  const std::string folder = Directory_Part(initial_name);
  // The work folder is configuration text; a folder taken from a file name is a path.
  choice.folder = (folder.empty() ? To_Qt(start_folder) : Path_To_Qt(folder))
                      .replace(QLatin1Char('\\'), QLatin1Char('/'));
  const std::string name = Last_Component(initial_name);
  // The first dot counts: "a.b.c" has the extension "b.c".
  const std::size_t dot = name.find('.');
  const std::string extension = dot == std::string::npos ? std::string() : name.substr(dot + 1);
  if (name.find('*') == std::string::npos) choice.initial_name = Path_To_Qt(name);
  if (!extension.empty()) {
    const QString ext = To_Qt(extension);
    choice.suffix = ext;
    // Both cases are listed for file systems where they differ. The three values are filled in by
    // one arg() call, so a "%" in the extension is not taken for a place marker.
    choice.filter = QStringLiteral("Fichiers .%1 (*.%2 *.%3);;Tous les fichiers (*)")
                        .arg(ext, ext.toUpper(), ext.toLower());
  } else {
    choice.filter = QStringLiteral("Tous les fichiers (*)");
  }
  return choice;
}

std::optional<std::string> Qt_UI::Choose_File(bool save, const std::string& initial_name) {
  // The folder is asked for at each call; without a function set, it is empty.
  const File_Choice choice = Make_File_Choice(save, initial_name, start_folder_ ? start_folder_() : std::string());
  std::optional<QString> path;
  if (file_hook_) {
    path = file_hook_(choice);
  } else {
    QFileDialog dialog(&window_,
                       save ? QStringLiteral("Enregistrer sous") : QStringLiteral("Ouvrir"),
                       choice.folder, choice.filter);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // AnyFile lets the user type a name that does not exist yet, which saving needs.
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // Only for saving: a name typed for opening is not completed.
    if (save) dialog.setDefaultSuffix(choice.suffix);
    if (!choice.initial_name.isEmpty()) dialog.selectFile(choice.initial_name);
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
      path = dialog.selectedFiles().first();
    }
  }
  // A cancelled dialog and an empty path from the hook both come back as nullopt, so the caller
  // never gets an empty name.
  if (!path || path->isEmpty()) return std::nullopt;
  return Path_From_Qt(*path);
}

}  // namespace meltora::gui
