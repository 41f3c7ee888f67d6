#pragma once
// Command 401 "Options de calcul": the detail of the results, their file names and the next
// increment. The options live in the main window until the program ends.
namespace meltora {

class Main_Win;

void Cmd_Options(Main_Win& win);

}  // namespace meltora
