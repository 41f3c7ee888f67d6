/*
 * Splits a text into print jobs at its page breaks, and a job into pages. Line numbers are 1-based
 * and both ends of a stretch are included.
 */
#include "shell/text_printing.h"

#include <algorithm>

#include "foundation/vectors.h"
#include "text/line_list.h"

namespace meltora {

std::vector<Line_Stretch> Print_Stretches(int line_count, const Vect_Ent* page_breaks) {
  std::vector<Line_Stretch> stretches;
  if (line_count <= 0) return stretches;
  int first = 1;
  if (page_breaks != nullptr) {
    for (int k = 1; k <= page_breaks->GetCount(); ++k) {
      // A break outside the text (or not ascending) makes no job of its own.
      const int at = std::min<int>(page_breaks->Get(k), line_count);
      // With 30 lines and breaks at 10, 10 and 25, the second 10 is skipped and the jobs are 1-10,
      // 11-25 and 26-30.
      if (at < first) continue;
      stretches.push_back({first, at});
      first = at + 1;
    }
  }
  // A break on the last line leaves `first` past the end, and no empty job is added.
  if (first <= line_count) stretches.push_back({first, line_count});
  return stretches;
}

void Print_Text(Text_Printer& printer, const std::string& title, const Line_List* text,
                const Vect_Ent* page_breaks) {
  if (text == nullptr || text->GetCount() == 0) return;
  for (const Line_Stretch& job : Print_Stretches(text->GetCount(), page_breaks)) {
    printer.Print_Job(title, *text, job.first, job.last);
  }
}

Printout_Pages::Printout_Pages(int first, int last, int line_count, int lines_per_page)
    : first_(first < 1 ? 1 : first),
      last_(last < 1 ? line_count : last),
      lines_per_page_(std::max(1, lines_per_page)) {}

int Printout_Pages::Page_Count() const {
  const int lines = last_ - first_ + 1;
  if (lines <= 0) return 0;
  // Rounds up: 101 lines at 50 per page make 3 pages.
  return lines / lines_per_page_ + (lines % lines_per_page_ != 0 ? 1 : 0);
}

Line_Stretch Printout_Pages::Page(int p) const {
  const int page_first = lines_per_page_ * (p - 1) + first_;
  return {page_first, std::min(last_, lines_per_page_ * p + first_ - 1)};
}

}  // namespace meltora
