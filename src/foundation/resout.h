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

// The elimination of one square matrix, kept for many solves with M and with Mᵀ. The factors
// are made on working storage; when it cannot be had, each solve eliminates M itself anew
// through the temporary object file, with the same arithmetic, so that both ways give the same
// answers bit for bit. Solve gives what Resout(M, v, x, true) gives.
class Resout_Factors {
 public:
  // Eliminates M (borrowed: its elements must not change while the factors are used). With
  // scales, the elimination is that of R M C, R and C diagonal with the given row and column
  // scales (powers of 2, so that scaling is exact): its pivots are chosen and judged in the
  // scaled matrix, and the solves still answer for M.
  int Factor(Mat_Reel& M, const std::vector<double>* row_scale = nullptr,
             const std::vector<double>* column_scale = nullptr);
  // v := M⁻¹ v and v := M⁻ᵀ v, on M.Rows elements; only after Factor gave kSolved.
  void Solve(double* v);
  void Solve_Transposed(double* v);
  int Size() const { return n_; }
  // False when each solve eliminates M anew: M's columns must then stay alive.
  bool In_Memory() const { return in_memory_; }

 private:
  Mat_Reel* M_ = nullptr;
  int n_ = 0;
  bool in_memory_ = false;
  std::vector<double> a_;  // row after row: multipliers below the diagonal, divided rows above
  std::vector<int> pivot_row_;
  std::vector<double> pivot_;
  std::vector<double> row_scale_, column_scale_;  // empty: none
  // The non-zeros of the factors, for solves that skip the zeros (same sums, same order):
  // the multipliers of each step t below the diagonal, the divided row t beyond it.
  struct Entries {
    std::vector<int> start, index;
    std::vector<double> value;
  };
  Entries lower_, upper_;
};

// Test hook: while set, the copies of the copy mode count as failed, so that the temporary-file
// path runs.
void Set_Resout_Copy_Failure(bool fail);

}  // namespace meltora
