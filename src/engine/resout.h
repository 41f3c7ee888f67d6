#pragma once
// Gaussian elimination with partial pivoting for the small square systems of the solver and of
// the least-squares fit.
#include <cstdint>
#include <vector>

#include "foundation/matrices.h"

namespace meltora {

// Result codes of Resout and ResoutT.
inline constexpr int kSolved = 0;
inline constexpr int kDimensionsInconsistent = 1;
inline constexpr int kSingular = 2;

// A pivot below this magnitude makes the system singular.
inline constexpr double kPivotTolerance = 1e-13;

// Solves M x = v; x must already hold M.Rows elements and receives the solution. With
// use_copy the elimination runs on copies, leaving M and v untouched; when the copies cannot be
// made, M and v go through a temporary object file and come back unchanged. Without use_copy,
// M and v are overwritten by the elimination.
int Resout(Mat_Reel& M, Vect_Reel& v, Vect_Reel& x, bool use_copy);

// Solves Mᵀ y = v, with the same modes.
int ResoutT(Mat_Reel& M, Vect_Reel& v, Vect_Reel& y, bool use_copy);

// The copy mode of Resout and ResoutT for many right-hand sides with one matrix: each
// elimination of M is made once, on a working copy, and applied to every v with the same
// arithmetic, so that Solve gives what Resout(M, v, x, true) gives, bit for bit, and
// Solve_Transposed what ResoutT gives. The working storage is kept from one matrix to the
// next. When it cannot be had, each solve is Resout's or ResoutT's own.
class Resout_Factors {
 public:
  // The matrix of the next solves (borrowed). Its elements must not change until the next
  // call of Use, which forgets the eliminations made so far.
  void Use(Mat_Reel& M);
  int Solve(Vect_Reel& v, Vect_Reel& x);
  int Solve_Transposed(Vect_Reel& v, Vect_Reel& y);

 private:
  // An elimination on working storage: the multipliers below the diagonal, the upper
  // triangle of the divided pivot rows, and each step's pivot row and pivot.
  struct Elimination {
    int result = -1;  // -1: not made yet
    std::vector<double> a;
    std::vector<int> pivot_row;
    std::vector<double> pivot;
  };
  int Solve_With(Elimination& e, bool transposed, Vect_Reel& v, Vect_Reel& x);

  Mat_Reel* M_ = nullptr;
  Elimination rows_;        // of M, for M x = v
  Elimination transposed_;  // of Mᵀ, for Mᵀ y = v
};

// Test hook: while set, the copies of the copy mode count as failed, so that the temporary-file
// path runs.
void Set_Resout_Copy_Failure(bool fail);

}  // namespace meltora
