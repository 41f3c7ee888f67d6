#include "engine/basis_factors.h"

#include <cmath>

namespace meltora {
namespace {

std::size_t At(int i) {
  return static_cast<std::size_t>(i);
}

}  // namespace

bool Basis_Factors::Refactor(const std::vector<Basis_Column>& columns,
                             const std::vector<double>& row_scale,
                             const std::vector<double>& column_scale) {
  m_ = static_cast<int>(columns.size());
  start_.assign(1, 0);
  index_.clear();
  value_.clear();
  for (const Basis_Column& column : columns) {
    for (std::size_t k = 0; k < column.rows.size(); ++k) {
      const double v = column.values[k];
      if (v == 0.0) continue;
      index_.push_back(column.rows[k]);
      value_.push_back(v);
    }
    start_.push_back(static_cast<int>(index_.size()));
  }
  eta_row_.clear();
  eta_pivot_.clear();
  eta_start_.assign(1, 0);
  eta_index_.clear();
  eta_value_.clear();
  w_.resize(At(m_));
  return Triangularise(row_scale, column_scale) && Factor_Bump(row_scale, column_scale);
}

// Places the column singletons, then the row singletons, each as soon as it is one; false
// when a column or row is left without a non-zero, or a singleton's scaled element is below
// the pivot tolerance (the basis is singular).
bool Basis_Factors::Triangularise(const std::vector<double>& row_scale,
                                  const std::vector<double>& column_scale) {
  const std::size_t m = At(m_);
  placed_row_.assign(m, 0);
  placed_position_.assign(m, 0);
  column_singletons_.clear();
  row_singletons_.clear();
  // The positions of each row's non-zeros.
  row_start_.assign(m + 1, 0);
  for (int i : index_) ++row_start_[At(i) + 1];
  for (std::size_t i = 0; i < m; ++i) row_start_[i + 1] += row_start_[i];
  row_position_.resize(index_.size());
  count_.assign(row_start_.begin(), row_start_.end() - 1);
  for (int p = 0; p < m_; ++p) {
    for (int k = start_[At(p)]; k < start_[At(p) + 1]; ++k) {
      row_position_[At(count_[At(index_[At(k)])]++)] = p;
    }
  }
  const auto acceptable = [&](const Singleton& s) {
    return std::fabs(s.pivot * row_scale[At(s.row)] * column_scale[At(s.position)]) >=
           kPivotTolerance;
  };

  // Column singletons: count_ holds each position's non-zeros in the rows not placed.
  queue_.clear();
  for (int p = 0; p < m_; ++p) {
    count_[At(p)] = start_[At(p) + 1] - start_[At(p)];
    if (count_[At(p)] == 0) return false;
    if (count_[At(p)] == 1) queue_.push_back(p);
  }
  for (std::size_t h = 0; h < queue_.size(); ++h) {
    const int p = queue_[h];
    int k = start_[At(p)];
    while (placed_row_[At(index_[At(k)])]) ++k;
    const Singleton s{index_[At(k)], p, value_[At(k)]};
    if (!acceptable(s)) return false;
    column_singletons_.push_back(s);
    placed_row_[At(s.row)] = 1;
    placed_position_[At(p)] = 1;
    for (int r = row_start_[At(s.row)]; r < row_start_[At(s.row) + 1]; ++r) {
      const int q = row_position_[At(r)];
      if (placed_position_[At(q)]) continue;
      if (--count_[At(q)] == 0) return false;
      if (count_[At(q)] == 1) queue_.push_back(q);
    }
  }

  // Row singletons: count_ holds each row's non-zeros in the positions not placed.
  queue_.clear();
  for (int i = 0; i < m_; ++i) {
    if (placed_row_[At(i)]) continue;
    int count = 0;
    for (int r = row_start_[At(i)]; r < row_start_[At(i) + 1]; ++r) {
      count += placed_position_[At(row_position_[At(r)])] ? 0 : 1;
    }
    count_[At(i)] = count;
    if (count == 0) return false;
    if (count == 1) queue_.push_back(i);
  }
  for (std::size_t h = 0; h < queue_.size(); ++h) {
    const int i = queue_[h];
    int r = row_start_[At(i)];
    while (placed_position_[At(row_position_[At(r)])]) ++r;
    const int p = row_position_[At(r)];
    int k = start_[At(p)];
    while (index_[At(k)] != i) ++k;
    const Singleton s{i, p, value_[At(k)]};
    if (!acceptable(s)) return false;
    row_singletons_.push_back(s);
    placed_row_[At(i)] = 1;
    placed_position_[At(p)] = 1;
    for (k = start_[At(p)]; k < start_[At(p) + 1]; ++k) {
      const int f = index_[At(k)];
      if (placed_row_[At(f)]) continue;
      if (--count_[At(f)] == 0) return false;
      if (count_[At(f)] == 1) queue_.push_back(f);
    }
  }
  return true;
}

// The rows and positions left, in increasing order, make the bump, eliminated with the scales
// of its rows and columns.
bool Basis_Factors::Factor_Bump(const std::vector<double>& row_scale,
                                const std::vector<double>& column_scale) {
  bump_row_.clear();
  bump_position_.clear();
  std::vector<double>& rows = bump_row_scale_;
  std::vector<double>& columns = bump_column_scale_;
  rows.clear();
  columns.clear();
  for (int i = 0; i < m_; ++i) {
    if (placed_row_[At(i)]) continue;
    count_[At(i)] = static_cast<int>(bump_row_.size());  // the row's place in the bump
    bump_row_.push_back(i);
    rows.push_back(row_scale[At(i)]);
  }
  for (int p = 0; p < m_; ++p) {
    if (placed_position_[At(p)]) continue;
    bump_position_.push_back(p);
    columns.push_back(column_scale[At(p)]);
  }
  const int k = Bump_Size();
  bump_v_.resize(At(k));
  if (k == 0) return true;
  if (bump_.GetRows() == k && bump_.GetCols() == k) {
    for (int b = 1; b <= k; ++b) {
      double* column = bump_.ElementPtr(1, b);
      std::fill(column, column + k, 0.0);
    }
  } else {
    bump_.SetSize(k, k);
  }
  for (int b = 0; b < k; ++b) {
    const int p = bump_position_[At(b)];
    for (int e = start_[At(p)]; e < start_[At(p) + 1]; ++e) {
      const int i = index_[At(e)];
      if (!placed_row_[At(i)]) bump_.Put(count_[At(i)] + 1, b + 1, value_[At(e)]);
    }
  }
  return lu_.Factor(bump_, &rows, &columns) == kSolved;
}

void Basis_Factors::Subtract_Column(int p, double x, double* w) const {
  for (int k = start_[At(p)]; k < start_[At(p) + 1]; ++k) w[index_[At(k)]] -= value_[At(k)] * x;
}

double Basis_Factors::Dot_Column(int p, const double* w) const {
  double s = 0.0;
  for (int k = start_[At(p)]; k < start_[At(p) + 1]; ++k) s += value_[At(k)] * w[index_[At(k)]];
  return s;
}

// B₀ x = v by blocks: the row singletons' part, the bump, then the column singletons' part,
// each value taken out of the rows still to solve by its column. Then B = B₀ E₁ … E_k, where
// E_t is the identity with column r_t replaced by u_t: B⁻¹ v applies E₁⁻¹ to E_k⁻¹ after B₀⁻¹
// (over the non-zeros of each u_t).
void Basis_Factors::Solve(double* v) {
  double* w = w_.data();
  std::copy(v, v + m_, w);
  const auto place = [&](int p, double x) {
    v[p] = x;
    if (x != 0.0) Subtract_Column(p, x, w);
  };
  for (const Singleton& s : row_singletons_) place(s.position, w[s.row] / s.pivot);
  if (Bump_Size() > 0) {
    for (std::size_t a = 0; a < bump_row_.size(); ++a) bump_v_[a] = w[bump_row_[a]];
    lu_.Solve(bump_v_.data());
    for (std::size_t b = 0; b < bump_position_.size(); ++b) place(bump_position_[b], bump_v_[b]);
  }
  for (auto s = column_singletons_.rbegin(); s != column_singletons_.rend(); ++s) {
    place(s->position, w[s->row] / s->pivot);
  }
  for (std::size_t t = 0; t < eta_row_.size(); ++t) {
    const int r = eta_row_[t];
    const double vr = v[r] / eta_pivot_[t];
    v[r] = vr;
    if (vr == 0.0) continue;
    for (int k = eta_start_[t]; k < eta_start_[t + 1]; ++k) {
      v[eta_index_[At(k)]] -= eta_value_[At(k)] * vr;
    }
  }
}

// Bᵀ = E_kᵀ … E₁ᵀ B₀ᵀ: the transposed transformations from the last to the first, then B₀ᵀ
// by blocks in the reverse order, each row's value from its column's equation.
void Basis_Factors::Solve_Transposed(double* v) {
  for (std::size_t t = eta_row_.size(); t-- > 0;) {
    const int r = eta_row_[t];
    double s = v[r];
    for (int k = eta_start_[t]; k < eta_start_[t + 1]; ++k) {
      s -= eta_value_[At(k)] * v[eta_index_[At(k)]];
    }
    v[r] = s / eta_pivot_[t];
  }
  double* w = w_.data();
  std::fill(w, w + m_, 0.0);
  for (const Singleton& s : column_singletons_) {
    w[s.row] = (v[s.position] - Dot_Column(s.position, w)) / s.pivot;
  }
  if (Bump_Size() > 0) {
    for (std::size_t b = 0; b < bump_position_.size(); ++b) {
      bump_v_[b] = v[bump_position_[b]] - Dot_Column(bump_position_[b], w);
    }
    lu_.Solve_Transposed(bump_v_.data());
    for (std::size_t a = 0; a < bump_row_.size(); ++a) w[bump_row_[a]] = bump_v_[a];
  }
  for (auto s = row_singletons_.rbegin(); s != row_singletons_.rend(); ++s) {
    w[s->row] = (v[s->position] - Dot_Column(s->position, w)) / s->pivot;
  }
  std::copy(w, w + m_, v);
}

void Basis_Factors::Update(int r, const std::vector<double>& u) {
  eta_row_.push_back(r);
  eta_pivot_.push_back(u[At(r)]);
  for (int i = 0; i < m_; ++i) {
    const double ui = u[At(i)];
    if (i == r || ui == 0.0) continue;
    eta_index_.push_back(i);
    eta_value_.push_back(ui);
  }
  eta_start_.push_back(static_cast<int>(eta_index_.size()));
}

}  // namespace meltora
