#include "engine/basis_factors.h"

namespace meltora {

bool Basis_Factors::Refactor(const std::vector<Vect_Reel*>& columns,
                             const std::vector<double>& row_scale,
                             const std::vector<double>& column_scale) {
  m_ = static_cast<int>(columns.size());
  B_.OwnsContents = false;
  B_.SetSize(m_, m_);
  for (int i = 1; i <= m_; ++i) B_.SetColumn(i, columns[static_cast<std::size_t>(i - 1)]);
  eta_row_.clear();
  eta_pivot_.clear();
  eta_start_.assign(1, 0);
  eta_index_.clear();
  eta_value_.clear();
  return lu_.Factor(B_, &row_scale, &column_scale) == kSolved;
}

// B = B₀ E₁ … E_k, where E_t is the identity with column r_t replaced by u_t: B⁻¹ v applies
// B₀⁻¹, then E₁⁻¹ to E_k⁻¹ (over the non-zeros of each u_t).
void Basis_Factors::Solve(double* v) {
  lu_.Solve(v);
  for (std::size_t t = 0; t < eta_row_.size(); ++t) {
    const int r = eta_row_[t];
    const double vr = v[r] / eta_pivot_[t];
    v[r] = vr;
    if (vr == 0.0) continue;
    for (int k = eta_start_[t]; k < eta_start_[t + 1]; ++k) {
      v[eta_index_[static_cast<std::size_t>(k)]] -= eta_value_[static_cast<std::size_t>(k)] * vr;
    }
  }
}

// Bᵀ = E_kᵀ … E₁ᵀ B₀ᵀ: the transposed transformations from the last to the first, then B₀ᵀ.
void Basis_Factors::Solve_Transposed(double* v) {
  for (std::size_t t = eta_row_.size(); t-- > 0;) {
    const int r = eta_row_[t];
    double s = v[r];
    for (int k = eta_start_[t]; k < eta_start_[t + 1]; ++k) {
      s -= eta_value_[static_cast<std::size_t>(k)] * v[eta_index_[static_cast<std::size_t>(k)]];
    }
    v[r] = s / eta_pivot_[t];
  }
  lu_.Solve_Transposed(v);
}

void Basis_Factors::Update(int r, const std::vector<double>& u) {
  eta_row_.push_back(r);
  eta_pivot_.push_back(u[static_cast<std::size_t>(r)]);
  for (int i = 0; i < m_; ++i) {
    const double ui = u[static_cast<std::size_t>(i)];
    if (i == r || ui == 0.0) continue;
    eta_index_.push_back(i);
    eta_value_.push_back(ui);
  }
  eta_start_.push_back(static_cast<int>(eta_index_.size()));
}

}  // namespace meltora
