/*
 * Separates the comment lines from the data at the first heading and replaces them in place,
 * leaving the lines after them untouched.
 */
#include "dialogs/comment_lines.h"

#include "foundation/values.h"
#include "text/line_list.h"

namespace meltora {

namespace {
constexpr char kFirstHeading[] = "1 -";
}  // namespace

std::optional<std::vector<std::string>> Comment_Lines(Line_List& text) {
  if (Find_Key(text, kFirstHeading, false, false) < 0) return std::nullopt;
  std::vector<std::string> lines;
  for (std::int32_t n = 1; n < text.GetIndex(); ++n) lines.push_back(text.Line_Text(n));
  return lines;
}

void Replace_Comment_Lines(Line_List& text, int old_count, const std::vector<std::string>& lines) {
  text.First();
  for (int n = 0; n < old_count && text.GetCount() > 0; ++n) {
    text.GoTo(1);
    text.DeleteCurrent();
  }
  text.GoTo(1);
  const std::vector<std::string> inserted = lines.empty() ? std::vector<std::string>{""} : lines;
  // Each new line goes in front of the first remaining one, the last line first.
  for (auto it = inserted.rbegin(); it != inserted.rend(); ++it) {
    text.GoTo(1);
    text.InsertBefore(new Val_Chaine(*it), false);
  }
  text.First();
}

}  // namespace meltora
