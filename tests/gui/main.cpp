// The window's test program: one QApplication for every test, the locale fixed. Without a
// platform named in the environment the widgets are drawn offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <clocale>

#include "gui/app_obj.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  meltora::gui::Install_French_Translation(app);
  std::setlocale(LC_ALL, "C");
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
