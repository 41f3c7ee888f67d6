/*
 * Turns font metrics and window size into scroll ranges, and scroll positions into lines and
 * pixels. The record starts with zero metrics, is measured once the platform supplies them, and
 * its two units then drive both the ranges and the painting. Lines count from 1, while scroll
 * positions count from 0.
 */
#include "shell/display_font.h"

#include <algorithm>
#include <cstdlib>

#include "platform/config_data.h"

namespace meltora {

void Init_Display_Font(Display_Font& font, const Config_Data& config) {
  // The reset zeroes the metrics, so both units are 0 until Measure has run; Set_Scroll and
  // Visible_Lines test for that before dividing.
  font = Display_Font{};
  font.Face = config.Font_Face;
  font.Text_Color = config.Font_Color;
  font.Point_Size = config.Font_Size;
}

int Font_Height(int point_size, int pixels_per_inch) {
  // Multiply-divide rounded half away from zero.
  const long product = static_cast<long>(point_size) * pixels_per_inch;
  // Adding 36, half of 72, rounds to nearest: 11 points at 96 pixels per inch give 1056, then 1092
  // / 72 = 15, returned as -15. The sign is put back afterwards because integer division truncates
  // toward zero.
  const long rounded = (std::labs(product) + 36) / 72;
  return -static_cast<int>(product < 0 ? -rounded : rounded);
}

Scroll_Ranges Set_Scroll(Display_Font& font, int client_width, int client_height, int max_column,
                         int line_count) {
  // Both differences use the size stored by the previous call; the new size is stored only after
  // the ranges are taken.
  const int dx = font.Doc_Width - client_width;
  const int dy = font.Doc_Height - client_height;
  Scroll_Ranges ranges;
  if (font.H_Unit() > 0) ranges.columns = std::max(0, dx / font.H_Unit());
  if (font.V_Unit() > 0) ranges.lines = std::max(0, dy / font.V_Unit());
  font.Doc_Width = (max_column + 2) * font.H_Unit() + font.Char_Extra;
  font.Doc_Height = (line_count + 3) * font.V_Unit() + font.Ext_Leading;
  return ranges;
}

Scroll_Ranges Measure(Display_Font& font, const Font_Metrics& metrics, int client_width,
                      int client_height, int max_column, int line_count) {
  font.Max_Char_Width = static_cast<std::int16_t>(metrics.max_char_width);
  font.Char_Height = static_cast<std::int16_t>(metrics.char_height);
  font.Ext_Leading = static_cast<std::int16_t>(metrics.ext_leading);
  font.Char_Extra = static_cast<std::int16_t>(metrics.char_extra);
  // The ranges of this pass are dropped: it is run for the document size it stores, which the
  // second pass reads.
  Set_Scroll(font, client_width, client_height, max_column, line_count);
  return Set_Scroll(font, client_width, client_height, max_column, line_count);
}

Line_Range Visible_Lines(const Display_Font& font, int top, int bottom, int scroll_line,
                         int line_count) {
  const int unit = font.V_Unit();
  if (unit <= 0 || line_count <= 0) return {};
  return {std::max(1, top / unit + scroll_line),
          std::min(line_count, bottom / unit + scroll_line + 1)};
}

int Line_Top(const Display_Font& font, int line, int scroll_line) {
  return font.Ext_Leading + (line - 1 - scroll_line) * font.V_Unit();
}

void Take_Chosen_Font(Display_Font& font, Config_Data& config, const std::string& face,
                      std::int32_t color, int tenths_of_point) {
  font.Face = face;
  font.Text_Color = color;
  // The division drops the fraction: 105 tenths become 10 points. The configuration receives this
  // same whole size.
  font.Point_Size = static_cast<std::int16_t>(tenths_of_point / 10);
  config.Font_Face = font.Face;
  config.Font_Color = font.Text_Color;
  config.Font_Size = font.Point_Size;
}

}  // namespace meltora
