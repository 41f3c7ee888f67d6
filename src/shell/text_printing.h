#pragma once
// Printing a text: one print job per stretch between page breaks, and the pages of a job.
#include <string>
#include <vector>

namespace meltora {

class Line_List;
class Vect_Ent;

// The platform's printer: prints lines first..last (1-based) of a text as one job.
class Text_Printer {
 public:
  virtual ~Text_Printer() = default;
  // A print command begins; its jobs follow.
  virtual void Start_Command() {}
  virtual void Print_Job(const std::string& title, const Line_List& text, int first, int last) = 0;
  // The charts of the results as one job; nothing where there are none.
  virtual void Print_Charts() {}
};

struct Line_Stretch {
  int first = 0;
  int last = 0;
  bool operator==(const Line_Stretch&) const = default;
};

// The jobs of a text of line_count lines: without breaks one job; with breaks b1 < b2 < ...
// one job up to each break, and one more for the lines after the last break.
std::vector<Line_Stretch> Print_Stretches(int line_count, const Vect_Ent* page_breaks);

// Prints a text job by job; nothing when there is no text or no line.
void Print_Text(Text_Printer& printer, const std::string& title, const Line_List* text,
                const Vect_Ent* page_breaks);

// The pages of one job: lines first..last, lines_per_page on each page.
class Printout_Pages {
 public:
  // A first line below 1 counts from 1; a last line below 1 means the text's last line.
  Printout_Pages(int first, int last, int line_count, int lines_per_page);
  int Page_Count() const;
  // The lines of page p (from 1).
  Line_Stretch Page(int p) const;

 private:
  int first_;
  int last_;
  int lines_per_page_;
};

// The printer font's height in device units for a size in points.
inline int Printer_Font_Height(int point_size) {
  return 4 * point_size;
}

}  // namespace meltora
