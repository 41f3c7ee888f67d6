/*
 * Draws the window logic's text in a fixed-pitch font, with scroll bars that count whole lines and
 * columns instead of pixels. A change of font, text or size goes through Measure, which recomputes
 * the scroll ranges from the font's metrics and the viewport. Painting then reads the scroll
 * positions, works out which lines meet the area to redraw and draws only those. The text and font
 * record belong to the attached Main_Win; without one the view stays blank.
 */
#include "gui/text_view.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include "gui/qt_text.h"
#include "shell/main_win.h"

namespace meltora::gui {
namespace {

constexpr const char* kDefaultFace = "DejaVu Sans Mono";
constexpr int kDefaultPointSize = 10;

}  // namespace

// Red is in the lowest byte: 0x0000FF is pure red and 0xFF0000 pure blue. From_Color is the
// inverse and drops any transparency.
QColor To_Color(std::int32_t bgr) {
  return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

std::int32_t From_Color(const QColor& color) {
  return color.red() | (color.green() << 8) | (color.blue() << 16);
}

QFont Make_Font(const Display_Font& record, int pixel_size) {
  QFont font(record.Face.empty() ? QString(kDefaultFace) : To_Qt(record.Face));
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  // Qt accepts only pixel sizes above zero, so smaller ones become 1.
  font.setPixelSize(std::max(1, pixel_size));
  return font;
}

Text_View::Text_View(QWidget* parent) : QAbstractScrollArea(parent) {
  setFocusPolicy(Qt::StrongFocus);
  viewport()->setBackgroundRole(QPalette::Base);
  viewport()->setAutoFillBackground(true);
}

void Text_View::Attach(Main_Win* win) {
  win_ = win;
  Font_Changed();
}

void Text_View::Font_Changed() {
  if (win_ == nullptr) return;
  Display_Font& record = win_->Font;
  // The default is written back into the window logic's own record, not just used here.
  if (record.Point_Size <= 0) record.Point_Size = kDefaultPointSize;
  font_ = Make_Font(record, -Font_Height(record.Point_Size, logicalDpiY()));
  Measure();
  viewport()->update();
}

void Text_View::Measure() {
  if (win_ == nullptr) return;
  const QFontMetrics metrics(font_, viewport());
  Font_Metrics m;
  // A fixed-pitch font: every character is as wide as this one.
  m.max_char_width = metrics.horizontalAdvance(QLatin1Char('M'));
  m.char_height = metrics.height();
  m.ext_leading = std::max(0, metrics.leading());
  // The qualified name is needed: inside the class, plain Measure means the member function.
  const Scroll_Ranges ranges =
      meltora::Measure(win_->Font, m, viewport()->width(), viewport()->height(), win_->Text_Max_Col,
                       win_->Text_Lines);
  const Display_Font& font = win_->Font;
  horizontalScrollBar()->setRange(0, ranges.columns);
  horizontalScrollBar()->setSingleStep(1);
  // A page is the number of whole columns that fit: 800 pixels at 8 per column give 100. The inner
  // max() prevents a division by zero and the outer one a page step of 0. Lines are handled the
  // same way below.
  horizontalScrollBar()->setPageStep(std::max(1, viewport()->width() / std::max(1, font.H_Unit())));
  verticalScrollBar()->setRange(0, ranges.lines);
  verticalScrollBar()->setSingleStep(1);
  verticalScrollBar()->setPageStep(std::max(1, viewport()->height() / std::max(1, font.V_Unit())));
}

// Measuring comes first so that the scroll bars have the new text's ranges. The explicit update is
// needed because a scroll bar already at 0 emits nothing when set to 0.
void Text_View::Shown_Text_Changed(bool to_origin) {
  Measure();
  if (to_origin) {
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
  }
  viewport()->update();
}

int Text_View::Scroll_Line() const {
  return verticalScrollBar()->value();
}
int Text_View::Scroll_Column() const {
  return horizontalScrollBar()->value();
}

void Text_View::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  painter.fillRect(event->rect(), palette().color(QPalette::Base));
  painted_ = {};
  if (win_ == nullptr || win_->Shown_Text == nullptr) return;
  const Line_List& text = *win_->Shown_Text;
  const Display_Font& font = win_->Font;
  const QRect rect = event->rect();
  // The range covers the area of this paint event, which can be smaller than the viewport.
  painted_ =
      Visible_Lines(font, rect.top(), rect.top() + rect.height(), Scroll_Line(), text.GetCount());
  if (painted_.first > painted_.last) return;
  painter.setFont(font_);
  painter.setPen(To_Color(font.Text_Color));
  const int ascent = QFontMetrics(font_, viewport()).ascent();
  // Scrolling moves the text left by whole columns: at column 3 with 8 pixels per column, it
  // starts 24 pixels further left.
  const int x = font.Char_Extra - Scroll_Column() * font.H_Unit();
  for (int i = painted_.first; i <= painted_.last; ++i) {
    // drawText places the baseline, so the ascent is added to the top of the line.
    painter.drawText(x, Line_Top(font, i, Scroll_Line()) + ascent, To_Qt(text.Line_Text(i)));
  }
}

void Text_View::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  // A minimized window's size says nothing useful about the ranges, so the previous ones are kept.
  if (!window()->isMinimized()) Measure();
}

void Text_View::Scroll_To_Line(int line) {
  verticalScrollBar()->setValue(line);
}

// Returns false for a key it doesn't handle, so that keyPressEvent can pass it on. Steps past
// either end need no check, since setValue keeps within the range.
bool Text_View::Scroll_Key(int key) {
  QScrollBar* v = verticalScrollBar();
  QScrollBar* h = horizontalScrollBar();
  switch (key) {
    case Qt::Key_Up:
      v->setValue(v->value() - 1);
      break;
    case Qt::Key_Down:
      v->setValue(v->value() + 1);
      break;
    case Qt::Key_Left:
      h->setValue(h->value() - 1);
      break;
    case Qt::Key_Right:
      h->setValue(h->value() + 1);
      break;
    case Qt::Key_PageUp:
      v->setValue(v->value() - v->pageStep());
      break;
    case Qt::Key_PageDown:
      v->setValue(v->value() + v->pageStep());
      break;
    case Qt::Key_Home:
      h->setValue(0);
      v->setValue(0);
      break;
    case Qt::Key_End:
      h->setValue(0);
      // The line count may exceed the scroll range; setValue then stops at the last position.
      v->setValue(win_ != nullptr ? win_->Text_Lines : v->maximum());
      break;
    default:
      return false;
  }
  return true;
}

void Text_View::keyPressEvent(QKeyEvent* event) {
  // Keys with a modifier, Ctrl+Home for example, go to the base class.
  if (event->modifiers() == Qt::NoModifier && Scroll_Key(event->key())) {
    event->accept();
  } else {
    QAbstractScrollArea::keyPressEvent(event);
  }
}

// The offsets count lines and columns, not pixels, so they are ignored and the viewport is
// repainted from the new scroll positions.
void Text_View::scrollContentsBy(int, int) {
  viewport()->update();
}

}  // namespace meltora::gui
