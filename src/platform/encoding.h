#pragma once
// Windows-1252 is the encoding of every string inside the core; UTF-8 is what people see.
#include <string>
#include <string_view>

namespace meltora {

// UTF-8 text (source literals, command line, screen) to Windows-1252. Characters that the
// code page lacks become '?'.
std::string Ansi(std::string_view utf8);

// Windows-1252 text to UTF-8, for the terminal and the screen.
std::string Utf8(std::string_view ansi);

}  // namespace meltora
