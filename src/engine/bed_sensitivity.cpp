#include "engine/bed_sensitivity.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/resout.h"
#include "project/project_model.h"
#include "text/name_list.h"
#include "text/string_edit.h"
#include "thermo/thermo_base.h"

namespace meltora {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kKgPerTonne = 1e-3;
// An entry of B⁻¹A up to this share of its row's largest is rounding noise.
constexpr double kTableauNoise = 1e-9;
// A marginal cost below this (currency per tonne of iron per user unit) is none.
constexpr double kNoCost = 1e-9;
constexpr double kExcludedMaximum = 1e-5;

// The optimal basis as a matrix, with its rows of B⁻¹A over the nonbasic columns.
class Optimal_Basis {
 public:
  Optimal_Basis(const Charge_Programme& p, const Simplex_Optimum& o)
      : p_(p), o_(o), m_(p.A.GetRows()), n_(p.A.GetCols()) {}

  // False when the basis is not that of p or is singular.
  bool Factor() {
    if (static_cast<int>(o_.basis.size()) != m_ || static_cast<int>(o_.duals.size()) != m_ ||
        static_cast<int>(o_.reduced_costs.size()) != n_) {
      return false;
    }
    columns_ = o_.basis;
    Complete();
    B_.SetSize(m_, m_);
    for (int i = 1; i <= m_; ++i) {
      for (int k = 1; k <= m_; ++k)
        B_.Put(k, i, Entry(columns_[static_cast<std::size_t>(i - 1)], k));
    }
    basic_.assign(static_cast<std::size_t>(n_ + m_ + 1), false);
    for (int j : columns_) basic_[static_cast<std::size_t>(j)] = true;
    return factors_.Factor(B_) == kSolved;
  }

  // Position (from 1) of column j in the basis; 0 when nonbasic.
  int Position(int j) const {
    const auto it = std::find(columns_.begin(), columns_.end(), j);
    return it == columns_.end() ? 0 : static_cast<int>(it - columns_.begin()) + 1;
  }

  // How far the cost of the column at basis position r may fall (down) and rise (up) before
  // a nonbasic column's reduced cost turns negative; the same ratios price forcing the
  // column up (down) and down (up) by one unit.
  void Ratios(int r, double& down, double& up) {
    std::vector<double> row(static_cast<std::size_t>(m_), 0.0);
    row[static_cast<std::size_t>(r - 1)] = 1.0;
    factors_.Solve_Transposed(row.data());
    down = kInfinity;
    up = kInfinity;
    std::vector<std::pair<double, double>> entries;  // (alpha, reduced cost)
    double largest = 0.0;
    for (int k = 1; k <= n_ + m_; ++k) {
      if (basic_[static_cast<std::size_t>(k)] || !Column_Exists(k)) continue;
      double alpha = 0.0;
      for (int i = 1; i <= m_; ++i) alpha += row[static_cast<std::size_t>(i - 1)] * Entry(k, i);
      entries.emplace_back(alpha, Reduced_Cost(k));
      largest = std::max(largest, std::fabs(alpha));
    }
    const double noise = kTableauNoise * std::max(1.0, largest);
    for (const auto& [alpha, d] : entries) {
      const double dk = std::max(0.0, d);
      if (alpha > noise) up = std::min(up, dk / alpha);
      if (alpha < -noise) down = std::min(down, dk / -alpha);
    }
  }

  double Reduced_Cost(int k) const {
    return k <= n_ ? o_.reduced_costs[static_cast<std::size_t>(k - 1)]
                   : -o_.duals[static_cast<std::size_t>(k - n_ - 1)];
  }

 private:
  // Columns 1..n of A, then the slack of row i as n + i (only "<=" rows have one).
  bool Column_Exists(int k) const { return k <= n_ || k - n_ > p_.n_eq; }
  double Entry(int k, int i) const { return k <= n_ ? p_.A.Get(i, k) : (k - n_ == i ? 1.0 : 0.0); }

  // A position that holds an artificial column kept on an implied row takes the unit column
  // of a row that makes the basis regular: the first one that does.
  void Complete() {
    for (int& j : columns_) {
      if (j != 0) continue;
      for (int i = 1; i <= m_ && j == 0; ++i) {
        if (std::find(columns_.begin(), columns_.end(), n_ + i) != columns_.end()) continue;
        j = n_ + i;
        Mat_Reel trial;
        trial.SetSize(m_, m_);
        for (int q = 1; q <= m_; ++q) {
          const int col = columns_[static_cast<std::size_t>(q - 1)];
          for (int k = 1; k <= m_; ++k)
            trial.Put(k, q, col == 0 ? (k == q ? 1.0 : 0.0) : Entry(col, k));
        }
        Resout_Factors f;
        if (f.Factor(trial) != kSolved) j = 0;
      }
    }
  }

