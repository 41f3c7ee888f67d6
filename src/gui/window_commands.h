#pragma once
// The commands that only the window can do: quitting, the display font, the printer choice and
// the about box.
namespace meltora {
class Command_Table;
}

namespace meltora::gui {

class Main_Window;
class Qt_Printer;

void Register_Window_Commands(Command_Table& table, Main_Window& window, Qt_Printer& printer);

}  // namespace meltora::gui
