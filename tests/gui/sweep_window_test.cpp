// A sweep from the menu as a person makes it: the dialog filled in, the chart holding each
// point's values with a gap where there is no solution and a mark at each change of the bed,
// the table shown as the command line prints it, the chart printed with the others, and a bad
// range refused with the dialog opened again as it was left.
#include <QApplication>
#include <QChartView>
#include <QDir>
#include <QLineSeries>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <functional>
#include <sstream>

#include "dialog_window_fixture.h"
#include "gui/qt_text.h"
#include "gui/results_view.h"
#include "platform/encoding.h"
#include "report/bed_values.h"
#include "shell/main_win.h"
#include "shell/sweep_report.h"
#include "support/run_process.h"
#include "support/temp_dir.h"
#include "text/line_list.h"
#include "text/string_edit.h"

namespace meltora::testing {
namespace {

using gui::Chart_Kind;

constexpr int kSweep = 203;

class Sweep_Window_Test : public Dialog_Window_Test {
 protected:
  gui::Results_View& Results() { return App().Results(); }

  // The points of every line of the sweep chart named name, in the order drawn.
  std::vector<QPointF> Points(const QString& name, int* lines = nullptr) {
    std::vector<QPointF> points;
    QChartView* view = Results().View(Chart_Kind::Sweep);
    if (lines != nullptr) *lines = 0;
    if (view == nullptr) return points;
    for (QAbstractSeries* s : view->chart()->series()) {
      auto* line = qobject_cast<QLineSeries*>(s);
      if (line == nullptr || line->name() != name) continue;
      if (lines != nullptr) ++*lines;
      for (const QPointF& p : line->points()) points.push_back(p);
    }
    return points;
  }

  // The dialog's list row holding name.
  static int Row_Of(const QDialog& d, const char* name) {
    const QList<QListWidgetItem*> found =
        List(d, 1001)->findItems(QString::fromUtf8(name), Qt::MatchStartsWith);
    EXPECT_EQ(found.size(), 1) << name;
    return found.isEmpty() ? 0 : List(d, 1001)->row(found[0]);
  }

  static void Shot(QWidget& widget, const char* name) {
    QDir().mkpath(MELTORA_SCREENSHOT_DIR);
    EXPECT_TRUE(widget.grab().save(QString(MELTORA_SCREENSHOT_DIR) + "/" + name));
  }

