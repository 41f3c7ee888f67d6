#pragma once
// The two print commands: the dialog "A_Imprimer" offers the study, the two results files and
// the charts of the results, stores the choices, and prints the chosen ones.
namespace meltora {

class Main_Win;

// Print_Files of a set: 0 for the data command (106), 3 for the results command (303).
void Print_Files(Main_Win& win, int set);

}  // namespace meltora
