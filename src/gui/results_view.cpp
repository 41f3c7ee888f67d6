/*
 * Shows the latest computed results as chart tabs and writes charts or results to files and
 * printed pages. A finished command in the main window leads to Refresh, which compares the window
 * logic's results with the copy in shown_ and rebuilds the charts whose values differ. Set_Chart
 * then adds, replaces or removes a tab, with views_ recording which kinds have one. Printing draws
 * from shown_, while Export reads the window logic's current results. Refresh and Export do
 * nothing until Attach has supplied the window logic.
 */
#include "gui/results_view.h"

#include <QBuffer>
#include <QChartView>
#include <QCoreApplication>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPushButton>
#include <QSvgGenerator>
#include <QTabWidget>
#include <QVBoxLayout>

#include "gui/main_window.h"
#include "gui/qt_text.h"
#include "gui/result_charts.h"
#include "platform/atomic_file.h"
#include "platform/encoding.h"
#include "platform/paths.h"
#include "platform/user_interface.h"
#include "report/results_export.h"
#include "shell/main_win.h"
#include "shell/sweep_report.h"

namespace meltora::gui {
namespace {

// Smallest size at which a chart is saved; its width also sets the layout width of printed charts.
constexpr QSize kSavedSize(900, 600);

// What a painter draws into a buffer, as the bytes of the file.
QByteArray Rendered(QChartView& view, const QString& suffix) {
  // The suffix must already be in lower case. One that matches no branch draws nothing and gives
  // empty bytes, which Save_Chart takes as a failure.
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  const QSize size = view.size();
  if (suffix == "png") {
    view.grab().save(&buffer, "PNG");
  } else if (suffix == "svg") {
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(), size));
    svg.setTitle(view.chart()->title());
    // Declared after the generator, so destroyed before it at the end of the branch. Ending the
    // painter completes the drawing before the buffer is read below; the PDF branch relies on the
    // same order.
    QPainter painter(&svg);
    view.render(&painter);
  } else if (suffix == "pdf") {
    QPdfWriter pdf(&buffer);
    pdf.setPageOrientation(QPageLayout::Landscape);
    pdf.setTitle(view.chart()->title());
    QPainter painter(&pdf);
    // The target is the whole page in the writer's own units. The chart is scaled to fit with its
    // proportions kept, so part of the page can stay blank.
    view.render(&painter, QRectF(QPointF(), QSizeF(painter.viewport().size())), view.rect(),
                Qt::KeepAspectRatio);
  }
  return buffer.data();
}

}  // namespace

Results_View* Add_Results_View(Main_Window& window, const Main_Win& win) {
  auto* dock = new QDockWidget(QStringLiteral("Graphiques"), &window);
  // Qt identifies a dock by its object name when a window's layout is saved and restored, so
  // changing it would lose the stored position.
  dock->setObjectName(QStringLiteral("results"));
  // Closable is left out, so the dock has no close button.
  dock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
  auto* view = new Results_View(dock);
  // Only the pointer is kept: win must outlive the view.
  view->Attach(&win);
  dock->setWidget(view);
  window.addDockWidget(Qt::RightDockWidgetArea, dock);
  // With the view as context object, the connection ends when the view is destroyed.
  QObject::connect(&window, &Main_Window::Command_Done, view, [view] { view->Refresh(); });
  return view;
}

bool Save_Chart(QChartView& view, const QString& path) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix != "png" && suffix != "svg" && suffix != "pdf") return false;
  // Drawn at a readable size whatever the size of the view in the window.
  const QSize shown = view.size();
  // Each dimension is raised separately: a view of 1200 x 400 is drawn at 1200 x 600.
  view.resize(shown.expandedTo(kSavedSize));
  const QByteArray bytes = Rendered(view, suffix);
  // The size is put back before the file is written, so a failed write doesn't leave the view
  // enlarged.
  view.resize(shown);
  return !bytes.isEmpty() &&
         Write_File_Atomically(Path_From_Qt(path),
                               std::string_view(bytes.constData(), bytes.size()));
}