  // The sweep made from the menu, the dialog filled in by fill; the sweep computed.
  const Swept_Study& Sweep(std::function<void(QDialog&)> fill) {
    In_Dialog("Balayage", [fill](QDialog& d) {
      fill(d);
      Click(d, 1);
    });
    Click_Menu(kSweep);
    EXPECT_TRUE(modals_.All_Answered());
    EXPECT_EQ(modals_.unexpected, 0);
    static const Swept_Study none;
    return Win().Computed().sweep ? *Win().Computed().sweep : none;
  }
};

TEST_F(Sweep_Window_Test, ACokePriceSweepIsChartedAndTabulatedAsTheCommandLinePrintsIt) {
  Open_Study("GRISE_VF.D");
  ASSERT_TRUE(Enabled(kSweep));
  const Swept_Study& s = Sweep([](QDialog& d) {
    Click_Item(d, 1001, Row_Of(d, "Coke de fonderie"));
    Retype(d, 101, "500");
    Retype(d, 102, "900");
    Retype(d, 103, "50");
    EXPECT_EQ(Text(d, 104), "EUR / t");
    Shot(d, "sweep_dialog.png");
  });
  ASSERT_EQ(s.result.points.size(), 9u);
  ASSERT_FALSE(s.result.changes.empty());

  // The chart: shown, the cost of each point's bed and each material's quantity.
  QChartView* view = Results().View(Chart_Kind::Sweep);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(Results().Tabs().currentWidget(), view);
  EXPECT_EQ(Results().Tabs().tabText(Results().Tabs().indexOf(view)), "Balayage");
  // Each point's bed, and both sides of each change, so that the lines turn where the bed
  // changes.
  std::vector<std::pair<double, const Bed_Values*>> beds;
  for (const Sweep_Point& p : s.result.points) beds.push_back({p.value, p.bed.values.get()});
  for (const Bed_Change& c : s.result.changes) {
    beds.push_back({c.at - c.tolerance, c.before.values.get()});
    beds.push_back({c.at + c.tolerance, c.after.values.get()});
  }
  auto Expect_Line = [&](const QString& name, const std::function<double(const Bed_Values&)>& y) {
    SCOPED_TRACE(name.toStdString());
    const std::vector<QPointF> drawn = Points(name);
    ASSERT_EQ(drawn.size(), beds.size());
    for (std::size_t i = 1; i < drawn.size(); ++i) EXPECT_LE(drawn[i - 1].x(), drawn[i].x());
    for (const auto& [at, bed] : beds) {
      const bool found = std::any_of(drawn.begin(), drawn.end(), [&](const QPointF& p) {
        return p.x() == at && p.y() == y(*bed);
      });
      EXPECT_TRUE(found) << at;
    }
  };
  Expect_Line(QString::fromUtf8("Coût total"), [](const Bed_Values& v) { return v.total_cost; });
  const Bed_Values& first = *s.result.points[0].bed.values;
  const std::vector<std::size_t> used = Swept_Materials(s.result);
  ASSERT_GT(used.size(), 3u);
  for (std::size_t j : used) {
    Expect_Line(gui::To_Qt(Trimmed(first.materials[j].name)),
                [j](const Bed_Values& v) { return v.materials[j].quantity; });
  }
  // One vertical mark at each change.
  const std::vector<QPointF> marks = Points("Changement du lit");
  ASSERT_EQ(marks.size(), 2 * s.result.changes.size());
  for (std::size_t k = 0; k < s.result.changes.size(); ++k) {
    EXPECT_EQ(marks[2 * k].x(), s.result.changes[k].at);
    EXPECT_EQ(marks[2 * k + 1].x(), s.result.changes[k].at);
    EXPECT_LT(marks[2 * k].y(), marks[2 * k + 1].y());
  }
  QDir().mkpath(MELTORA_SCREENSHOT_DIR);
  EXPECT_TRUE(gui::Save_Chart(*view, QString(MELTORA_SCREENSHOT_DIR) + "/chart_sweep.png"));
  Screenshot("window_sweep.png");

  // The text view shows the table that meltora-cli sweep prints, line for line after the
  // heading, which names the study as each was given it.
  ASSERT_NE(s.text, nullptr);
  EXPECT_EQ(Win().Shown_Text, s.text.get());
  const Process_Result cli = Run_Process(
      {MELTORA_CLI_PATH, "sweep", "etudes/GRISE_VF.D", "--price", "Coke de fonderie", "500:900:50"},
      runtime_.Native());
  ASSERT_EQ(cli.status, 0) << cli.err;
  std::istringstream printed(cli.out);
  std::string line;
  std::getline(printed, line);
  EXPECT_EQ(Utf8(s.text->Line_Text(1)), line.substr(0, line.find(" : ")) + " : GRISE_VF.D");
  for (std::int32_t n = 2; std::getline(printed, line); ++n) {
    EXPECT_EQ(Utf8(s.text->Line_Text(n)), line) << n;
  }

  // The point at the study's own coke price is the bed that the window computes; the sweep
  // chart stays beside the bed's, and all are printed.
  Key(Qt::Key_X, Qt::ControlModifier);
  ASSERT_TRUE(Win().Bed_Done);
  EXPECT_EQ(s.result.points[3].bed.values->total_cost, Win().Computed().bed->total_cost);
  EXPECT_EQ(Results().Tabs().count(), 4);
  // The bed's results are exported, not in place of the sweep while its chart is shown.
  EXPECT_NE(Results().Tabs().currentWidget(), view);
  EXPECT_TRUE(Results().Export_Button().isEnabled());
  Results().Tabs().setCurrentWidget(view);
  EXPECT_FALSE(Results().Export_Button().isEnabled());
  Temp_Dir out;
  const QString pdf = gui::Path_To_Qt(out.Path() + "graphiques.pdf");
  QPrinter printer(QPrinter::ScreenResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(pdf);
  {
    QPainter painter(&printer);
    EXPECT_EQ(Results().Paint_Charts(painter, printer), 4);
  }
  const Process_Result text =
      Run_Process({"/usr/bin/pdftotext", pdf.toStdString(), "-"}, out.Native());
  EXPECT_NE(text.out.find("Balayage : Prix de Coke de fonderie"), std::string::npos) << text.out;
}

TEST_F(Sweep_Window_Test, APointWithoutSolutionIsAGapInTheLines) {
  Open_Study("GRISE_VF.D");
  const Swept_Study& s = Sweep([](QDialog& d) {
    Click(d, 303);
    EXPECT_EQ(Text(d, 104), "%");
    Retype(d, 101, "0");
    Retype(d, 102, "1,5");
    Retype(d, 103, "0.25");
  });
  ASSERT_EQ(s.result.points.size(), 7u);
  std::vector<double> solved;
  for (const Sweep_Point& p : s.result.points) {
    if (p.bed.values) solved.push_back(p.value);
  }
  ASSERT_LT(solved.size(), s.result.points.size()) << "some low silicon has no solution";
  ASSERT_FALSE(solved.empty());
  // No point of the lines where there is no solution, none drawn as 0.
  int lines = 0;
  const std::vector<QPointF> cost = Points(QString::fromUtf8("Coût total"), &lines);
  for (double x : solved) {
    EXPECT_EQ(std::count_if(cost.begin(), cost.end(), [x](const QPointF& p) { return p.x() == x; }),
              1)
        << x;
  }
  for (const Sweep_Point& p : s.result.points) {
    if (p.bed.values) continue;
    for (const QPointF& drawn : cost) EXPECT_NE(drawn.x(), p.value);
  }
  for (const QPointF& drawn : cost) {
    EXPECT_GT(drawn.x(), s.result.changes[0].at) << "before the first solution";
    EXPECT_GT(drawn.y(), 0.0);
  }
  EXPECT_EQ(lines, 1) << "one run of solved points";
  // The first change is where a solution begins.
  const std::vector<QPointF> marks = Points("Changement du lit");
  ASSERT_FALSE(marks.empty());
  EXPECT_EQ(marks[0].x(), s.result.changes[0].at);
  EXPECT_FALSE(s.result.changes[0].before.values);
  QChartView* view = Results().View(Chart_Kind::Sweep);
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(gui::Save_Chart(*view, QString(MELTORA_SCREENSHOT_DIR) + "/chart_sweep_gap.png"));
}

TEST_F(Sweep_Window_Test, ABadRangeIsRefusedAndTheDialogOpensAgainAsItWasLeft) {
  Open_Study("GRISE_VF.D");
  In_Dialog("Balayage", [](QDialog& d) {
    Retype(d, 101, "900");
    Retype(d, 102, "500");
    Click(d, 1);
  });
  modals_.Click("OK");
  In_Dialog("Balayage", [](QDialog& d) {
    EXPECT_EQ(Text(d, 101), "900");
    EXPECT_EQ(Text(d, 102), "500");
    Click(d, 2);
  });
  Click_Menu(kSweep);
  EXPECT_TRUE(modals_.All_Answered());
  ASSERT_EQ(modals_.seen.size(), 1u);
  EXPECT_EQ(modals_.seen[0].title, "Balayage");
  EXPECT_TRUE(modals_.seen[0].text.startsWith(QString::fromUtf8("La valeur « De » (900) doit")))
      << modals_.seen[0].text.toStdString();
  EXPECT_EQ(Win().Computed().sweep, nullptr);
  EXPECT_EQ(Results().View(Chart_Kind::Sweep), nullptr);
}

}  // namespace
}  // namespace meltora::testing
