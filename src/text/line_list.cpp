/*
 * Builds lists of text lines and moves through them without passing the last one. Files and
 * in-memory texts share one reading loop over a Text_Reader, while Whole_Lines splits at LF by
 * itself. Add_Line inserts after the current line and moves to it, so repeated calls keep the
 * order, and each builder returns to the first line at the end.
 */
#include "text/line_list.h"

#include <algorithm>

#include "foundation/values.h"
#include "platform/text_file.h"
#include "text/string_edit.h"

namespace meltora {
namespace {

// Line_Text returns a reference, so the empty text must outlive the call.
const std::string& Empty_Line() {
  static const std::string empty;
  return empty;
}

std::unique_ptr<Line_List> Lines_From(Text_Reader& reader, std::int32_t first, std::int32_t last,
                                      Obj_Factory* factory) {
  auto list = std::make_unique<Line_List>(factory);
  if (last <= 0) last = 10'000'000;
  // The read comes before the end test: an empty file still gives one (empty) line.
  for (std::int32_t i = 1;; ++i) {
    std::string line = reader.Read_Line();
    // Lines before first are read too, but dropped: first = 3 and last = 5 read five lines and
    // keep three.
    if (i >= first) Add_Line(*list, line);
    if (i >= last || reader.At_End()) break;
  }
  list->First();
  return list;
}

}  // namespace

Val_Chaine* Line_List::Line(std::int32_t n) const {
  return dynamic_cast<Val_Chaine*>(At(n));
}

const std::string& Line_List::Line_Text(std::int32_t n) const {
  const Val_Chaine* line = Line(n);
  return line != nullptr ? line->Text() : Empty_Line();
}

void Line_List::Set_Current_Text(std::string text) {
  if (Val_Chaine* line = Current_Line()) line->Set_Text(std::move(text));
}

bool Line_List::Advance() {
  // The count is tested as well, so an empty list also answers false without moving.
  if (GetCount() == 0 || At_Last()) return false;
  Next();
  return true;
}

std::unique_ptr<Line_List> Read_Lines(const std::string& path, std::int32_t first,
                                      std::int32_t last, bool& not_found, Obj_Factory* factory) {
  not_found = true;
  Text_Reader reader;
  if (path.empty() || !reader.Open(path)) return std::make_unique<Line_List>(factory);
  not_found = false;
  return Lines_From(reader, first, last, factory);
}

std::unique_ptr<Line_List> Text_Lines(std::string text, Obj_Factory* factory) {
  Text_Reader reader;
  reader.Open_Bytes(std::move(text));
  return Lines_From(reader, 1, 0, factory);
}

std::unique_ptr<Line_List> Whole_Lines(std::string_view text, Obj_Factory* factory) {
  auto lines = std::make_unique<Line_List>(factory);
  for (std::size_t from = 0; from < text.size();) {
    // Without a further LF, find gives npos and min turns it into the end of the text, which makes
    // this the last piece. An empty text gives no line at all, unlike Text_Lines.
    const std::size_t end = std::min(text.find('\n', from), text.size());
    Add_Line(*lines, text.substr(from, end - from));
    from = end + 1;
  }
  lines->First();
  return lines;
}

void Add_Line(Line_List& list, std::string_view s) {
  list.InsertAfter(new Val_Chaine(std::string(s)), false);
}

int Find_Key(Line_List& list, std::string_view key, bool ignore_case, bool from_current) {
  if (list.GetCount() == 0) return -1;
  // Saved before First moves the list, so that a failed search can restore it.
  const std::int32_t start = list.GetIndex();
  if (!from_current) list.First();
  // The test comes before Advance, so the starting line and the last line are both searched.
  do {
    const int pos = Str_Pos(list.Current_Text(), key, ignore_case);
    if (pos >= 0) return pos;
  } while (list.Advance());
  list.GoTo(start);
  return -1;
}

}  // namespace meltora
