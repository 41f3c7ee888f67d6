#pragma once
// The printing of the chosen files: the study, the optimal-bed results (at their page breaks)
// and the pivot-values results, each when its print choice is set.
namespace meltora {

class Main_Win;
class Text_Printer;

// The print choices of a set: 0 for the data command, 3 for the results command.
inline constexpr int kDataPrintSet = 0;
inline constexpr int kResultPrintSet = 3;

// Prints, in order, every text whose choice set + 1 .. set + 3 is set, then the charts when
// Print_Charts is set, through printer.
void Print_Chosen_Files(Main_Win& win, Text_Printer& printer, int set);

}  // namespace meltora
