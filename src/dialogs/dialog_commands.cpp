#include "dialogs/dialog_commands.h"

#include "dialogs/general_data_dialog.h"
#include "dialogs/iron_quality_dialog.h"
#include "dialogs/preselection_dialog.h"
#include "dialogs/price_dialog.h"
#include "shell/command_table.h"

namespace meltora {

// Each dialog registers its command here, one line per command, for example
//   table.Register(601, [](Main_Win& win) { Cmd_General_Data(win); });
void Register_Dialog_Commands(Command_Table& table) {
  table.Register(601, Cmd_General_Data);
  table.Register(602, Cmd_Iron_Quality);
  table.Register(603, Cmd_Preselection);
  table.Register(604, Cmd_Prices_Limits);
}

}  // namespace meltora
