#include "foundation/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

namespace meltora {
namespace {

// Guard digits printed beyond the one that decides the rounding.
constexpr int kGuardDigits = 8;

// |x| printed with `precision` digits after the point, rounded to nearest as printf does.
std::string Printed(double x, int precision) {
  char small[64];
  const auto [end, error] =
      std::to_chars(small, small + sizeof small, std::fabs(x), std::chars_format::fixed, precision);
  if (error == std::errc()) return std::string(small, end);
  // At most 309 digits before the point.
  std::vector<char> buffer(static_cast<std::size_t>(precision) + 320);
  const auto done = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(x),
                                  std::chars_format::fixed, precision);
  return std::string(buffer.data(), done.ptr);
}

// |x| with its digits exact up to the one after `decimals`, which decides the rounding. A
// double's expansion ends 53 - exponent digits after the point: printed in full, it is exact.
// Printed with a few guard digits it is exact too unless a carry ran into those digits, which
// leaves all the guard digits 0; such a text is kept only where no carry can have run: an
// integer, or |x| below half of the deciding digit's unit.
std::string Exact_Digits(double x, int decimals) {
  int exponent = 0;
  std::frexp(x, &exponent);
  const int exact = std::clamp(53 - exponent, decimals + 1, 1100);
  const int guarded = decimals + 1 + kGuardDigits;
  if (exact <= guarded) return Printed(x, exact);
  std::string digits = Printed(x, guarded);
  const std::size_t guard = digits.find('.') + 2 + static_cast<std::size_t>(decimals);
  const bool carry_possible = digits.find_first_not_of('0', guard) == std::string::npos;
  if (!carry_possible || std::trunc(x) == x ||
      std::fabs(x) < 0.5 * std::pow(10.0, -(decimals + 1))) {
    return digits;
  }
  return Printed(x, exact);
}

// Digits of |x| with `decimals` digits after the point, rounded half away from zero on the
// exact binary value (printf would round exact halves to even).
std::string Rounded_Magnitude(double x, int decimals) {
  // A leading 0 takes the carry of 9.99 -> 10.00.
  std::string digits = "0" + Exact_Digits(x, decimals);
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
  if (!std::isfinite(x))
    return Right_Aligned(std::isnan(x) ? "nan" : (x > 0 ? "inf" : "-inf"), width);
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
