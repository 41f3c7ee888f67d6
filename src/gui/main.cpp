/*
 * Hands the command line to Run_Program, whose result becomes the exit status.
 */
#include "gui/app_obj.h"

int main(int argc, char** argv) {
  return meltora::gui::Run_Program(argc, argv);
}
