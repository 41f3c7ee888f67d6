#pragma once
// The platform's printer: a QPrinter (a system printer, or a PDF file) on which each job is a
// printout of lines in the display font at its printing height.
#include <QPainter>
#include <QPrinter>
#include <QString>
#include <functional>

#include "shell/display_font.h"
#include "shell/text_printing.h"

namespace meltora::gui {

class Qt_Printer final : public Text_Printer {
 public:
  // The resolution jobs are laid out at: a printer font of 4 units per point is then about
  // the size in points.
  static constexpr int kResolution = 288;

  // font is the display font record, read at each job.
  explicit Qt_Printer(const Display_Font& font);

  QPrinter& Printer() { return printer_; }
  // A print command begins: its jobs are counted from 1 again.
  void Start_Command() override { jobs_in_command_ = 0; }
  void Print_Job(const std::string& title, const Line_List& text, int first, int last) override;
  void Print_Charts() override;
  // What draws the charts on the printer, one page each, and whether there are any.
  void Set_Chart_Painter(std::function<void(QPainter&, QPrinter&)> paint,
                         std::function<bool()> any) {
    charts_ = std::move(paint);
    any_charts_ = std::move(any);
  }

  // The file a PDF job goes to: the chosen file (title + ".pdf" when none), numbered from the
  // second job of a command on ("X.pdf", "X-2.pdf", ...).
  static QString Pdf_Job_File(const QString& chosen, const QString& title, int job);

 private:
  // One job: the document named title, drawn by draw; a job that cannot start is said.
  void Job(const std::string& title, const std::function<void(QPainter&)>& draw);

  const Display_Font& font_;
  std::function<void(QPainter&, QPrinter&)> charts_;
  std::function<bool()> any_charts_;
  QPrinter printer_;
  int jobs_in_command_ = 0;
};

}  // namespace meltora::gui
