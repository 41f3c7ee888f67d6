/*
 * Evaluates a keyword expression from left to right with one running value and no precedence. Each
 * term is handed to Term_Holds, which looks for its parts anywhere in the text, in any order.
 */
#include "text/match_keys.h"

#include "text/string_edit.h"

namespace meltora {
namespace {

constexpr std::string_view kTermSeparators = "+- ";

bool Term_Holds(std::string_view term, std::string_view text, bool ignore_case) {
  for (;;) {
    const std::size_t dot = term.find('.');
    // Without a dot, substr takes the whole remainder, which is the last part.
    if (Str_Pos(text, term.substr(0, dot), ignore_case) < 0) return false;
    if (dot == std::string_view::npos) return true;
    term.remove_prefix(dot + 1);
  }
}

}  // namespace

bool Match_Keys(std::string_view expression, std::string_view text, bool ignore_case) {
  bool value = false;
  std::size_t pos = 0;
  while (pos < expression.size()) {
    const std::size_t term_start = expression.find_first_not_of(kTermSeparators, pos);
    if (term_start == std::string_view::npos) break;
    // Only a lone "-" negates: "Fe-Mn" accepts a text without Mn, while "Fe - Mn" is a plain OR.
    const bool negated = expression.substr(pos, term_start - pos) == "-";
    std::size_t term_end = expression.find_first_of(kTermSeparators, term_start);
    if (term_end == std::string_view::npos) term_end = expression.size();
    const bool holds =
        Term_Holds(expression.substr(term_start, term_end - term_start), text, ignore_case);
    value = value || (negated ? !holds : holds);
    pos = term_end;
  }
  return value;
}

}  // namespace meltora
