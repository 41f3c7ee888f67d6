// The display's measure and scroll set-up, the lines a paint draws, and the print jobs and
// pages of a text.
#include "shell/display_font.h"

#include <gtest/gtest.h>

#include "foundation/vectors.h"
#include "platform/config_data.h"
#include "shell/text_printing.h"
#include "text/line_list.h"

namespace meltora::testing {
namespace {

Display_Font Font_With(int char_height, int leading, int width = 8) {
  Display_Font font;
  Measure(font, {width, char_height, leading, 0}, 0, 0, 0, 0);
  return font;
}

TEST(Display_Font, HeightFromPointsAndResolution) {
  EXPECT_EQ(Font_Height(12, 96), -16);
  EXPECT_EQ(Font_Height(10, 96), -13);  // 13.33 rounds down
  EXPECT_EQ(Font_Height(9, 96), -12);
  EXPECT_EQ(Font_Height(11, 96), -15);  // 14.67 rounds up
}

TEST(Display_Font, MeasureSetsTheRangesFromTheTextSize) {
  Display_Font font;
  // 100 lines, a 16-pixel line unit (leading 2), a 320-pixel-high client area.
  const Scroll_Ranges ranges = Measure(font, {8, 14, 2, 1}, 200, 320, 79, 100);
  EXPECT_EQ(font.V_Unit(), 16);
  EXPECT_EQ(font.H_Unit(), 9);
  EXPECT_EQ(font.Doc_Height, (100 + 3) * 16 + 2);
  EXPECT_EQ(font.Doc_Width, (79 + 2) * 9 + 1);
  EXPECT_EQ(ranges.lines, ((100 + 3) * 16 + 2 - 320) / 16);
  EXPECT_EQ(ranges.columns, ((79 + 2) * 9 + 1 - 200) / 9);

  // A text smaller than the window does not scroll.
  const Scroll_Ranges small = Measure(font, {8, 14, 2, 1}, 2000, 2000, 10, 5);
  EXPECT_EQ(small.lines, 0);
  EXPECT_EQ(small.columns, 0);
}

TEST(Display_Font, APaintDrawsTheLinesOfItsRectangle) {
  const Display_Font font = Font_With(16, 0);
  const Line_Range range = Visible_Lines(font, 0, 48, 10, 100);
  EXPECT_EQ(range.first, 10);
  EXPECT_EQ(range.last, 14);
  EXPECT_EQ(Line_Top(font, 11, 10), 0) << "line 11 at the top of the client area";
  // The first line of the text, at least; the last, at most.
  EXPECT_EQ(Visible_Lines(font, 0, 48, 0, 100).first, 1);
  EXPECT_EQ(Visible_Lines(font, 0, 480, 95, 100).last, 100);
  const Line_Range none = Visible_Lines(font, 0, 48, 0, 0);
  EXPECT_GT(none.first, none.last);
  // The range depends on the rectangle, not on the text's length.
  const Line_Range small = Visible_Lines(font, 0, 320, 40, 100);
  const Line_Range large = Visible_Lines(font, 0, 320, 40, 10000);
  EXPECT_EQ(small.last - small.first, large.last - large.first);
}

TEST(Display_Font, TheChosenFontReachesTheConfiguration) {
  Config_Data config;
  config.Font_Face = "Courier";
  config.Font_Size = 10;
  Display_Font font;
  Init_Display_Font(font, config);
  EXPECT_EQ(font.Face, "Courier");
  EXPECT_EQ(font.Point_Size, 10);
  Take_Chosen_Font(font, config, "DejaVu Sans Mono", 0x00FF0000, 145);
  EXPECT_EQ(font.Point_Size, 14);
  EXPECT_EQ(config.Font_Size, 14);
  EXPECT_EQ(config.Font_Face, "DejaVu Sans Mono");
  EXPECT_EQ(config.Font_Color, 0x00FF0000);
}

TEST(Text_Printing, OneJobPerStretchBetweenPageBreaks) {
  struct Case {
    int lines;
    std::vector<std::int16_t> breaks;
    std::vector<Line_Stretch> jobs;
  };
  const std::vector<Case> cases = {
      {150, {}, {{1, 150}}},
      {150, {60, 120}, {{1, 60}, {61, 120}, {121, 150}}},
      {120, {60, 120}, {{1, 60}, {61, 120}}},
      // A break beyond the text ends at its last line.
      {100, {60, 120}, {{1, 60}, {61, 100}}},
      {0, {60}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    Vect_Ent breaks;
    for (std::int16_t b : c.breaks) breaks.Insert(breaks.GetCount() + 1, b);
    EXPECT_EQ(Print_Stretches(c.lines, &breaks), c.jobs);
  }
  EXPECT_EQ(Print_Stretches(10, nullptr), (std::vector<Line_Stretch>{{1, 10}}));
}

class Recording_Printer : public Text_Printer {
 public:
  void Print_Job(const std::string& title, const Line_List&, int first, int last) override {
    jobs.push_back({first, last});
    titles.push_back(title);
  }
  std::vector<Line_Stretch> jobs;
  std::vector<std::string> titles;
};

TEST(Text_Printing, PrintTextHandsEachJobToThePrinter) {
  Line_List text;
  for (int i = 0; i < 150; ++i) Add_Line(text, "ligne");
  const Vect_Ent breaks{60, 120};
  Recording_Printer printer;
  Print_Text(printer, "LIT", &text, &breaks);
  EXPECT_EQ(printer.jobs, (std::vector<Line_Stretch>{{1, 60}, {61, 120}, {121, 150}}));
  EXPECT_EQ(printer.titles, (std::vector<std::string>(3, "LIT")));

  Recording_Printer none;
  Line_List empty;
  Print_Text(none, "X", &empty, nullptr);
  Print_Text(none, "X", nullptr, nullptr);
  EXPECT_TRUE(none.jobs.empty());
}

TEST(Text_Printing, PagesOfAJob) {
  EXPECT_EQ(Printer_Font_Height(10), 40);
  const Printout_Pages pages(1, 160, 160, 3000 / 40);
  ASSERT_EQ(pages.Page_Count(), 3);
  EXPECT_EQ(pages.Page(1), (Line_Stretch{1, 75}));
  EXPECT_EQ(pages.Page(3), (Line_Stretch{151, 160}));
  // A job from line 61: pages count from its first line; lines below 1 mean the whole text.
  EXPECT_EQ(Printout_Pages(61, 120, 150, 75).Page_Count(), 1);
  EXPECT_EQ(Printout_Pages(61, 120, 150, 75).Page(1), (Line_Stretch{61, 120}));
  EXPECT_EQ(Printout_Pages(0, 0, 150, 75).Page_Count(), 2);
  EXPECT_EQ(Printout_Pages(1, 150, 150, 75).Page_Count(), 2) << "no page for nothing";
}

}  // namespace
}  // namespace meltora::testing
