#pragma once
// Command 603: which materials of the three bases the study may use.
namespace meltora {

class Main_Win;

inline constexpr char kPreselectionResource[] = "MSelect";

void Cmd_Preselection(Main_Win& win);

}  // namespace meltora
