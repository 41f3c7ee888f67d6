#include "foundation/number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace meltora {
namespace {

// Digits of |x| with `decimals` digits after the point, rounded half away from zero on the
// exact binary value (printf would round exact halves to even).
std::string Rounded_Magnitude(double x, int decimals) {
  int exponent = 0;
  std::frexp(x, &exponent);
  // A double's expansion ends 53 - exponent digits after the point: print them all, then cut.
  const int exact = std::clamp(53 - exponent, decimals + 1, 1100);
  const int n = std::snprintf(nullptr, 0, "%.*f", exact, std::fabs(x));
  std::vector<char> buffer(static_cast<std::size_t>(n) + 1);
  std::snprintf(buffer.data(), buffer.size(), "%.*f", exact, std::fabs(x));
  // A leading 0 takes the carry of 9.99 -> 10.00.
  std::string digits = std::string("0") + buffer.data();
  const std::size_t point = digits.find('.');
  bool up = digits[point + 1 + static_cast<std::size_t>(decimals)] >= '5';
  digits.resize(decimals == 0 ? point : point + 1 + static_cast<std::size_t>(decimals));
  for (std::size_t i = digits.size(); up && i-- > 0;) {
    if (digits[i] == '.') continue;
    if (digits[i] < '9') {
      ++digits[i];
      up = false;
    } else {
      digits[i] = '0';
    }
  }
  return digits[0] == '0' && digits[1] != '.' ? digits.substr(1) : digits;
}

}  // namespace

std::string Fixed_Text(double x, int width, int decimals) {
  if (decimals < 0) decimals = 0;
  if (decimals > 30) decimals = 30;
  if (!std::isfinite(x)) return Right_Aligned(std::isnan(x) ? "nan" : (x > 0 ? "inf" : "-inf"), width);
  const std::string digits = Rounded_Magnitude(x, decimals);
  const bool minus = std::signbit(x) && digits.find_first_not_of("0.") != std::string::npos;
  return Right_Aligned(minus ? "-" + digits : digits, width);
}

std::string Integer_Text(long long value, int width) {
  return Right_Aligned(std::to_string(value), width);
}

std::string Right_Aligned(const std::string& text, int width) {
  if (width <= 0 || static_cast<int>(text.size()) >= width) return text;
  return std::string(static_cast<std::size_t>(width) - text.size(), ' ') + text;
}

}  // namespace meltora
