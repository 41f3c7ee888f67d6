/*
 * Formats numbers and cells into lines of fixed column widths. Row cuts and pads cells by
 * characters, not bytes, and Rule draws dashes over the full width of the columns. Both append to
 * text_, so lines appear in the order of the calls.
 */
#include "text/text_table.h"

#include <cstdio>

namespace meltora {

int Utf8_Length(const std::string& s) {
  int n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

std::string Utf8_Cut(const std::string& s, int n) {
  int seen = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    // Only a byte that starts a character advances seen, so the cut falls before character n + 1
    // and never splits one.
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 && seen++ == n) return s.substr(0, i);
  }
  return s;
}

std::string Fixed(double x, int decimals) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, x);
  std::string text = buffer;
  // -0.04 with one decimal prints as "-0.0"; no digit other than 0 is left, so the sign is
  // dropped.
  if (text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  return text;
}

std::string Signed(double x, int decimals) {
  std::string text = Fixed(x, decimals);
  if (text[0] != '-' && text.find_first_not_of("0.") != std::string::npos) text = "+" + text;
  return text;
}

void Text_Table::Row(const std::vector<std::string>& cells) {
  std::string line;
  for (std::size_t i = 0; i < cells.size() && i < widths_.size(); ++i) {
    const std::string cell = Utf8_Cut(cells[i], widths_[i]);
    const std::string pad(static_cast<std::size_t>(widths_[i] - Utf8_Length(cell)), ' ');
    line += i == 0 ? cell + pad : " " + pad + cell;
  }
  while (!line.empty() && line.back() == ' ') line.pop_back();
  text_ += line + "\n";
}

void Text_Table::Rule() {
  int width = 0;
  for (int w : widths_) width += w + 1;
  // The sum counts one separator per column, but the first column has none, hence the - 1.
  text_ += std::string(static_cast<std::size_t>(width > 0 ? width - 1 : 0), '-') + "\n";
}

}  // namespace meltora
