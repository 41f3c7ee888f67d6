#pragma once
// The display font record, its measure and the scroll set-up, and the range of lines that a
// paint rectangle holds. The platform supplies the font's metrics and the client size.
#include <cstdint>
#include <string>

namespace meltora {

struct Config_Data;

struct Display_Font {
  std::string Face;             // face name of the font
  std::int32_t Text_Color = 0;  // 0x00BBGGRR
  std::int16_t Point_Size = 0;
  std::int32_t Doc_Width = 0;  // pixels, as last measured
  std::int32_t Doc_Height = 0;
  std::int16_t Ext_Leading = 0;
  std::int16_t Char_Extra = 0;
  std::int16_t Max_Char_Width = 0;
  std::int16_t Char_Height = 0;

  // The scroller's units: one column, one line.
  int H_Unit() const { return Max_Char_Width + Char_Extra; }
  int V_Unit() const { return Char_Height + Ext_Leading; }
};

struct Font_Metrics {
  int max_char_width = 0;
  int char_height = 0;
  int ext_leading = 0;
  int char_extra = 0;
};

// The scroller's ranges in units; never negative (a text smaller than the window does not
// scroll).
struct Scroll_Ranges {
  int columns = 0;
  int lines = 0;
};

// The font taken from the configuration's face, colour and size; size and metrics zeroed.
void Init_Display_Font(Display_Font& font, const Config_Data& config);

// The font height for a size in points at a resolution in pixels per inch: negative, as the
// character height (12 points at 96 pixels per inch give -16).
int Font_Height(int point_size, int pixels_per_inch);

// Takes the metrics and sets the scroll twice, so that the second pass uses the document size
// of the first. Returns the ranges of the second pass.
Scroll_Ranges Measure(Display_Font& font, const Font_Metrics& metrics, int client_width,
                      int client_height, int max_column, int line_count);
// One pass: ranges from the last document size, then the document size of the text.
Scroll_Ranges Set_Scroll(Display_Font& font, int client_width, int client_height, int max_column,
                         int line_count);

// The lines (1-based) that a paint rectangle from top to bottom (pixels of the client area)
// holds while the view is scrolled to scroll_line; empty (first > last) when none.
struct Line_Range {
  int first = 1;
  int last = 0;
};
Line_Range Visible_Lines(const Display_Font& font, int top, int bottom, int scroll_line,
                         int line_count);
// The top of line i in the client area.
int Line_Top(const Display_Font& font, int line, int scroll_line);

// The font chosen in the font dialog: face, colour and size (tenths of a point) reach the
// record and the configuration.
void Take_Chosen_Font(Display_Font& font, Config_Data& config, const std::string& face,
                      std::int32_t color, int tenths_of_point);

}  // namespace meltora
