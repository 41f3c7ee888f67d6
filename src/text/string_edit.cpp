/*
 * Edits strings of single-byte characters in place or as copies: trimming, cutting, padding, case
 * folding and searching. Positions outside the text lead to no change, an empty result or a
 * fallback position instead of an exception. Folding and case-blind comparison share one 256-entry
 * table filled from Upper_Ansi, so they agree on which characters count as equal.
 */
#include "text/string_edit.h"

#include <algorithm>
#include <array>

namespace meltora {

void Trim(std::string& s) {
  const std::size_t first = s.find_first_not_of(' ');
  if (first == std::string::npos) {
    s.clear();
    return;
  }
  // Cutting the tail first does not move the front of the string, so `first` still points at the
  // first character to keep.
  s.erase(s.find_last_not_of(' ') + 1);
  s.erase(0, first);
}

std::string Trimmed(std::string s) {
  Trim(s);
  return s;
}

void Str_Delete(std::string& s, int pos, int n) {
  // Past this check pos is a valid index, so erase cannot throw and it cuts n at the end by
  // itself.
  if (pos < 0 || pos >= static_cast<int>(s.size()) || n <= 0) return;
  s.erase(static_cast<std::size_t>(pos), static_cast<std::size_t>(n));
}

std::string Str_Copy_Sub(std::string_view src, int pos, int n) {
  if (pos < 0 || pos >= static_cast<int>(src.size()) || n <= 0) return {};
  return std::string(src.substr(static_cast<std::size_t>(pos), static_cast<std::size_t>(n)));
}

void Str_Insert(std::string& dst, std::string_view src, int pos, int n) {
  if (n > 0) src = src.substr(0, static_cast<std::size_t>(n));
  // A pos equal to the size is still accepted and appends src.
  if (pos < 0 || pos > static_cast<int>(dst.size())) pos = 0;
  dst.insert(static_cast<std::size_t>(pos), src);
}

std::string Fill_Spaces(int n) {
  return n > 0 ? std::string(static_cast<std::size_t>(n), ' ') : "";
}

void Pad_Align(std::string& s, int width, int mode) {
  Trim(s);
  if (width < 0) return;
  const int n = static_cast<int>(s.size());
  // Below this branch width is at least n, so the differences taken there cannot be negative.
  if (width < n) {
    s.resize(static_cast<std::size_t>(width));
    return;
  }
  int before = 0;
  switch (mode) {
    case kAlignLeft:
      break;
    case kAlignCentre:
      // An odd remainder goes to the right: 5 characters in a width of 8 get 1 space before and 2
      // after.
      before = (width - n) / 2;
      break;
    case kAlignRight:
      before = width - n;
      break;
    default:
      // The text starts at column `mode` of the field and never runs past it.
      before = std::clamp(mode, 0, width);
      // With width 10, mode 7 and 5 characters, only 3 characters are kept after the 7 spaces.
      if (before + n > width) s.resize(static_cast<std::size_t>(width - before));
      break;
  }
  s.insert(0, static_cast<std::size_t>(before), ' ');
  s.append(static_cast<std::size_t>(width - static_cast<int>(s.size())), ' ');
}

void Comma_To_Point(std::string& s) {
  const std::size_t comma = s.find(',');
  if (comma != std::string::npos) s[comma] = '.';
}

char Upper_Ansi(char c) {
  const auto u = static_cast<unsigned char>(c);
  if (u >= 'a' && u <= 'z') return static_cast<char>(u - 0x20);
  // Without the exception ÷ (0xF7) would turn into × (0xD7).
  if (u >= 0xE0 && u <= 0xFE && u != 0xF7) return static_cast<char>(u - 0x20);  // à..þ, not ÷
  switch (u) {
    case 0x9A:
      return '\x8A';  // š
    case 0x9C:
      return '\x8C';  // œ
    case 0x9E:
      return '\x8E';  // ž
    case 0xFF:
      return '\x9F';  // ÿ
    default:
      return c;
  }
}

namespace {

// Upper_Ansi of every byte.
const std::array<char, 256>& Upper_Table() {
  // Built once, on the first call, and reused by later ones.
  static const std::array<char, 256> table = [] {
    std::array<char, 256> t{};
    for (int c = 0; c < 256; ++c) t[static_cast<std::size_t>(c)] = Upper_Ansi(static_cast<char>(c));
    return t;
  }();
  return table;
}

bool Same_Char(char a, char b, bool ignore_case) {
  if (a == b) return true;
  if (!ignore_case) return false;
  const auto& upper = Upper_Table();
  // The casts matter where char is signed: an accented byte would otherwise be a negative index.
  return upper[static_cast<unsigned char>(a)] == upper[static_cast<unsigned char>(b)];
}

}  // namespace

std::string Folded_Text(std::string_view text) {
  std::string folded(text);
  const auto& upper = Upper_Table();
  for (char& ch : folded) ch = upper[static_cast<unsigned char>(ch)];
  return folded;
}

bool Same_Text(std::string_view a, std::string_view b, bool ignore_case) {
  // The sizes are compared first because std::equal reads as many characters of b as a has.
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(),
                    [ignore_case](char x, char y) { return Same_Char(x, y, ignore_case); });
}

int Str_Pos(std::string_view text, std::string_view key, bool ignore_case) {
  if (key.empty()) return 0;
  if (!ignore_case) {
    const std::size_t hit = text.find(key);
    return hit == std::string_view::npos ? -1 : static_cast<int>(hit);
  }
  const auto hit =
      std::search(text.begin(), text.end(), key.begin(), key.end(),
                  [ignore_case](char x, char y) { return Same_Char(x, y, ignore_case); });
  return hit == text.end() ? -1 : static_cast<int>(hit - text.begin());
}

}  // namespace meltora
