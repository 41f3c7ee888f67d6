#pragma once
// The factors of the simplex basis between exchanges: the elimination of the basis as it was
// at the last refactorisation, followed by one elementary transformation per exchange since
// (product form of the inverse). A solve then costs O(m²) and the O(m³) elimination is made
// again only every few exchanges or when a check of accuracy fails.
#include <vector>

#include "foundation/matrices.h"
#include "foundation/resout.h"

namespace meltora {

class Basis_Factors {
 public:
  // Exchanges after which the basis is eliminated afresh.
  static constexpr int kUpdatesBetweenFactors = 32;

  // Eliminates the basis whose columns are given (borrowed), scaled by rows and columns
  // (powers of 2); false when it is singular.
  bool Refactor(const std::vector<Vect_Reel*>& columns, const std::vector<double>& row_scale,
                const std::vector<double>& column_scale);
  // v := B⁻¹ v and v := B⁻ᵀ v, on m elements.
  void Solve(double* v);
  void Solve_Transposed(double* v);
  // The basis column at position r (from 0) is replaced by the column a whose solve gave u.
  void Update(int r, const std::vector<double>& u);
  int Updates() const { return static_cast<int>(eta_row_.size()); }
  // The solves read the columns of the last elimination again (memory was short).
  bool Borrows_Columns() const { return !lu_.In_Memory(); }
  bool Refactor_Due() const { return Updates() >= kUpdatesBetweenFactors; }

 private:
  int m_ = 0;
  Mat_Reel B_;  // borrows the basic columns of the last elimination
  Resout_Factors lu_;
  // One transformation per exchange: its row r and u[r], then the other non-zeros of u,
  // those of transformation t at eta_start_[t] .. eta_start_[t + 1] − 1.
  std::vector<int> eta_row_;
  std::vector<double> eta_pivot_;
  std::vector<int> eta_start_{0}, eta_index_;
  std::vector<double> eta_value_;
};

}  // namespace meltora