bool Export_Results(const Computed_Results& results, bool bed, const std::string& study,
                    const QString& path) {
  // Any suffix other than "csv", or none, gives JSON.
  const bool csv = QFileInfo(path).suffix().toLower() == "csv";
  std::string text;
  // `bed` is a preference that gives way to what exists: with only a bed the bed is written even
  // when `bed` is false, and with only pivot values those are written even when it is true. With
  // neither, no file is written.
  if (results.bed && (bed || !results.pivot)) {
    text = csv ? Bed_Csv(*results.bed, study) : Bed_Json(*results.bed, study);
  } else if (results.pivot) {
    text = csv ? Pivot_Csv(*results.pivot, study) : Pivot_Json(*results.pivot, study);
  } else {
    return false;
  }
  return Write_File_Atomically(Path_From_Qt(path), text);
}

Results_View::Results_View(QWidget* parent)
    : QWidget(parent), tabs_(new QTabWidget(this)), export_(new QPushButton("Exporter", this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(tabs_, 1);
  layout->addWidget(export_, 0, Qt::AlignRight);
  export_->setEnabled(false);
  connect(export_, &QPushButton::clicked, this, [this] { Export(); });
  // Also emitted when the first tab is inserted or the current one removed, thus in the middle of
  // Refresh while shown_ still holds the previous results. Refresh therefore calls Enable_Export
  // again at its end.
  connect(tabs_, &QTabWidget::currentChanged, this, [this] { Enable_Export(); });
  setMinimumWidth(420);
}

QChartView* Results_View::View(Chart_Kind kind) const {
  return views_[static_cast<int>(kind)];
}

// A null chart removes the tab of its kind. Otherwise a first chart creates a view and a tab, and
// a later one is swapped into the existing view, which keeps its tab and place.
void Results_View::Set_Chart(Chart_Kind kind, const QString& tab, std::unique_ptr<QChart> chart) {
  QChartView*& view = views_[static_cast<int>(kind)];
  if (!chart) {
    if (view != nullptr) {
      // QTabWidget::removeTab takes the page out without deleting it, hence the explicit delete.
      // The pointer is cleared because View and the index count below read null as "no tab".
      tabs_->removeTab(tabs_->indexOf(view));
      delete view;
      view = nullptr;
    }
    return;
  }
  if (view == nullptr) {
    // The view takes ownership of the chart. After release() the local pointer is null, so the
    // replacement step further down is skipped.
    view = new QChartView(chart.release(), this);
    view->setRenderHint(QPainter::Antialiasing);
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    QChartView* v = view;
    connect(view, &QWidget::customContextMenuRequested, this,
            [this, v](const QPoint& at) { Show_Menu(v, at); });
    // The tabs keep the order of the kinds.
    int index = 0;
    // Counts the tabs of earlier kinds. With bed, heat and elements shown but no pivot values, a
    // sweep gets index 3; a pivot chart added later also gets 3 and pushes the sweep to 4.
    for (int k = 0; k < static_cast<int>(kind); ++k) index += views_[k] != nullptr;
    tabs_->insertTab(index, view, tab);
  }
  if (chart) {
    // The view gives the chart it held back: it is deleted here.
    QChart* old = view->chart();
    view->setChart(chart.release());
    delete old;
  }
}

// Results that are unchanged keep their charts and leave the selected tab alone. When several
// changed together, the last selection wins: the sweep over the pivot values, and those over the
// bed.
void Results_View::Refresh() {
  if (win_ == nullptr) return;
  const Computed_Results& now = win_->Computed();
  if (now.bed != shown_.bed) {
    Set_Chart(Chart_Kind::Bed, "Lit de fusion", now.bed ? Bed_Chart(*now.bed) : nullptr);
    Set_Chart(Chart_Kind::Heat, "Bilan thermique", now.bed ? Heat_Chart(*now.bed) : nullptr);
    Set_Chart(Chart_Kind::Elements, "Eléments", now.bed ? Element_Chart(*now.bed) : nullptr);
    if (now.bed) tabs_->setCurrentWidget(View(Chart_Kind::Bed));
  }
  if (now.pivot != shown_.pivot) {
    Set_Chart(Chart_Kind::Pivot, "Valeurs pivot", now.pivot ? Pivot_Chart(*now.pivot) : nullptr);
    if (now.pivot) tabs_->setCurrentWidget(View(Chart_Kind::Pivot));
  }
  if (now.sweep != shown_.sweep) {
    Set_Chart(Chart_Kind::Sweep, "Balayage", now.sweep ? Sweep_Chart(*now.sweep) : nullptr);
    if (now.sweep) tabs_->setCurrentWidget(View(Chart_Kind::Sweep));
  }
  // Copied only after the comparisons, which need the previous results, and before Enable_Export,
  // which reads shown_.
  shown_ = now;
  Enable_Export();
}

void Results_View::Enable_Export() {
  // A sweep has no file form: with its chart shown, nothing else is exported in its place.
  const bool sweep_shown = View(Chart_Kind::Sweep) != nullptr &&
                           tabs_->currentWidget() == View(Chart_Kind::Sweep);
  export_->setEnabled((shown_.bed || shown_.pivot) && !sweep_shown);
}

// `at` is in the view's coordinates, so it is mapped to the screen for exec(). The menu lives on
// the stack, and the chosen action runs before exec() returns.
void Results_View::Show_Menu(QChartView* view, const QPoint& at) {
  QMenu menu(this);
  for (const char* format : {"PNG", "SVG", "PDF"}) {
    const QString suffix = QString::fromLatin1(format).toLower();
    menu.addAction(
        QStringLiteral("Enregistrer en %1...").arg(format), this, [this, view, format, suffix] {
          const QString path = QFileDialog::getSaveFileName(
              this, QStringLiteral("Enregistrer le graphique"), QString(),
              QStringLiteral("%1 (*.%2)").arg(format, suffix));
          if (path.isEmpty()) return;
          // The menu entry's format only completes a name without a suffix: "chart" becomes
          // "chart.png" from the PNG entry. A typed suffix decides instead: "chart.svg" is written
          // as SVG, and "chart.txt" is refused by Save_Chart and leads to the warning.
          const QString file = QFileInfo(path).suffix().isEmpty() ? path + "." + suffix : path;
          if (!Save_Chart(*view, file)) {
            QMessageBox::warning(this, QStringLiteral("Enregistrer le graphique"),
                                 QStringLiteral("Ecriture impossible de %1").arg(file));
          }
        });
  }
  menu.exec(view->mapToGlobal(at));
}

int Results_View::Paint_Charts(QPainter& painter, QPrinter& printer) {
  // Each chart made again in a view of its own at the page's proportions, laid out off screen,
  // whatever the tab shown.
  std::vector<std::unique_ptr<QChart>> charts;
  if (shown_.bed) {
    charts.push_back(Bed_Chart(*shown_.bed));
    charts.push_back(Heat_Chart(*shown_.bed));
    charts.push_back(Element_Chart(*shown_.bed));
  }
  if (shown_.pivot) charts.push_back(Pivot_Chart(*shown_.pivot));
  if (shown_.sweep) charts.push_back(Sweep_Chart(*shown_.sweep));
  const QRect page = painter.viewport();
  // The width is fixed and the height follows the page: a page of 3000 x 2000 gives 900 x 600. The
  // max() prevents a division by zero.
  const QSize size =
      QSize(kSavedSize.width(), kSavedSize.width() * page.height() / std::max(1, page.width()));
  int pages = 0;
  for (auto& chart : charts) {
    // The painter already stands on the first page, so a new one is started only before the second
    // and later charts. That leaves no blank page at either end.
    if (pages++ > 0) printer.newPage();
    QChartView view(chart.release());
    view.setAttribute(Qt::WA_DontShowOnScreen);
    view.setRenderHint(QPainter::Antialiasing);
    view.resize(size);
    // Showing the view, kept off screen by the attribute above, and then processing events lets
    // the chart receive its size and lay itself out before it is rendered.
    view.show();
    QCoreApplication::processEvents();
    view.render(&painter, QRectF(page), view.rect(), Qt::KeepAspectRatio);
  }
  return pages;
}

void Results_View::Export() {
  if (win_ == nullptr) return;
  const Computed_Results& results = win_->Computed();
  // The bed is exported unless the pivot tab is in front and pivot values exist, so the heat and
  // elements tabs also export the bed.
  const bool bed =
      results.bed && (tabs_->currentWidget() != View(Chart_Kind::Pivot) || !results.pivot);
  const std::string study = win_->Config().Data_File_Name;
  // Only a proposed ending: the suffix of the name finally chosen decides between JSON and CSV in
  // Export_Results.
  const std::string ext = bed ? ".json" : "_pivot.json";
  const auto path = UI().Choose_Save_File(Before_First_Dot(study) + ext);
  // No file chosen: the export ends without a message.
  if (!path) return;
  const QString file = Path_To_Qt(*path);
  if (!Export_Results(results, bed, Last_Component(study), file)) {
    UI().Message_Box("Exporter", Ansi("Ecriture impossible de ") + *path, Msg_Buttons::Ok,
                     Msg_Icon::Stop);
  }
}

}  // namespace meltora::gui
