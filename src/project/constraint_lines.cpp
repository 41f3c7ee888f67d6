/*
 * Translates constraint lines in both directions. Read_Constraint cuts the body at "<" and ">" and
 * turns it into numeric pairs of the form sum <= bound, through Make_Pair and Parse_Expression.
 * Rd_Zx and Wr_Zx keep the bounds as text, in percent, for editing. The two readers decide
 * separately which side is the bound, so a change to the accepted shapes concerns both.
 */
#include "project/constraint_lines.h"

#include <algorithm>

#include "foundation/vectors.h"
#include "text/name_list.h"
#include "text/numbers.h"
#include "text/string_edit.h"
#include "text/words.h"

namespace meltora {
namespace {

constexpr std::string_view kSeparators = "<>";
constexpr int kElementWidth = 5;

// The line without its key, trimmed.
std::string Body_Of(std::string_view line) {
  std::string body(line.substr(std::min<std::size_t>(4, line.size())));
  Trim(body);
  return body;
}

// The texts between the separators, empty ones included.
std::vector<std::string> Split_At_Separators(std::string_view body) {
  // Starting with one part gives one more part than there are separators, which makes the fixed
  // indexes in Read_Constraint valid.
  std::vector<std::string> parts(1);
  for (const char c : body) {
    if (kSeparators.find(c) != std::string_view::npos) {
      parts.emplace_back();
    } else {
      parts.back() += c;
    }
  }
  return parts;
}

// Works on its own copy, since trimming and the change of comma to point edit the text.
bool Is_Number(std::string text) {
  Trim(text);
  Comma_To_Point(text);
  double value = 0.0;
  return Parse_Real(text, value);
}

// Terms separated by '+' or '-'; a term is a name, or a coefficient and a name.
void Parse_Expression(std::string_view expr, Name_List& names, Vect_Reel& coefs) {
  const std::vector<Word_Span> terms = Word_Spans(expr, "+-");
  const int n = static_cast<int>(terms.size());
  names.SetSize(n, kElementWidth);
  coefs.SetCount(n);
  int previous_end = 0;
  for (int i = 0; i < n && i < coefs.GetCount(); ++i) {
    const Word_Span& term = terms[static_cast<std::size_t>(i)];
    // The sign is whatever stands between the previous term and this one. As previous_end starts
    // at 0, a minus before the first term counts too: "2 Mn - Cr" gives the coefficients 2 and -1.
    const std::string between =
        Trimmed(std::string(expr.substr(previous_end, term.start - previous_end)));
    const std::string_view text = Span_Text(expr, term);
    const std::vector<Word_Span> words = Word_Spans(text, " ");
    double coef = 1.0;
    std::string name;
    if (words.size() == 2) {
      std::string number(Span_Text(text, words[0]));
      coef = Str_To_Real(number);
      name = Span_Text(text, words[1]);
    } else {
      // A term that is not exactly two words is taken whole as the name, with coefficient 1.
      name = Trimmed(std::string(text));
    }
    names.Put(i + 1, name);
    coefs.Put(i + 1, between == "-" ? -coef : coef);
    previous_end = term.start + term.length;
  }
}

// sum <= bound for an upper bound; a lower bound is stored negated.
Constraint_Pair Make_Pair(std::string_view expr, std::string bound, bool upper) {
  Constraint_Pair pair{std::make_unique<Name_List>(), std::make_unique<Vect_Reel>()};
  Parse_Expression(expr, *pair.names, *pair.coefs);
  // The bound goes last, after the coefficients, and turns from percent into a fraction. It must
  // be in place before the scaling, so that its sign flips with the others: "Cr > 0.1" becomes -1
  // and -0.001, that is -Cr <= -0.001.
  pair.coefs->Insert(pair.coefs->GetCount() + 1, Str_To_Real(bound) / 100.0);
  if (!upper) pair.coefs->Scale(-1.0);
  return pair;
}

}  // namespace

std::vector<Constraint_Pair> Read_Constraint(std::string_view line) {
  const std::string body = Body_Of(line);
  const auto less = std::count(body.begin(), body.end(), '<');
  const auto greater = std::count(body.begin(), body.end(), '>');
  const std::vector<std::string> parts = Split_At_Separators(body);
  std::vector<Constraint_Pair> pairs;
  // Lines that mix one "<" with one ">", or have no separator or more than two, match no branch
  // and give an empty list.
  if (less + greater == 1) {
    const std::string& left = parts[0];
    const std::string& right = parts[1];
    // "0.1 < Cr" bounds Cr from below, "0.5 > Cr" from above.
    if (Is_Number(left) && !Is_Number(right)) {
      pairs.push_back(Make_Pair(right, left, greater == 1));
    } else {
      pairs.push_back(Make_Pair(left, right, less == 1));
    }
  } else if (less == 2 && greater == 0) {
    pairs.push_back(Make_Pair(parts[1], parts[2], true));
    pairs.push_back(Make_Pair(parts[1], parts[0], false));
  } else if (greater == 2 && less == 0) {
    pairs.push_back(Make_Pair(parts[1], parts[0], true));
    pairs.push_back(Make_Pair(parts[1], parts[2], false));
  }
  return pairs;
}

Zx_Texts Rd_Zx(std::string_view line) {
  const int count = Word_Count(line, kSeparators);
  if (count < 2 || count > 3) return {};
  const std::string body = Body_Of(line);
  const bool has_less = body.find('<') != std::string::npos;
  const bool has_greater = body.find('>') != std::string::npos;
  Zx_Texts texts;
  if (count == 3) {
    texts.expression = Word(body, kSeparators, 2);
    if (has_less) {
      // With "<" the lower bound stands on the left, with ">" on the right; the expression is the
      // middle word in both cases.
      texts.lower = body.substr(0, body.find('<'));
      texts.upper = Word(body, kSeparators, 3);
    } else {
      texts.upper = Word(body, kSeparators, 1);
      texts.lower = Word(body, kSeparators, 3);
    }
    return texts;
  }
  std::string a = Word(body, kSeparators, 1);
  std::string b = Word(body, kSeparators, 2);
  // Str_To_Real leaves the text it reads trimmed, with a point for the comma.
  if (Str_To_Real(a) != 0.0) {
    texts.expression = b;
    (has_greater ? texts.upper : texts.lower) = a;
  } else if (Str_To_Real(b) > 0.0) {
    texts.expression = a;
    (has_greater ? texts.lower : texts.upper) = b;
  }
  return texts;
}

std::optional<std::string> Wr_Zx(std::string lower, std::string expression, std::string upper) {
  Trim(expression);
  // These calls also tidy lower and upper in place, so the line is composed from the trimmed texts
  // with a decimal point.
  const double lo = Str_To_Real(lower);
  const double hi = Str_To_Real(upper);
  std::string body;
  // A lone lower bound is written after the expression: lower "0,1" with expression "Cr" gives "Cr
  // > 0.1". Bounds that are zero or negative are left out.
  if (hi == 0.0 && lo > 0.0) {
    body = expression + " > " + lower;
  } else {
    if (lo > 0.0) body = lower + " < ";
    body += expression;
    if (hi > 0.0) body += " < " + upper;
  }
  if (body.empty()) return std::nullopt;
  return std::string(kConstraintKey) + "  " + body;
}

}  // namespace meltora
