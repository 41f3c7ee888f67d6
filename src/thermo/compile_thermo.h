#pragma once
// Compilation of new thermochemical text files placed in the bases directory.
#include <string>

namespace meltora {

struct Config_Data;
class Obj_Factory;

// The files of the bases directory that the compilation reads, deletes and writes.
inline constexpr const char* kThermoTextName = "THERMO.txt";
inline constexpr const char* kGasTextName = "GAZ.txt";
inline constexpr const char* kThermoBackupName = "THERMO.Bak";

// A file of the bases directory, as a path (the configuration holds text).
std::string Base_Path(const Config_Data& config, const std::string& name);

// The exported text file of a compiled base: its path up to the first "." of the file name,
// then ".TXT".
std::string Exported_Text_Path(const Config_Data& config, const std::string& compiled_name);

enum class Compile_Outcome { Nothing_New, Compiled, Not_Written };

// Compiled when "THERMO.txt" and "GAZ.txt" were both present and compiled: the compiled file as it
// was is kept as "THERMO.Bak" (none when there was no compiled file), the new data replace it,
// and both text files are deleted. A lone text file is deleted and nothing is compiled. An error
// in the text files is fatal before any file changes. When the compiled file or its backup
// cannot be written, the failure is shown, the text files stay and the result is Not_Written.
Compile_Outcome Compile_Thermo(const Config_Data& config, Obj_Factory& factory);

}  // namespace meltora
