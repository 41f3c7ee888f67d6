/*
 * Prints line ranges and charts as jobs on one QPrinter. Both go through Job, which names the
 * document, picks the file for PDF output and runs the drawing callback between the painter's
 * begin and end. jobs_in_command_ grows with each job and returns to zero only in Start_Command,
 * which must therefore come before the first job of a print command.
 */
#include "gui/qt_printer.h"

#include <QPainter>
#include <QPrinterInfo>

#include "gui/qt_text.h"
#include "gui/text_view.h"
#include "platform/encoding.h"
#include "platform/user_interface.h"
#include "text/line_list.h"

namespace meltora::gui {

// font_ is a reference: the record must outlive this object, and a change to it shows in the next
// job.
Qt_Printer::Qt_Printer(const Display_Font& font) : font_(font), printer_(QPrinter::HighResolution) {
  // Without a system printer the jobs go to PDF files.
  if (QPrinterInfo::availablePrinters().isEmpty()) printer_.setOutputFormat(QPrinter::PdfFormat);
  printer_.setResolution(kResolution);
}

QString Qt_Printer::Pdf_Job_File(const QString& chosen, const QString& title, int job) {
  QString file = chosen.isEmpty() ? title + QStringLiteral(".pdf") : chosen;
  if (job <= 1) return file;
  const QString number = QStringLiteral("-%1").arg(job);
  // The number goes before the four characters of the ending, whatever their case: job 2 of
  // "X.PDF" gives "X-2.PDF", while "X.txt" gives "X.txt-2".
  if (file.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
    return file.insert(file.size() - 4, number);
  }
  return file + number;
}

void Qt_Printer::Job(const std::string& title, const std::function<void(QPainter&)>& draw) {
  ++jobs_in_command_;
  const QString qt_title = To_Qt(title);
  printer_.setDocName(qt_title);
  // Kept and put back after the job, so that each number is added to the chosen name; otherwise
  // job 3 would give "X-2-3.pdf".
  const QString chosen = printer_.outputFileName();
  const bool pdf = printer_.outputFormat() == QPrinter::PdfFormat;
  if (pdf) {
    const QString title_file = QString(qt_title).replace(QLatin1Char('\\'), QLatin1Char('/'));
    printer_.setOutputFileName(Pdf_Job_File(chosen, title_file, jobs_in_command_));
  }
  QPainter painter;
  const bool started = painter.begin(&printer_);
  if (started) {
    draw(painter);
    painter.end();
  }
  if (pdf) printer_.setOutputFileName(chosen);
  if (!started) {
    UI().Message_Box("Erreur", Ansi("Impression de ") + title + " impossible.", Msg_Buttons::Ok,
                     Msg_Icon::Stop);
  }
}

void Qt_Printer::Print_Job(const std::string& title, const Line_List& text, int first, int last) {
  Job(title, [&](QPainter& painter) {
    const QFont font = Make_Font(font_, Printer_Font_Height(font_.Point_Size));
    painter.setFont(font);
    painter.setPen(Qt::black);
    // Measured on the printer, so that line heights and the page height are both in printer
    // pixels.
    const QFontMetrics metrics(font, &printer_);
    // At least 1, as it divides the page height below.
    const int line_height = std::max(1, metrics.height());
    const int page_height = printer_.pageLayout().paintRectPixels(printer_.resolution()).height();
    const Printout_Pages pages(first, last, text.GetCount(), page_height / line_height);
    for (int p = 1; p <= pages.Page_Count(); ++p) {
      // begin() has already opened the first page.
      if (p > 1) printer_.newPage();
      const Line_Stretch page = pages.Page(p);
      for (int i = page.first; i <= page.last; ++i) {
        // drawText takes the baseline, so the ascent is added to keep the first line whole at the
        // top of the page.
        painter.drawText(0, (i - page.first) * line_height + metrics.ascent(),
                         To_Qt(text.Line_Text(i)));
      }
    }
  });
}

void Qt_Printer::Print_Charts() {
  if (!charts_ || !any_charts_ || !any_charts_()) return;
  Job("Graphiques", [this](QPainter& painter) { charts_(painter, printer_); });
}

}  // namespace meltora::gui
