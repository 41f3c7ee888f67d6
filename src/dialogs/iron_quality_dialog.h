#pragma once
// Command 602: the carbon and silicon of the iron, the limits on trace elements and scrap, and
// the constraint lines of the study.
namespace meltora {

class Main_Win;

inline constexpr char kIronQualityResource[] = "Qualite_Fte";

void Cmd_Iron_Quality(Main_Win& win);

}  // namespace meltora
