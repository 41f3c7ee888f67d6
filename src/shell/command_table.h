#pragma once
// The main window's commands by menu id. The menu, the accelerators and the tests all run a
// command through the table; the shell, the dialogs and the window each register their own.
#include <functional>
#include <map>

namespace meltora {

class Main_Win;

using Command_Handler = std::function<void(Main_Win&)>;

class Command_Table {
 public:
  // Registers (or replaces) the handler of a command id; an empty handler withdraws it.
  void Register(int id, Command_Handler handler);
  bool Has(int id) const { return handlers_.count(id) != 0; }
  // Runs the command. A command without a handler says that it is not available yet and
  // changes nothing.
  void Run(Main_Win& win, int id) const;

 private:
  std::map<int, Command_Handler> handlers_;
};

// The commands of the shell itself: the file commands, the computing commands, the results
// files and the material bases.
void Register_Shell_Commands(Command_Table& table);

}  // namespace meltora
