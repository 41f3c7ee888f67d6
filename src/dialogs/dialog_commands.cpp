#include "dialogs/dialog_commands.h"

#include "shell/command_table.h"

namespace meltora {

// Each dialog registers its command here, one line per command, for example
//   table.Register(601, [](Main_Win& win) { Cmd_General_Data(win); });
void Register_Dialog_Commands(Command_Table& /*table*/) {}

}  // namespace meltora