  const Charge_Programme& p_;
  const Simplex_Optimum& o_;
  const int m_, n_;
  std::vector<int> columns_;
  std::vector<bool> basic_;
  Mat_Reel B_;
  Resout_Factors factors_;
};

bool Is_Coke(const Charge_Run& run, int m) {
  const int k = run.materials.classes.Get(m);
  const Name_List& classes = run.Thermo().Class_Names();
  return k >= 1 && k <= classes.GetCount() && Same_Text(Trimmed(classes.Get(k)), "Coke", true);
}

Column_Marginal Column_Cost(Optimal_Basis& basis, int j) {
  Column_Marginal c{j, kInfinity, kInfinity};
  const int r = basis.Position(j);
  if (r == 0) {
    c.more = std::max(0.0, basis.Reduced_Cost(j)) * kKgPerTonne;
    return c;
  }
  double down = 0.0, up = 0.0;
  basis.Ratios(r, down, up);
  c.more = down * kKgPerTonne;
  c.less = up * kKgPerTonne;
  return c;
}

double Marginal(const Charge_Programme& p, const Simplex_Optimum& o, const Vect_Reel& X,
                const Programme_Derivative& d) {
  double dz = 0.0;
  for (int i = 1; i <= p.A.GetRows(); ++i) {
    const double y = o.duals[static_cast<std::size_t>(i - 1)];
    double ax = 0.0;
    for (int j = 1; j <= p.A.GetCols(); ++j) {
      ax += d.dA[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j - 1)] * X.Get(j);
    }
    dz += y * (d.db[static_cast<std::size_t>(i - 1)] - ax);
  }
  for (int j = 1; j <= p.A.GetCols(); ++j) dz += d.dc[static_cast<std::size_t>(j - 1)] * X.Get(j);
  return dz;
}

bool Always_Shown(Value_Kind kind) {
  return kind == Value_Kind::Carbon || kind == Value_Kind::Silicon || kind == Value_Kind::Losses ||
         kind == Value_Kind::Basicity;
}

}  // namespace

Bed_Sensitivity Sensitivity_Of(Charge_Run& run, const Vect_Reel& X,
                               const Charge_Run::Build_Function& build) {
  Bed_Sensitivity s;
  const Simplex_Optimum optimum = run.Last_Optimum();
  const auto p = run.Rebuild(build);
  if (!p || X.GetCount() != p->A.GetCols()) return s;
  Optimal_Basis basis(*p, optimum);
  if (!basis.Factor()) return s;
  s.valid = true;

  const Project_Model& model = run.Model();
  const int n_mat = run.materials.Count();
  for (int m = 1; m <= n_mat; ++m) {
    // The column's cost is the study's price and what the programme adds to it (the gas that
    // the material gives off): the ranges move the price.
    const double price = model.Price_Data().Get(Study_Place(run.materials, m));
    const int r = basis.Position(m);
    double down = kInfinity, up = kInfinity;
    if (r != 0) basis.Ratios(r, down, up);
    if (X.Get(m) > kUsedQuantity) {
      s.used.push_back({m, price, price - down, price + up});
      continue;
    }
    const double max = model.High_Bound().Get(Study_Place(run.materials, m));
    const double break_even = r == 0 ? price - std::max(0.0, basis.Reduced_Cost(m)) : price - down;
    s.unused.push_back({m, price, break_even, max < kExcludedMaximum});
  }

  for (const Study_Value& v : Study_Values(run, *p)) {
    const double dz = Marginal(*p, optimum, X, Derivative_Of(run, *p, v, build));
    if (std::fabs(dz) > kNoCost || Always_Shown(v.kind)) s.limits.push_back({v, dz});
  }

  for (int m = 1; m <= n_mat; ++m) {
    if (Is_Coke(run, m) && X.Get(m) > kUsedQuantity) s.coke.push_back(Column_Cost(basis, m));
  }
  s.blast = Column_Cost(basis, n_mat + 1);
  return s;
}

}  // namespace meltora
