/*
 * Checks the linear solver on a 3 × 3 system and on its transpose, both with known solutions, then
 * its refusal of singular and mismatched input. The parameter makes the solver's copy of the
 * matrix fail or not, so the same expectations cover the copy in memory and the temporary file
 * used instead. That switch is global and outlives a call, so the test turns it off after both
 * solutions.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/resout.h"
#include "support/temp_dir.h"

namespace meltora {
namespace {

// A 3 × 3 system whose first pivot must come from the last row.
void Fill_System(Mat_Reel& m) {
  m.SetSize(3, 3);
  const double a[3][3] = {{0, 2, 1}, {1, -1, 0}, {4, 1, -2}};
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) m.Put(i, j, a[i - 1][j - 1]);
}

class ResoutTest : public ::testing::TestWithParam<bool> {};

TEST_P(ResoutTest, SolvesBothSystemsAndLeavesTheInputsInCopyMode) {
  const bool through_file = GetParam();
  testing::Temp_Dir dir;
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(dir.Native());  // the temporary file goes here
  Set_Resout_Copy_Failure(through_file);

  Mat_Reel m;
  Fill_System(m);
  Vect_Reel* first_column = m.Column_Ptr(1);
  // Row by row: 2·2 + 1·1 = 5, 1 − 2 = −1 and 4 + 2 − 2 = 4.
  Vect_Reel v{5, -1, 4};  // x = (1, 2, 1)
  Vect_Reel x;
  x.SetCount(3);
  ASSERT_EQ(Resout(m, v, x, true), kSolved);
  EXPECT_NEAR(x.Get(1), 1, 1e-12);
  EXPECT_NEAR(x.Get(2), 2, 1e-12);
  EXPECT_NEAR(x.Get(3), 1, 1e-12);

  // With y all ones, w is the sum of each column: 0 + 1 + 4 = 5, 2 − 1 + 1 = 2, 1 + 0 − 2 = −1.
  Vect_Reel w{5, 2, -1};  // Mᵀ y = w with y = (1, 1, 1)
  Vect_Reel y;
  y.SetCount(3);
  ASSERT_EQ(ResoutT(m, w, y, true), kSolved);
  EXPECT_NEAR(y.Get(1), 1, 1e-12);
  EXPECT_NEAR(y.Get(2), 1, 1e-12);
  EXPECT_NEAR(y.Get(3), 1, 1e-12);

  Set_Resout_Copy_Failure(false);
  Mat_Reel original;
  Fill_System(original);
  // Compared exactly, unlike the solutions: the matrix must come back unchanged, not merely within
  // rounding.
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(m.Get(i, j), original.Get(i, j));
  EXPECT_EQ(m.Column_Ptr(1), first_column);  // the very same column objects
  EXPECT_EQ(v.Elements(), (std::vector<double>{5, -1, 4}));
  EXPECT_EQ(w.Elements(), (std::vector<double>{5, 2, -1}));
  // No temporary file is left behind.
  EXPECT_TRUE(std::filesystem::is_empty(dir.Native()));
  std::filesystem::current_path(previous);
}

INSTANTIATE_TEST_SUITE_P(CopyAndFile, ResoutTest, ::testing::Values(false, true));

TEST(Resout, SingularAndInconsistentSystems) {
  Mat_Reel m(2, 2);
  m.Put(1, 1, 1);
  m.Put(1, 2, 2);
  m.Put(2, 1, 2);
  m.Put(2, 2, 4);
  // Row 2 is twice row 1, and so is its right-hand side. The system has endless solutions, yet the
  // answer is still kSingular.
  Vect_Reel v{1, 2};
  Vect_Reel x;
  x.SetCount(2);
  EXPECT_EQ(Resout(m, v, x, true), kSingular);
  EXPECT_EQ(ResoutT(m, v, x, true), kSingular);
  Vect_Reel short_v{1};
  EXPECT_EQ(Resout(m, short_v, x, true), kDimensionsInconsistent);
  Mat_Reel wide(2, 3);
  EXPECT_EQ(Resout(wide, v, x, true), kDimensionsInconsistent);
}

}  // namespace
}  // namespace meltora
