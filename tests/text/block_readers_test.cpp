/*
 * Checks how blocks of numbers are found in a line list and turned into matrices or vectors. The
 * tests pin down both the values and the place where the list stands afterwards, since later reads
 * start from there. Words that are missing or not numeric count as zero.
 */
#include <gtest/gtest.h>

#include "foundation/matrices.h"
#include "foundation/values.h"
#include "foundation/vectors.h"
#include "shell/standard_factory.h"
#include "text/block_readers.h"
#include "text/line_fixture.h"

namespace meltora {
namespace {

using namespace meltora::testing;
using Texts_Of = std::vector<std::string>;

// Copies the 1-based matrix into 0-based nested vectors, so that one comparison covers both its
// shape and its values.
std::vector<std::vector<double>> Rows_Of(const Mat_Reel& m) {
  std::vector<std::vector<double>> rows(static_cast<std::size_t>(m.GetRows()));
  for (int i = 1; i <= m.GetRows(); ++i) {
    for (int j = 1; j <= m.GetCols(); ++j) rows[i - 1].push_back(m.Get(i, j));
  }
  return rows;
}

TEST(BlockFind, FindsTheFirstRunOfLinesWithEnoughWords) {
  auto list = Lines({"title", "a 1 2", "b 3 4", "x", "c 5 6"});
  int count = -1;
  EXPECT_EQ(Block_Find(" ", *list, 3, count), 2);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(list->GetIndex(), 2);

  list->GoTo(4);
  EXPECT_EQ(Block_Find(" ", *list, 3, count), 5);
  EXPECT_EQ(count, 1);

  // Nothing from here on: count 0, the entry position, the list on its last line.
  list->GoTo(2);
  EXPECT_EQ(Block_Find(" ", *list, 4, count), 2);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(list->GetIndex(), 5);

  Line_List empty(&Standard_Factory());
  EXPECT_EQ(Block_Find(" ", empty, 1, count), 0);
  EXPECT_EQ(count, 0);
}

TEST(BlockMatrix, ReadsRowsOrColumnsAndMovesPastTheBlock) {
  auto list = Lines({"C 1er ordre 1,5 2", "x 3 4", "y -1 5", "z 7 8", "after"});
  bool ok = false;
  // A negative word count takes words from the end of the line: -2 reads "1,5 2" from the first
  // line, with the comma as decimal sign.
  auto rows = Block_Matrix(" ", *list, 4, -2, false, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(Rows_Of(*rows), (std::vector<std::vector<double>>{{1.5, 2}, {3, 4}, {-1, 5}, {7, 8}}));
  EXPECT_EQ(list->Current_Text(), "after");

  list->GoTo(2);
  // With true, each line fills a column: "x 3 4" becomes 0, 3, 4 down the first one, so two lines
  // of three words give three rows of two.
  auto columns = Block_Matrix(" ", *list, 2, 3, true, ok);
  EXPECT_FALSE(ok);  // "x" and "y" are not numbers
  EXPECT_EQ(Rows_Of(*columns), (std::vector<std::vector<double>>{{0, 0}, {3, -1}, {4, 5}}));
  EXPECT_EQ(list->GetIndex(), 4);
}

TEST(BlockMatrix, MissingLinesAndWordsStoreZeros) {
  auto list = Lines({"1 2 3", "4", "5 6 7"});
  bool ok = true;
  // Last three words of a one-word line: words -1 and 0 are missing.
  auto m = Block_Matrix(" ", *list, 4, -3, false, ok);
  EXPECT_FALSE(ok);
  // The single word "4" is the last of its line and so lands in the third column; the fourth line
  // asked for does not exist and becomes a row of zeros.
  EXPECT_EQ(Rows_Of(*m),
            (std::vector<std::vector<double>>{{1, 2, 3}, {0, 0, 4}, {5, 6, 7}, {0, 0, 0}}));
  EXPECT_EQ(list->GetIndex(), 3);  // no wrapping to the first line

  list->First();
  // A word count of zero gives no rows and reports failure.
  auto none = Block_Matrix(" ", *list, 2, 0, false, ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(none->GetRows(), 0);
}

TEST(LinesVectors, OneVectorPerLineWithNumbers) {
  auto list = Lines({"a 1 2 3", "4,5", ""});
  list->Last();
  list->InsertAfter(new Val_Reel(9.0), false);  // removed: not a line
  auto all = Lines_Vectors(list.get(), " ", 1, -1, false, &Standard_Factory());
  // The empty line gives no vector, so three lines make two.
  ASSERT_EQ(all->GetCount(), 2);
  EXPECT_EQ(static_cast<Vect_Reel*>(all->At(1))->Elements(), (std::vector<double>{0, 1, 2, 3}));
  EXPECT_EQ(static_cast<Vect_Reel*>(all->At(2))->Elements(), (std::vector<double>{4.5}));
  EXPECT_EQ(all->GetIndex(), 1);
  EXPECT_EQ(list->GetCount(), 3);

  // Words 2 to 3 exist only in the first line. The true flag empties the source list.
  auto middle = Lines_Vectors(list.get(), " ", 2, 3, true, &Standard_Factory());
  ASSERT_EQ(middle->GetCount(), 1);
  EXPECT_EQ(static_cast<Vect_Reel*>(middle->At(1))->Elements(), (std::vector<double>{1, 2}));
  EXPECT_EQ(list->GetCount(), 0);

  EXPECT_EQ(Lines_Vectors(nullptr, " ", 1, -1, false, &Standard_Factory())->GetCount(), 0);
  auto again = Lines({"1 2"});
  // An empty separator gives no vectors, even for a line of numbers.
  EXPECT_EQ(Lines_Vectors(again.get(), "", 1, -1, false, &Standard_Factory())->GetCount(), 0);
}

TEST(ValueAt, MovesToTheLineAndReadsOneElement) {
  auto list = Lines({"x", "1 2", "3 4"});
  auto vectors = Lines_Vectors(list.get(), " ", 1, -1, false, &Standard_Factory());
  // "x" has a vector too, holding a zero, which keeps vector numbers equal to line numbers here.
  EXPECT_EQ(Value_At(*vectors, 3, 2), 4);
  EXPECT_EQ(vectors->GetIndex(), 3);
  // An element or a line past the end reads as 0.
  EXPECT_EQ(Value_At(*vectors, 2, 3), 0);
  EXPECT_EQ(Value_At(*vectors, 7, 1), 0);
  EXPECT_EQ(Value_At(*list, 1, 1), 0);  // a string, not a vector
}

}  // namespace
}  // namespace meltora
