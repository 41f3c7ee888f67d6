#pragma once
// Command 601: the general production data and the returns of the study.
namespace meltora {

class Main_Win;

inline constexpr char kGeneralDataResource[] = "Gle";

void Cmd_General_Data(Main_Win& win);

}  // namespace meltora
