/*
 * Sends the chosen texts to the printer in a fixed order, after one Start_Command for the whole
 * group; the charts come last and do not depend on the set.
 */
#include "shell/print_files.h"

#include "platform/paths.h"
#include "shell/main_win.h"
#include "shell/text_printing.h"

namespace meltora {

// The set is an offset into the print choices: 0 reads choices 1 to 3, and 3 reads choices 4 to 6.
void Print_Chosen_Files(Main_Win& win, Text_Printer& printer, int set) {
  const Config_Data& config = win.Config();
  printer.Start_Command();
  if (win.Print_Choices.Get(set + 1)) {
    Print_Text(printer, Path_Text(config.Data_File_Name), win.Project_Text(), nullptr);
  }
  if (win.Print_Choices.Get(set + 2)) {
    Print_Text(printer, Path_Text(config.Bed_Result_Name), win.Bed_Text().get(),
               &win.Page_Breaks());
  }
  if (win.Print_Choices.Get(set + 3)) {
    Print_Text(printer, Path_Text(config.Pivot_Result_Name), win.Pivot_Text().get(), nullptr);
  }
  if (win.Print_Charts) printer.Print_Charts();
}

}  // namespace meltora
