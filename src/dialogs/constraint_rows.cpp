/*
 * Moves constraint lines between the study text and the rows of a dialog. Reading and writing both
 * find their lines through Shown_Lines, so the lines removed are the ones that reading would show.
 * Writing works with a position "after", the number of the line that the next row follows, where 0
 * means the start of the text.
 */
#include "dialogs/constraint_rows.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/values.h"
#include "text/line_list.h"
#include "text/string_edit.h"

namespace meltora {
namespace {

bool Holds(const Line_List& text, std::int32_t n, const char* key) {
  return text.Line_Text(n).find(key) != std::string::npos;
}

// The first line at or after `from` holding key; 0 when none.
std::int32_t Line_With(const Line_List& text, const char* key, std::int32_t from = 1) {
  for (std::int32_t n = from; n <= text.GetCount(); ++n) {
    if (Holds(text, n, key)) return n;
  }
  return 0;
}

std::vector<std::int32_t> Shown_Lines(const Line_List& text) {
  std::vector<std::int32_t> lines;
  // Stopping at kConstraintRows keeps the result small enough to index the rows array directly.
  for (std::int32_t n = 1; n <= text.GetCount() && lines.size() < kConstraintRows; ++n) {
    if (Holds(text, n, kConstraintKey)) lines.push_back(n);
  }
  return lines;
}

bool Blank(const std::string& line) {
  std::string t = line;
  Trim(t);
  return t.empty();
}

// The last non-blank line of section 1: before the "2 -" heading that follows "1 -", or
// before the "(* :" line, or at the end of the text.
std::int32_t End_Of_Section_1(const Line_List& text) {
  const std::int32_t start = Line_With(text, "1 -");
  // Without a "1 -" line start is 0, and the search covers the whole text.
  std::int32_t limit = Line_With(text, "2 -", start + 1);
  if (limit == 0) limit = Line_With(text, "(* :", start + 1);
  if (limit == 0) limit = text.GetCount() + 1;
  std::int32_t after = limit - 1;
  while (after > start && Blank(text.Line_Text(after))) --after;
  return after;
}

// Where new rows go when the text holds no constraint line.
std::int32_t Default_Insertion_Point(const Line_List& text) {
  const std::int32_t zi = Line_With(text, "$_ZI");
  if (zi > 0) return std::min(zi + 4, text.GetCount()) - 1;
  return End_Of_Section_1(text);
}

// Inserts s as line after + 1.
void Insert_Line(Line_List& text, std::int32_t after, const std::string& s) {
  if (after > 0) {
    text.GoTo(after);
    Add_Line(text, s);
  } else if (text.GetCount() == 0) {
    Add_Line(text, s);
  } else {
    text.GoTo(1);
    text.InsertBefore(new Val_Chaine(s), false);
  }
}

}  // namespace

Constraint_Rows Read_Constraint_Rows(const Line_List& text) {
  Constraint_Rows rows;
  const std::vector<std::int32_t> lines = Shown_Lines(text);
  for (std::size_t r = 0; r < lines.size(); ++r) {
    rows[r].checked = true;
    Zx_Texts texts = Rd_Zx(text.Line_Text(lines[r]));
    rows[r].texts = {Trimmed(texts.lower), Trimmed(texts.expression), Trimmed(texts.upper)};
  }
  return rows;
}

void Write_Constraint_Rows(Line_List& text, const Constraint_Rows& rows) {
  const std::vector<std::int32_t> shown = Shown_Lines(text);
  std::int32_t after = 0;
  if (shown.empty()) {
    after = Default_Insertion_Point(text);
  } else {
    after = shown.front() - 1;
    for (auto n = shown.rbegin(); n != shown.rend(); ++n) {
      text.GoTo(*n);
      text.DeleteCurrent();
    }
  }
  for (const Constraint_Row& row : rows) {
    if (!row.checked) continue;
    const auto line =
        Wr_Zx(Trimmed(row.texts.lower), Trimmed(row.texts.expression), Trimmed(row.texts.upper));
    if (line) Insert_Line(text, after++, *line);
  }
  text.First();
}

}  // namespace meltora
