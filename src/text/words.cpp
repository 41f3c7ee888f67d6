/*
 * Splits texts into words with a single scan, For_Each_Word, that the other functions reach in two
 * ways: Word_Spans collects all the words, while Find_Word stops at the one asked for. Offsets in
 * the text count from 0, but words and the entries of the filled vectors and lists count from 1.
 * Each lookup by number scans again from the start of the text, so a loop over many words is
 * cheaper on the result of Word_Spans.
 */
#include "text/words.h"

#include <algorithm>

#include "foundation/vectors.h"
#include "text/name_list.h"

namespace meltora {
namespace {

// Calls visit(span) for each word in order until it returns false.
template <class Visit>
void For_Each_Word(std::string_view s, std::string_view delims, Visit visit) {
  std::size_t pos = 0;
  while ((pos = s.find_first_not_of(delims, pos)) != std::string_view::npos) {
    std::size_t end = s.find_first_of(delims, pos);
    // No delimiter follows a word that closes the text, so it ends at the text's end.
    if (end == std::string_view::npos) end = s.size();
    if (!visit(Word_Span{static_cast<int>(pos), static_cast<int>(end - pos)})) return;
    pos = end;
  }
}

// Word n of s; false when there is none.
bool Find_Word(std::string_view s, std::string_view delims, int n, Word_Span& span) {
  bool found = false;
  // Since n is counted down below, a value of 0 or less would otherwise match the first word.
  if (n <= 0) return false;
  For_Each_Word(s, delims, [&](const Word_Span& w) {
    // For n = 2 the first word lowers n to 1 and the scan goes on; the second lowers it to 0 and
    // is stored.
    if (--n > 0) return true;
    span = w;
    found = true;
    return false;
  });
  return found;
}

}  // namespace

std::vector<Word_Span> Word_Spans(std::string_view s, std::string_view delims) {
  std::vector<Word_Span> spans;
  For_Each_Word(s, delims, [&spans](const Word_Span& w) {
    spans.push_back(w);
    return true;
  });
  return spans;
}

// The span must come from the same text, as a start past the end makes substr throw. The result is
// a view into s and is valid only as long as its characters are.
std::string_view Span_Text(std::string_view s, const Word_Span& w) {
  return s.substr(static_cast<std::size_t>(w.start), static_cast<std::size_t>(w.length));
}

int Word_Count(std::string_view s, std::string_view delims) {
  return static_cast<int>(Word_Spans(s, delims).size());
}

int Word_Count_Max(std::string_view s, std::string_view delims, int& max_len) {
  const auto spans = Word_Spans(s, delims);
  max_len = 0;
  for (const Word_Span& w : spans) max_len = std::max(max_len, w.length);
  return static_cast<int>(spans.size());
}

int Word_Start(std::string_view s, std::string_view delims, int n) {
  Word_Span span;
  return Find_Word(s, delims, n, span) ? span.start : -1;
}

int Word_Length(std::string_view s, std::string_view delims, int n) {
  Word_Span span;
  return Find_Word(s, delims, n, span) ? span.length : 0;
}

std::string Word(std::string_view s, std::string_view delims, int n) {
  Word_Span span;
  if (!Find_Word(s, delims, n, span)) return {};
  return std::string(Span_Text(s, span));
}

bool Word_Positions(std::string_view s, std::string_view delims, Vect_Octet& starts,
                    Vect_Octet& ends) {
  starts.Reset();
  ends.Reset();
  const auto spans = Word_Spans(s, delims);
  // The last position is size - 1, so a text of 256 characters still fits the byte range 0 to 255.
  if (spans.empty() || s.size() > 256) return false;
  starts.SetCount(static_cast<int>(spans.size()));
  ends.SetCount(static_cast<int>(spans.size()));
  for (std::size_t i = 0; i < spans.size(); ++i) {
    const int n = static_cast<int>(i) + 1;
    starts.Put(n, static_cast<std::uint8_t>(spans[i].start));
    // The end is inclusive: a word of length 2 starting at 3 ends at 4.
    ends.Put(n, static_cast<std::uint8_t>(spans[i].start + spans[i].length - 1));
  }
  return true;
}

std::unique_ptr<Name_List> Split_Words(std::string_view delims, std::string_view s) {
  auto names = std::make_unique<Name_List>();
  const auto spans = Word_Spans(s, delims);
  if (spans.empty()) return names;
  int width = 0;
  for (const Word_Span& w : spans) width = std::max(width, w.length);
  names->SetSize(static_cast<int>(spans.size()), width);
  // The entries are written only when the list has taken on the full count, so each Put has an
  // entry to fill.
  if (names->GetCount() != static_cast<int>(spans.size())) return names;
  for (std::size_t i = 0; i < spans.size(); ++i) {
    names->Put(static_cast<int>(i) + 1, Span_Text(s, spans[i]));
  }
  return names;
}

}  // namespace meltora
