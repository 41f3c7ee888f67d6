#pragma once
// The results view beside the text view: the charts of the last computation, each saved as
// PNG, SVG or PDF from its context menu, and "Exporter" for the results as JSON or CSV (the
// bed or the pivot values; not a sweep, whose table is in the text view).
#include <QWidget>
#include <memory>

#include "shell/computing_commands.h"

class QChart;
class QPainter;
class QPrinter;
class QChartView;
class QPushButton;
class QTabWidget;

namespace meltora {
class Main_Win;
}

namespace meltora::gui {

enum class Chart_Kind { Bed, Heat, Elements, Pivot, Sweep };

class Results_View : public QWidget {
  Q_OBJECT
 public:
  explicit Results_View(QWidget* parent = nullptr);

  void Attach(const Main_Win* win) { win_ = win; }
  // Follows the window logic's last computations: the charts are made again when their
  // values changed; a chart without values is hidden.
  void Refresh();

  // Null while there is no chart of that kind.
  QChartView* View(Chart_Kind kind) const;
  QTabWidget& Tabs() const { return *tabs_; }
  QPushButton& Export_Button() const { return *export_; }

  // "Exporter": asks for the file (".json" or ".csv") and writes the results shown.
  void Export();
  // Draws each chart on a page of its own; the number of charts.
  int Paint_Charts(QPainter& painter, QPrinter& printer);

 private:
  void Set_Chart(Chart_Kind kind, const QString& tab, std::unique_ptr<QChart> chart);
  void Show_Menu(QChartView* view, const QPoint& at);
  // "Exporter" is offered for the bed and the pivot values shown.
  void Enable_Export();

  const Main_Win* win_ = nullptr;
  QTabWidget* tabs_;
  QPushButton* export_;
  QChartView* views_[5] = {};
  Computed_Results shown_;
};

class Main_Window;

// A results view for win in a dock on the right of the window, following its commands.
Results_View* Add_Results_View(Main_Window& window, const Main_Win& win);

// Writes what the chart view shows to path, by its suffix: PNG, SVG or PDF; atomically. False
// when it cannot be written or the suffix is none of those.
bool Save_Chart(QChartView& view, const QString& path);

// Writes the results as JSON, or as CSV when path ends in ".csv"; the optimal bed when there
// is one and `bed`, the pivot values otherwise. study is the study's name as shown (UTF-8).
bool Export_Results(const Computed_Results& results, bool bed, const std::string& study,
                    const QString& path);

}  // namespace meltora::gui
