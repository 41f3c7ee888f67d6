#include "dialogs/dialog_commands.h"

#include "dialogs/print_files.h"
#include "shell/command_table.h"
#include "shell/main_win.h"
#include "shell/print_files.h"

namespace meltora {

// Each dialog registers its command here, one line per command, for example
//   table.Register(601, [](Main_Win& win) { Cmd_General_Data(win); });
void Register_Dialog_Commands(Command_Table& table) {
  table.Register(cmd::kPrintData, [](Main_Win& win) { Print_Files(win, kDataPrintSet); });
  table.Register(cmd::kPrintResults, [](Main_Win& win) { Print_Files(win, kResultPrintSet); });
}

}  // namespace meltora
