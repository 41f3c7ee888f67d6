#pragma once
// The main window's text view: paints the visible lines of the shown text in the display font
// and scrolls by columns and lines.
#include <QAbstractScrollArea>
#include <QFont>

#include "shell/display_font.h"

namespace meltora {
class Main_Win;
}

namespace meltora::gui {

class Text_View : public QAbstractScrollArea {
  Q_OBJECT
 public:
  explicit Text_View(QWidget* parent = nullptr);

  void Attach(Main_Win* win);
  // The font record changed: makes the font again and measures.
  void Font_Changed();
  // The shown text or its measure changed: measures, scrolls to the origin when asked, repaints.
  void Shown_Text_Changed(bool to_origin);
  // Reads the font's metrics and sets the scroll bars from the shown text's size.
  void Measure();

  // Scrolls vertically so that line + 1 is the first visible line.
  void Scroll_To_Line(int line);
  // The scroll keys: arrows, Page Up/Down, Home, End. False for any other key.
  bool Scroll_Key(int key);

  const QFont& Screen_Font() const { return font_; }
  int Scroll_Line() const;
  int Scroll_Column() const;
  // The lines the last paint drew (first > last when none).
  Line_Range Painted_Lines() const { return painted_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  Main_Win* win_ = nullptr;
  QFont font_;
  Line_Range painted_;
};

// The colour of a 0x00BBGGRR value, and back.
QColor To_Color(std::int32_t bgr);
std::int32_t From_Color(const QColor& color);
// The font of a record at a resolution: its face (a fixed-pitch default when none) and its size
// as a character height in pixels.
QFont Make_Font(const Display_Font& record, int pixel_size);

}  // namespace meltora::gui
