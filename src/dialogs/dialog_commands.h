#pragma once
// The commands whose work is a dialog: the acquisition dialogs, the settings and the printing.
namespace meltora {

class Command_Table;

// Registers every dialog command of this folder in the table.
void Register_Dialog_Commands(Command_Table& table);

}  // namespace meltora
