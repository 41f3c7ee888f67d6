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
  EXPECT_EQ(From_Qt(QString::fromUtf8("Δ-日")), "?-?");
}

}  // namespace
}  // namespace meltora::gui
