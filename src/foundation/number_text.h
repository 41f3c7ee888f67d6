#pragma once
// Fixed-width numbers as the print forms and the reports write them.
#include <string>

namespace meltora {

// x rounded to `decimals` digits after the point (no point when decimals is 0), right-aligned
// in `width` characters, longer when it needs more. A value that rounds to zero has no sign.
std::string Fixed_Text(double x, int width, int decimals);

// An integer right-aligned in `width` characters.
std::string Integer_Text(long long value, int width);

// text preceded by blanks up to `width` characters.
std::string Right_Aligned(const std::string& text, int width);

}  // namespace meltora
