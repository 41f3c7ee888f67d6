/*
 * Maps menu command ids to handlers and runs them against a window passed in at each call, so the
 * table itself holds no window. Registration fills the map; a run looks the id up there and either
 * calls the handler found or tells the user in a message box that the command is not available.
 */
#include "shell/command_table.h"

#include "platform/encoding.h"
#include "platform/user_interface.h"
#include "shell/main_win.h"
#include "shell/menu_resource.h"

namespace meltora {

void Command_Table::Register(int id, Command_Handler handler) {
  // An empty std::function is never stored, as calling one would throw std::bad_function_call; Run
  // can therefore call whatever it finds.
  if (handler) {
    handlers_[id] = std::move(handler);
  } else {
    handlers_.erase(id);
  }
}

void Command_Table::Run(Main_Win& win, int id) const {
  const auto found = handlers_.find(id);
  if (found != handlers_.end()) {
    found->second(win);
    return;
  }
  const Menu_Item* item = Find_Menu_Item(id);
  // An id that is in no menu gives a null item, and the program title then serves as caption.
  const std::string caption = item != nullptr ? Plain_Menu_Text(item->text) : kProgramTitle;
  UI().Message_Box(caption, Ansi("Cette commande n'est pas encore disponible dans cette version."),
                   Msg_Buttons::Ok, Msg_Icon::Information);
}

// The handlers drop what the methods return, such as the Command_End of Cmd_Optimal_Bed or the
// bool of Cmd_Refresh.
void Register_Shell_Commands(Command_Table& table) {
  table.Register(cmd::kNew, [](Main_Win& win) { win.Cmd_New(); });
  table.Register(cmd::kOpen, [](Main_Win& win) { win.Cmd_Open(); });
  table.Register(cmd::kClose, [](Main_Win& win) { win.Cmd_Close(); });
  table.Register(cmd::kSave, [](Main_Win& win) { win.Cmd_Save(); });
  table.Register(cmd::kSaveAs, [](Main_Win& win) { win.Cmd_Save_As(); });
  table.Register(cmd::kShowData, [](Main_Win& win) { win.Cmd_Show_Data(); });
  table.Register(cmd::kOptimalBed, [](Main_Win& win) { win.Cmd_Optimal_Bed(); });
  table.Register(cmd::kPivotValues, [](Main_Win& win) { win.Cmd_Pivot_Values(); });
  table.Register(cmd::kShowBed, [](Main_Win& win) { win.Cmd_Show_Bed_Results(); });
  table.Register(cmd::kShowPivot, [](Main_Win& win) { win.Cmd_Show_Pivot_Results(); });
  table.Register(cmd::kSpreadsheet, [](Main_Win& win) { win.Cmd_Spreadsheet(); });
  table.Register(cmd::kRefresh, [](Main_Win& win) { win.Cmd_Refresh(); });
}

}  // namespace meltora
