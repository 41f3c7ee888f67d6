#pragma once
// Command 403 "Configuration": the spreadsheet command, the folders, the base files and the
// extensions of the configuration, used at once and written to the configuration file on
// request.
#include <array>
#include <string>

namespace meltora {

class Main_Win;
struct Config_Data;

inline constexpr int kConfigEntries = 10;
using Config_Entries = std::array<std::string, kConfigEntries>;

// The ten values in control order 101 to 110, extensions with their ".".
Config_Entries Config_Entries_Of(const Config_Data& config);
// The values as typed, with a final "/" added to a folder that has no separator (the work
// folder only when it is given) and a "." put in front of an extension typed without it. The
// spreadsheet command is kept as typed: programs have no ".EXE" here.
void Store_Config_Entries(const Config_Entries& entries, Config_Data& config);

// On "Valider" the values are used from now on; with the box "Enregistrer la configuration sur
// disque" checked they are written to the configuration file (replaced only once the new one is
// complete), the outcome is told, and the bases are opened again with the new names.
void Cmd_Configuration(Main_Win& win);

}  // namespace meltora
