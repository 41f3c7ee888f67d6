#include <gtest/gtest.h>

#include "text/csv_rows.h"

namespace meltora {
namespace {

using Rows = std::vector<Csv_Row>;

TEST(Csv_Rows, QuotedFieldsHoldSeparatorsQuotesAndLineEnds) {
  EXPECT_EQ(Csv_Rows("a;\"b;c\";\"dit \"\"oui\"\"\"\n;\"deux\nlignes\";\r\nfin"),
            (Rows{{"a", "b;c", "dit \"oui\""}, {"", "deux\nlignes", ""}, {"fin"}}));
}

TEST(Csv_Rows, EmptyLinesAreRowsOfOneEmptyField) {
  EXPECT_EQ(Csv_Rows("x\n\n\ny\n"), (Rows{{"x"}, {""}, {""}, {"y"}}));
  EXPECT_EQ(Csv_Rows(""), Rows{});
  // A lone CR is text, not a line end.
  EXPECT_EQ(Csv_Rows("a\rb"), (Rows{{"a\rb"}}));
}

}  // namespace
}  // namespace meltora
