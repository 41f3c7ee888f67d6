/*
 * Fills a dialog with the program's name and version, the data folder and configuration file in
 * use, and a button that closes it. The main window is read only during construction, so the texts
 * do not follow later changes.
 */
#include "gui/about_box.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/qt_text.h"
#include "shell/main_win.h"

namespace meltora::gui {

QString Program_Version() {
  return QStringLiteral(MELTORA_VERSION);
}

About_Box::About_Box(const Main_Win& win, QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("A propos de %1").arg(kProgramTitle));
  auto* layout = new QVBoxLayout(this);
  auto* name =
      new QLabel(QStringLiteral("<b>%1</b> version %2").arg(kProgramTitle, Program_Version()));
  name->setObjectName("program");
  layout->addWidget(name);
  layout->addWidget(
      new QLabel(QStringLiteral("Lit de fusion optimal des cubilots par programmation linéaire")));
  const Config_Data& config = win.Config();
  // Backslashes become slashes first, since outside Windows QDir does not split on them; a
  // relative folder is then resolved against the current directory.
  const QString bases =
      QDir(To_Qt(config.Base_Dir).replace(QLatin1Char('\\'), QLatin1Char('/'))).absolutePath();
  // Both paths go into one arg call, so a %2 inside the first is not taken for the second
  // placeholder.
  auto* data = new QLabel(QStringLiteral("Jeu de données : %1\nConfiguration : %2")
                              .arg(bases, Path_To_Qt(win.Config_Path())));
  data->setObjectName("data_set");
  data->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(data);
  auto* ok = new QPushButton(QStringLiteral("O&K"));
  ok->setObjectName("c1");
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  layout->addWidget(ok, 0, Qt::AlignHCenter);
}

}  // namespace meltora::gui
