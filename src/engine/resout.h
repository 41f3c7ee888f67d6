#pragma once
// Gaussian elimination with partial pivoting for the small square systems of the solver and of
// the least-squares fit.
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

// Test hook: while set, the copies of the copy mode count as failed, so that the temporary-file
// path runs.
void Set_Resout_Copy_Failure(bool fail);

}  // namespace meltora
