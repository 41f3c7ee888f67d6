/*
 * Converts between text and numbers. Reading first selects a word where a line is given, then
 * trims it and turns a comma into a point, and ends in Parse_Real, which checks the syntax before
 * converting. Writing goes through Num_To_Str, which chooses between integer, fixed and scientific
 * form from decimals and width, or directly through Real_To_Str.
 */
#include "text/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "foundation/number_text.h"
#include "foundation/vectors.h"
#include "text/string_edit.h"
#include "text/words.h"

namespace meltora {
namespace {

bool Is_Digit(char c) {
  return c >= '0' && c <= '9';
}

// Skips a run of digits from pos; returns how many there were.
std::size_t Skip_Digits(std::string_view text, std::size_t& pos) {
  const std::size_t begin = pos;
  while (pos < text.size() && Is_Digit(text[pos])) ++pos;
  return pos - begin;
}

bool Is_Decimal_Number(std::string_view text) {
  std::size_t pos = 0;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
  // Digits on both sides of the point are added up, so "5." and ".5" pass but "." does not.
  std::size_t digits = Skip_Digits(text, pos);
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    digits += Skip_Digits(text, pos);
  }
  if (digits == 0) return false;
  if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
    ++pos;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
    // An exponent mark needs digits after it: "1e" and "1e+" are refused.
    if (Skip_Digits(text, pos) == 0) return false;
  }
  return pos == text.size();
}

// A word of a line as a number: blanks around it and a comma for the point are accepted.
double Word_Number(std::string_view text, bool& ok) {
  // A copy is edited, so the line itself stays as it was. ok is only ever cleared here, which lets
  // Line_Vector gather the failures of all its words.
  std::string word(text);
  Trim(word);
  Comma_To_Point(word);
  double value = 0.0;
  if (!Parse_Real(word, value)) ok = false;
  return value;
}

std::string Scientific_Text(double value, int width) {
  // The 7 places are the sign, the first digit, the point, "E", the exponent's sign and two
  // exponent digits. Width 12 leaves 5 decimals, so 123.4567 gives " 1.23457E+02". The cap of 40
  // digits keeps the result inside the buffer.
  const int digits = std::max(1, width - 7);
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*E", std::min(digits, 40), value);
  // A positive value keeps a blank where the sign would stand.
  std::string text(buffer[0] == '-' ? "" : " ");
  text += buffer;
  return Right_Aligned(text, width);
}

}  // namespace

bool Parse_Real(std::string_view text, double& value) {
  value = 0.0;
  // Needed because from_chars would also accept "inf" and "nan".
  if (!Is_Decimal_Number(text)) return false;
  // from_chars does not take a leading plus sign.
  if (text.front() == '+') text.remove_prefix(1);
  double parsed = 0.0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(parsed)) {
    return false;
  }
  // Written only on success, so a caller that ignores the result, as Str_To_Real does, gets 0 for
  // a bad text.
  value = parsed;
  return true;
}

double Str_To_Real(std::string& s) {
  Trim(s);
  Comma_To_Point(s);
  double value = 0.0;
  Parse_Real(s, value);
  return value;
}

double Line_Number(std::string_view delims, std::string_view line, int k, bool& ok) {
  ok = true;
  const auto spans = Word_Spans(line, delims);
  const int count = static_cast<int>(spans.size());
  // In a line of 4 words, k = -1 gives 4. k = 0 gives 5, which the range test refuses.
  const int n = k > 0 ? k : count + k + 1;
  if (n < 1 || n > count) {
    ok = false;
    return 0.0;
  }
  return Word_Number(Span_Text(line, spans[static_cast<std::size_t>(n - 1)]), ok);
}

std::unique_ptr<Vect_Reel> Line_Vector(std::string_view delims, std::string_view line, int k,
                                       bool& ok) {
  ok = true;
  auto numbers = std::make_unique<Vect_Reel>();
  const auto spans = Word_Spans(line, delims);
  const int count = static_cast<int>(spans.size());
  const int m = std::min(std::abs(k), count);
  numbers->SetCount(m);
  if (numbers->GetCount() != m) return numbers;
  // With 5 words and k = -2, m is 2 and first is 3, so the fourth and fifth words are read.
  const int first = k > 0 ? 0 : count - m;
  for (int j = 0; j < m; ++j) {
    numbers->Put(j + 1,
                 Word_Number(Span_Text(line, spans[static_cast<std::size_t>(first + j)]), ok));
  }
  return numbers;
}

void Real_To_Str(std::string& dest, double x, int width, int decimals, bool append) {
  const std::string text = Fixed_Text(x, width, decimals);
  if (append) {
    dest += text;
  } else {
    dest = text;
  }
}

std::string Num_To_Str(double value, int decimals, int width) {
  if (decimals == -1) {
    // NaN becomes 0 and the value is limited before the cast, which is undefined for a value out
    // of range. 40000 is shown as 32767.
    const double limited = std::clamp(std::round(std::isnan(value) ? 0.0 : value),
                                      double{std::numeric_limits<std::int16_t>::min()},
                                      double{std::numeric_limits<std::int16_t>::max()});
    return Integer_Text(static_cast<long long>(limited), width);
  }
  // This test comes first, so decimals = 0 is fixed only when width is 0 or less; with a positive
  // width it falls through to scientific.
  if (decimals >= width) return Fixed_Text(value, width, 0);
  if (decimals > 0) return Fixed_Text(value, width, decimals);
  return Scientific_Text(value, width);
}

}  // namespace meltora
