/*
 * Fills the command table that connects command numbers with the functions that carry them out.
 * The lambdas capture nothing and receive the main window at each call, so no state is kept here.
 * The two printing commands share one function and differ only in the print set they pass.
 */
#include "dialogs/dialog_commands.h"

#include "dialogs/comment_command.h"
#include "dialogs/config_dialog.h"
#include "dialogs/general_data_dialog.h"
#include "dialogs/iron_quality_dialog.h"
#include "dialogs/options_dialog.h"
#include "dialogs/preselection_dialog.h"
#include "dialogs/price_dialog.h"
#include "dialogs/print_files.h"
#include "dialogs/reference_dialog.h"
#include "dialogs/sweep_dialog.h"
#include "dialogs/thermo_dialog.h"
#include "dialogs/valuation_dialog.h"
#include "dialogs/yield_dialog.h"
#include "shell/command_table.h"
#include "shell/main_win.h"
#include "shell/print_files.h"

namespace meltora {

// Each dialog registers its command here, one line per command, for example
//   table.Register(601, [](Main_Win& win) { Cmd_General_Data(win); });
void Register_Dialog_Commands(Command_Table& table) {
  // The functions behind 601 to 604 return at once when the window has no study data, so these
  // entries need no test of their own.
  table.Register(601, [](Main_Win& win) { Cmd_General_Data(win); });
  table.Register(602, [](Main_Win& win) { Cmd_Iron_Quality(win); });
  table.Register(603, [](Main_Win& win) { Cmd_Preselection(win); });
  table.Register(604, [](Main_Win& win) { Cmd_Prices_Limits(win); });
  table.Register(cmd::kPrintData, [](Main_Win& win) { Print_Files(win, kDataPrintSet); });
  table.Register(cmd::kPrintResults, [](Main_Win& win) { Print_Files(win, kResultPrintSet); });
  // Commands 401 and 403 work on the window's options and configuration, and so run without study
  // data.
  table.Register(401, [](Main_Win& win) { Cmd_Options(win); });
  table.Register(402, [](Main_Win& win) { Cmd_Reference(win); });
  table.Register(403, [](Main_Win& win) { Cmd_Configuration(win); });
  table.Register(605, [](Main_Win& win) { Cmd_Valuation(win); });
  table.Register(606, [](Main_Win& win) { Cmd_Thermo_Params(win); });
  table.Register(607, [](Main_Win& win) { Cmd_Yields(win); });
  table.Register(608, [](Main_Win& win) { Cmd_Comments(win); });
  table.Register(cmd::kSweep, [](Main_Win& win) { Cmd_Sweep(win); });
}

}  // namespace meltora
