#include "foundation/number_text.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace meltora {

std::string Fixed_Text(double x, int width, int decimals) {
  if (decimals < 0) decimals = 0;
  if (decimals > 30) decimals = 30;
  if (!std::isfinite(x)) return Right_Aligned(std::isnan(x) ? "nan" : (x > 0 ? "inf" : "-inf"), width);
  const int n = std::snprintf(nullptr, 0, "%.*f", decimals, x);
  std::vector<char> buffer(static_cast<std::size_t>(n) + 1);
  std::snprintf(buffer.data(), buffer.size(), "%.*f", decimals, x);
  std::string text(buffer.data());
  if (text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  return Right_Aligned(text, width);
}

std::string Integer_Text(long long value, int width) {
  return Right_Aligned(std::to_string(value), width);
}

std::string Right_Aligned(const std::string& text, int width) {
  if (width <= 0 || static_cast<int>(text.size()) >= width) return text;
  return std::string(static_cast<std::size_t>(width) - text.size(), ' ') + text;
}

}  // namespace meltora
