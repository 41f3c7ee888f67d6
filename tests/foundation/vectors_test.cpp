/*
 * Fixes the edge behaviour of the numeric vectors and matrices: positions outside the range, empty
 * input, refused sizes, copying, and the exact text they print. Positions count from 1 throughout.
 * A refusal shows up in GetStatus or as an unchanged object, so the tests check the contents as
 * well as the status.
 */
#include <gtest/gtest.h>

#include "foundation/matrices.h"
#include "foundation/vectors.h"
#include "platform/memory_check.h"
#include "support/print_capture.h"

namespace meltora {
namespace {

using testing::Printed;

std::vector<double> Values(const Vect_Reel& v) {
  return v.Elements();
}

TEST(Vectors, InsertAndDeleteIgnorePositionsOutsideTheirRanges) {
  Vect_Reel v{1, 2, 3};
  v.Insert(0, 9);
  EXPECT_EQ(Values(v), (std::vector<double>{1, 2, 3}));
  // Any position past the end appends, so 8 in a vector of three puts the value fourth, whereas
  // position 0 is ignored.
  v.Insert(3 + 5, 9);
  EXPECT_EQ(Values(v), (std::vector<double>{1, 2, 3, 9}));
  v.Insert(1, 0);
  EXPECT_EQ(Values(v), (std::vector<double>{0, 1, 2, 3, 9}));
  // Delete is stricter than Insert: position 6 of five elements does nothing.
  v.Delete(6);
  EXPECT_EQ(v.GetCount(), 5);
  v.Delete(2);
  EXPECT_EQ(Values(v), (std::vector<double>{0, 2, 3, 9}));
  Vect_Reel one{4};
  one.Delete(1);
  EXPECT_EQ(one.GetCount(), 0);
}

TEST(Vectors, MaxIntSumScaleAndDot) {
  Vect_Ent e{3, 7, 7, 1};
  int pos = -1;
  EXPECT_EQ(e.MaxInt(pos), 7);
  // On a tie the first position wins: 7 stands at 2 and 3.
  EXPECT_EQ(pos, 2);
  Vect_Ent empty;
  EXPECT_EQ(empty.MaxInt(pos), 0);
  // Position 0 marks an empty vector, since a maximum of 0 alone could be a real element.
  EXPECT_EQ(pos, 0);
  Vect_Ent negative{-5, -2, -9};
  // The search must not start from 0, or a vector of negative numbers would give 0.
  EXPECT_EQ(negative.MaxInt(pos), -2);
  EXPECT_EQ(pos, 2);

  Vect_Reel a{1, 2, 3};
  Vect_Reel b{10, 20, 30, 40, 50};
  // The count is cut to the shorter vector: 10 asked, 3 used, 10 + 40 + 90 = 140.
  EXPECT_EQ(Dot(10, a, b), 140.0);
  EXPECT_EQ(Dot(2, a, b), 50.0);
  EXPECT_EQ(Dot(0, a, b), 0.0);
  a.Scale(2);
  EXPECT_EQ(a.Sum(), 12.0);
}

TEST(Vectors, ComplementIndex) {
  Vect_Ent exclude{2, 9, 4};
  // Of 1 to 5, the entries 2 and 4 are left out. The 9 lies outside the range and has no effect.
  EXPECT_EQ(ComplementIndex(5, &exclude)->Elements(), (std::vector<std::int16_t>{1, 3, 5}));
  EXPECT_EQ(ComplementIndex(4, nullptr)->Elements(), (std::vector<std::int16_t>{1, 2, 3, 4}));
}

TEST(Vectors, SetCountBeyondTheCountFieldLeavesItEmpty) {
  Vect_Reel v{1};
  v.SetCount(40000);
  EXPECT_EQ(v.GetStatus(), kStatusNoMemory);
  // The old element is gone too: a refused count empties the vector, which can then be sized
  // again.
  EXPECT_EQ(v.GetCount(), 0);
  v.SetCount(3);
  EXPECT_EQ(v.GetStatus(), kStatusOk);
  EXPECT_EQ(Values(v), (std::vector<double>{0, 0, 0}));
}

TEST(Vectors, ByteAndBoolAssignCopyOrRefuse) {
  Vect_Bool flags{true, false, true};
  Vect_Bool copy;
  copy.Assign(flags);
  EXPECT_EQ(copy.GetStatus(), kStatusOk);
  EXPECT_TRUE(copy.Get(3));
  Vect_Octet bytes{1, 2};
  copy.Assign(bytes);
  EXPECT_EQ(copy.GetStatus(), kStatusWrongClass);
  // The limit holds until the end of the test, so the vectors that need their memory are built
  // before it.
  Memory_Limit_Scope tight(1);
  Vect_Octet other;
  other.Assign(bytes);
  EXPECT_EQ(other.GetStatus(), kStatusNoMemory);
}

TEST(VectorPrint, LineBreakRuleCountsElementsOnTheLine) {
  Vect_Ent v;
  v.SetCount(12);
  for (int i = 1; i <= 12; ++i) v.Put(i, static_cast<std::int16_t>(i));
  const std::string line1 = "    1     2     3     4     5     6 \r\n";
  const std::string line2 = "    7     8     9    10    11    12 \r\n";
  // Each element takes 5 characters and a space. Six make 36, a seventh would make 42 and pass the
  // width of 40. The break follows a full line at once, even after the last element.
  EXPECT_EQ(Printed(v, 40, 5, 0), line1 + line2);
}

TEST(VectorPrint, EachKindHasItsForm) {
  EXPECT_EQ(Printed(Vect_Reel{1.5, -2.0}, 255, 8, 3), "   1.500   -2.000 ");
  EXPECT_EQ(Printed(Vect_Bool{true, false}, 255, 6, 0), "  TRUE  FALSE ");
  EXPECT_EQ(Printed(Vect_Octet{200}, 255, 4, 0), " 200 ");
}

TEST(Matrices, SetSizeLimits) {
  Mat_Reel m(2, 2);
  m.SetSize(0, 5);
  EXPECT_EQ(m.GetStatus(), kStatusBadDimensions);
  m.SetSize(16381, 1);
  EXPECT_EQ(m.GetStatus(), kStatusBadDimensions);
  // A refused size keeps the previous dimensions, where a vector's refused count empties it.
  EXPECT_EQ(m.GetRows(), 2);
  m.SetSize(16380, 1);
  EXPECT_EQ(m.GetStatus(), kStatusOk);
  EXPECT_EQ(m.GetRows(), 16380);

  Mat_Reel borrowing;
  borrowing.OwnsContents = false;
  borrowing.SetSize(3, 2);
  EXPECT_EQ(borrowing.GetCols(), 2);
  // A matrix that does not own its contents gets places for its columns but no column objects, so
  // the pointers stay null until someone sets them.
  EXPECT_EQ(borrowing.Column_Ptr(1), nullptr);
}

TEST(Matrices, InsertAndDeleteColumns) {
  Mat_Reel m(2, 3);
  auto* v = new Vect_Reel{5, 6};
  m.InsertColumn(9, v);
  EXPECT_EQ(m.GetCols(), 4);
  // The matrix keeps the very object it is given, not a copy, and the test does not delete it.
  EXPECT_EQ(&m.Column(4), v);
  m.DeleteColumn(5);
  EXPECT_EQ(m.GetCols(), 4);

  Mat_Reel empty;
  empty.InsertColumn(1, new Vect_Reel{1, 2, 3});
  // With no columns yet, the matrix takes its row count from the first one inserted.
  EXPECT_EQ(empty.GetRows(), 3);
  empty.DeleteColumn(1);
  EXPECT_EQ(empty.GetCols(), 0);
}

TEST(Matrices, AssignMakesItsOwnColumns) {
  Mat_Reel source(2, 2);
  source.Put(1, 2, 4.0);
  Mat_Reel copy;
  copy.Assign(source);
  EXPECT_EQ(copy.GetStatus(), kStatusOk);
  source.Put(1, 2, 0.0);
  EXPECT_EQ(copy.Get(1, 2), 4.0);
  EXPECT_NE(&copy.Column(1), &source.Column(1));
  Mat_Ent ints;
  ints.Assign(source);
  EXPECT_EQ(ints.GetStatus(), kStatusWrongClass);
}

TEST(Matrices, AssignIntoTheSameShapeTakesTheNumbersIntoItsColumns) {
  Mat_Reel source(2, 2);
  source.Put(2, 1, 5.0);
  Mat_Reel same(2, 2);
  same.Put(1, 1, 7.0);
  const Vect_Reel* kept = &same.Column(1);
  same.Assign(source);
  EXPECT_EQ(same.GetStatus(), kStatusOk);
  // With equal dimensions the column objects stay, so pointers to them remain valid while every
  // number is overwritten, the 7.0 included.
  EXPECT_EQ(&same.Column(1), kept);
  EXPECT_EQ(same.Get(1, 1), 0.0);
  EXPECT_EQ(same.Get(2, 1), 5.0);
  // One shape differs in columns only and the other in rows only: either difference must lead to a
  // resize.
  for (const auto& [rows, cols] : {std::pair{2, 3}, std::pair{3, 2}}) {
    Mat_Reel other(rows, cols);
    other.Assign(source);
    ASSERT_EQ(other.GetRows(), 2);
    ASSERT_EQ(other.GetCols(), 2);
    EXPECT_EQ(other.Get(2, 1), 5.0);
  }
}

TEST(Matrices, PrintGivesHeaderThenOneLinePerColumn) {
  Mat_Reel m(2, 3);
  m.Put(1, 1, 1);
  m.Put(2, 3, 6);
  // Each printed line is one column, so element (2, 3) appears second on the third line.
  const std::string expected =
      "Matrice.! Les lignes sont horizontales ! \r\n"
      "         2lignes,\r\n"
      "         3colonnes.\r\n"
      "   1.000    0.000 \r\n"
      "   0.000    0.000 \r\n"
      "   0.000    6.000 \r\n";
  EXPECT_EQ(Printed(m, 255, 8, 3), expected);
}

}  // namespace
}  // namespace meltora
