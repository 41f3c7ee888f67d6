#pragma once
// The two message operations of the text utilities.
#include <string>

namespace meltora {

// Shows the fatal report of `unit` ("Erreur fatale, unité " + unit, then the message; with a
// window, then "Quittez l application") and ends the program by throwing Fatal_Exit.
[[noreturn]] void Fatal_Error(const std::string& unit, const std::string& message);

// A message box with an OK button: the caption, and text followed, when width > 0, by a space
// and Num_To_Str(value, decimals, width).
void Msg_With_Number(const std::string& caption, const std::string& text, double value, int width,
                     int decimals);

}  // namespace meltora
