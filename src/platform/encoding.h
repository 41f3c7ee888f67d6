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

// True when bytes are well-formed UTF-8 holding at least one character outside ASCII: the text
// that a UTF-8 editor writes, which Windows-1252 with accents never is.
bool Is_Utf8_Text(std::string_view bytes);

}  // namespace meltora
