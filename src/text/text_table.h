#pragma once
// A plain text table for the terminal and the window: UTF-8 cells, a left-aligned first column
// and right-aligned others, widths measured in characters.
#include <string>
#include <vector>

namespace meltora {

class Text_Table {
 public:
  explicit Text_Table(std::vector<int> widths) : widths_(std::move(widths)) {}
  void Row(const std::vector<std::string>& cells);
  void Rule();
  const std::string& Text() const { return text_; }

 private:
  std::vector<int> widths_;
  std::string text_;
};

// The number of characters of a UTF-8 text.
int Utf8_Length(const std::string& s);
// s cut to at most n characters.
std::string Utf8_Cut(const std::string& s, int n);
// x with `decimals` digits; a value that rounds to zero has no sign.
std::string Fixed(double x, int decimals);
// x with its sign always written ("+3.2", "-0.5", "0.0").
std::string Signed(double x, int decimals);

}  // namespace meltora
