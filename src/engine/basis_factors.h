#pragma once
// The factors of the simplex basis between exchanges: the elimination of the basis as it was
// at the last refactorisation, followed by one elementary transformation per exchange since
// (product form of the inverse). A solve then costs no more than O(m²), and the elimination
// is made again only every few exchanges or when a check of accuracy fails.
//
// The elimination first places by permutation the columns that have a single non-zero in the
// rows not yet placed, then the rows that have a single non-zero in the columns not yet
// placed: the basis becomes block upper triangular,
//   [ U₁ × × ]   rows of the column singletons, upper triangular
//   [ 0  K × ]   the rest (the bump), eliminated densely
//   [ 0  0 L₃]   rows of the row singletons, lower triangular
// and only the bump K costs more than its non-zeros.
#include <span>
#include <vector>

#include "foundation/matrices.h"
#include "foundation/resout.h"

namespace meltora {

// A basis column by its non-zeros: values[k] in row rows[k] (from 0).
struct Basis_Column {
  const double* values;
  std::span<const int> rows;
};

class Basis_Factors {
 public:
  // Exchanges after which the basis is eliminated afresh.
  static constexpr int kUpdatesBetweenFactors = 32;

  // Eliminates the basis whose columns are given, scaled by rows and columns (powers of 2);
  // the pivots are judged in the scaled basis. False when it is singular.
  bool Refactor(const std::vector<Basis_Column>& columns, const std::vector<double>& row_scale,
                const std::vector<double>& column_scale);
  // v := B⁻¹ v and v := B⁻ᵀ v, on m elements.
  void Solve(double* v);
  void Solve_Transposed(double* v);
  // The basis column at position r (from 0) is replaced by the column a whose solve gave u.
  void Update(int r, const std::vector<double>& u);
  int Updates() const { return static_cast<int>(eta_row_.size()); }
  bool Refactor_Due() const { return Updates() >= kUpdatesBetweenFactors; }
  // The order of the bump (for tests and measures).
  int Bump_Size() const { return static_cast<int>(bump_row_.size()); }

 private:
  bool Triangularise(const std::vector<double>& row_scale, const std::vector<double>& column_scale);
  bool Factor_Bump(const std::vector<double>& row_scale, const std::vector<double>& column_scale);
  // w −= x × column p, over its non-zeros.
  void Subtract_Column(int p, double x, double* w) const;
  // column p · w, over its non-zeros.
  double Dot_Column(int p, const double* w) const;

  int m_ = 0;
  // The basis's non-zeros by position: those of position p at start_[p] .. start_[p + 1] − 1.
  std::vector<int> start_, index_;
  std::vector<double> value_;
  // The singletons in the order placed: row, position, element.
  struct Singleton {
    int row, position;
    double pivot;
  };
  std::vector<Singleton> column_singletons_, row_singletons_;
  // The bump's rows and positions; the bump itself and its elimination.
  std::vector<int> bump_row_, bump_position_;
  std::vector<double> bump_row_scale_, bump_column_scale_;
  Mat_Reel bump_;
  Resout_Factors lu_;
  // Working storage of the triangularisation and of the solves.
  std::vector<int> count_, row_start_, row_position_, queue_;
  std::vector<char> placed_row_, placed_position_;
  std::vector<double> w_, bump_v_;
  // One transformation per exchange: its row r and u[r], then the other non-zeros of u,
  // those of transformation t at eta_start_[t] .. eta_start_[t + 1] − 1.
  std::vector<int> eta_row_;
  std::vector<double> eta_pivot_;
  std::vector<int> eta_start_{0}, eta_index_;
  std::vector<double> eta_value_;
};

}  // namespace meltora
