#pragma once
// Command 402 "Matière de référence": the material against which the pivot values are
// computed, chosen among the study's scraps and pig irons.
namespace meltora {

class Main_Win;

void Cmd_Reference(Main_Win& win);

}  // namespace meltora
