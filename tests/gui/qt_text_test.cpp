/*
 * Checks the conversions between Qt strings and byte strings: display text goes through the
 * Windows code page, while paths stay in UTF-8.
 */
#include "gui/qt_text.h"

#include <gtest/gtest.h>

namespace meltora::gui {
namespace {

TEST(Qt_Text, WindowsBytesRoundTripThroughQt) {
  const std::string ansi = "Fonte h\xE9matite \x80 \x9C";  // é, €, œ
  const QString shown = To_Qt(ansi);
  EXPECT_EQ(shown, QString::fromUtf8("Fonte hématite € œ"));
  EXPECT_EQ(From_Qt(shown), ansi);
}

TEST(Qt_Text, CharactersOutsideTheCodePageBecomeQuestionMarks) {
  // Each foreign character gives one question mark and the hyphen passes unchanged.
  EXPECT_EQ(From_Qt(QString::fromUtf8("Δ-日")), "?-?");
}

TEST(Qt_Text, PathsKeepTheSystemsBytes) {
  const std::string path = "etudes/\xCE\x94 \xE6\x97\xA5.D";  // "Δ 日" in UTF-8
  EXPECT_EQ(Path_To_Qt(path), QString::fromUtf8("etudes/Δ 日.D"));
  EXPECT_EQ(Path_From_Qt(Path_To_Qt(path)), path);
}

}  // namespace
}  // namespace meltora::gui
