#pragma once
// The about box: the program, its version and the data set in use.
#include <QDialog>

namespace meltora {
class Main_Win;
}

namespace meltora::gui {

class About_Box : public QDialog {
  Q_OBJECT
 public:
  About_Box(const Main_Win& win, QWidget* parent);
};

// The program's version, from the build.
QString Program_Version();

}  // namespace meltora::gui
