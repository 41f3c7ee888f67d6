// The cost of painting the text view: it draws only the lines of the client area, so a
// 10,000-line text should paint as fast as a 100-line one.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScrollBar>
#include <QWindow>

#include "gui/text_view.h"
#include "shell/main_win.h"
#include "shell/standard_factory.h"
#include "text/line_list.h"

namespace {

using namespace meltora;

// Paints the view scrolled to the middle of a text of state.range(0) lines.
void BM_Paint_Text(benchmark::State& state) {
  const int lines = static_cast<int>(state.range(0));
  Main_Win win(Standard_Factory(), "absent.OPT");
  win.Font.Point_Size = 10;
  Line_List text;
  for (int i = 1; i <= lines; ++i) {
    Add_Line(text, "  Ferraille E3 lourde                    380       341.9       129.9   " +
                       std::to_string(i));
  }
  gui::Text_View view;
  view.resize(960, 640);
  view.Attach(&win);
  view.show();
  while (view.windowHandle() == nullptr || !view.windowHandle()->isExposed()) {
    QApplication::processEvents();
  }
  win.Show_Text(&text, std::string("TEXTE.LIT"));
  view.Shown_Text_Changed(true);
  view.Scroll_To_Line(lines / 2);
  for (auto _ : state) {
    view.viewport()->repaint();
  }
  const Line_Range painted = view.Painted_Lines();
  state.counters["painted_lines"] = painted.last - painted.first + 1;
}
BENCHMARK(BM_Paint_Text)->Arg(100)->Arg(10000)->Arg(30000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
