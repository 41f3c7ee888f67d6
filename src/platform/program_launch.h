#pragma once
// Starting other programs: always by an argument vector, never through a shell.
#include <string>
#include <string_view>
#include <vector>

namespace meltora {

// Starts argv[0] (looked up on PATH) with the arguments and does not wait. False when it could
// not be started. Arguments are native strings.
bool Start_Program(const std::vector<std::string>& argv);

// Runs argv[0] with `input` on its standard input and waits; true when it exited with status 0.
bool Run_With_Input(const std::vector<std::string>& argv, std::string_view input);

// True when `name` (a path, or a name looked up on PATH) is an executable file.
bool Is_Executable(const std::string& name);

}  // namespace meltora
