#include "engine/simplexe.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <span>

#include "engine/basis_factors.h"

namespace meltora {
namespace {

// The tests below are made in the programme scaled by rows: each row divided by its largest
// caller's entry, each slack or artificial variable measured in the units of its scaled row,
// so that a row written at 1e-10 is judged as one written at 1.

// A reduced cost counts as negative only below −kReducedCostTolerance × max(1, max |c_j|):
// rounding leaves reduced costs of the order of −1e-16 that are zero.
constexpr double kReducedCostTolerance = 1e-9;
// Entries of a direction B⁻¹a_j, or of a row of B⁻¹A, up to this share of the largest
// magnitude involved are rounding noise: they neither bound a step nor serve as a pivot.
constexpr double kDirectionNoise = 1e-9;
// Basic values down to −this count as feasible; the ratio test may choose among rows that
// bound the step within it, for the largest pivot.
constexpr double kFeasibilityTolerance = 1e-9;
// An artificial value counts as zero up to this share of max(1, max |b_i|).
constexpr double kArtificialZero = 1e-9;
// A solve whose residual exceeds this share of the magnitudes involved calls for a fresh
// elimination of the basis.
constexpr double kResidualTolerance = 1e-10;
// The updated factors are checked every so many exchanges.
constexpr int kUpdatesBetweenChecks = 8;
// The limits of a phase grow with the programme: so many iterations, and so many consecutive
// degenerate exchanges, per row and column.
constexpr int kIterationsPerDimension = 20;
constexpr int kDegenerateExchangesPerDimension = 2;
// After a run of consecutive degenerate exchanges, the entering and leaving columns are the
// lowest-numbered candidates (Bland's rule), which cannot cycle but takes many exchanges out of
// a long degenerate stretch: the run is a quarter of the degenerate limit, within these bounds.
constexpr int kShortestDegenerateRunBeforeBland = 10;
constexpr int kLongestDegenerateRunBeforeBland = 100;
// Phase 1 ended at its optimum with an artificial column still basic at a positive value.
constexpr std::int16_t kArtificialStillBasic = 7;
// A final scaled value below this share of max(1, max |b_i|) is rounding residue of zero.
constexpr double kResidue = 1e-13;

// Appends a column that holds `value` in `row` and zeros elsewhere.
void Append_Unit_Column(Mat_Reel& A, int row, double value) {
  auto* column = new Vect_Reel();
  column->SetCount(A.GetRows());
  column->Put(row, value);
  A.InsertColumn(A.GetCols() + 1, column);
}

void Delete_Last_Columns(Mat_Reel& A, int count) {
  for (int k = 0; k < count; ++k) A.DeleteColumn(A.GetCols());
}

void Delete_Last_Elements(Vect_Reel& v, int count) {
  for (int k = 0; k < count; ++k) v.Delete(v.GetCount());
}

}  // namespace

// Working storage kept from solve to solve, so that a series of solves reuses it.
struct Simplex_Series::Workspace {
  Basis_Factors factors;
  std::vector<double> row_scale;
  std::vector<int> pattern_start, pattern_index, unit_row;
  std::vector<double> pattern_value, unit_value;
  std::vector<int> nonbasic;
  std::vector<double> y, u, work, residual, size, scaled;
  std::vector<Basis_Column> basis_columns;
  std::vector<double> column_scale;
};

namespace {

using Workspace = Simplex_Series::Workspace;

// The programme as the phases see it: A with its slack and artificial columns, b, and the
// scales of the rows and of the unit columns.
struct Working_Programme {
  Working_Programme(Mat_Reel& a, const Vect_Reel& rhs, int caller_columns, Workspace& w)
      : A(a),
        b(rhs),
        m(a.GetRows()),
        n(caller_columns),
        row_scale(w.row_scale),
        unit_row(w.unit_row),
        unit_value(w.unit_value),
        pattern_start(w.pattern_start),
        pattern_index(w.pattern_index),
        pattern_value(w.pattern_value) {
    // The row scales are read from the largest entries, kept meanwhile in row_scale.
    row_scale.assign(static_cast<std::size_t>(m), 0.0);
    pattern_start.assign(1, 0);
    pattern_index.clear();
    pattern_value.clear();
    unit_row.clear();
    unit_value.clear();
    double* largest = row_scale.data();
    for (int j = 1; j <= n; ++j) {
      const double* column = A.Column(j).Elements().data();
      const auto take = [&](int i) {
        if (column[i] == 0.0) return;
        pattern_index.push_back(i);
        pattern_value.push_back(column[i]);
        largest[i] = std::max(largest[i], std::fabs(column[i]));
      };
      // The columns are mostly zeros: eight at a time through them, by their bits (a zero of
      // either sign has none but the sign bit).
      int i = 0;
      for (; i + 8 <= m; i += 8) {
        std::uint64_t b[8];
        std::memcpy(b, column + i, sizeof b);
        if (((b[0] | b[1] | b[2] | b[3] | b[4] | b[5] | b[6] | b[7]) << 1) == 0) continue;
        for (int k = i; k < i + 8; ++k) take(k);
      }
      for (; i < m; ++i) take(i);
      pattern_start.push_back(static_cast<int>(pattern_index.size()));
    }
    for (int i = 0; i < m; ++i) {
      const double l = largest[i];
      largest[i] = l > 0.0 && std::isfinite(l) ? std::ldexp(1.0, -std::ilogb(l)) : 1.0;
    }
  }
  // Appends the unit column of a slack or artificial variable of row i.
  void Append_Unit(int i, double value) {
    Append_Unit_Column(A, i, value);
    unit_row.push_back(i - 1);
    unit_value.push_back(value);
  }
  void Delete_Column(int j) {
    A.DeleteColumn(j);
    unit_row.erase(unit_row.begin() + (j - n - 1));
    unit_value.erase(unit_value.begin() + (j - n - 1));
  }
  // The rows (from 0) where column j has non-zeros, and those non-zeros.
  std::span<const int> Pattern(int j) const {
    if (j > n) return {&unit_row[static_cast<std::size_t>(j - n - 1)], 1};
    const int from = pattern_start[static_cast<std::size_t>(j - 1)];
    return {pattern_index.data() + from,
            static_cast<std::size_t>(pattern_start[static_cast<std::size_t>(j)] - from)};
  }
  const double* Values(int j) const {
    if (j > n) return &unit_value[static_cast<std::size_t>(j - n - 1)];
    return pattern_value.data() + pattern_start[static_cast<std::size_t>(j - 1)];
  }
  // A(:, j) · y, over the non-zeros of the column (the same sum as over all rows).
  double Dot(int j, const double* y) const {
    const std::span<const int> rows = Pattern(j);
    const double* a = Values(j);
    double s = 0.0;
    for (std::size_t k = 0; k < rows.size(); ++k) s += a[k] * y[rows[k]];
    return s;
  }
  // How many scaled units one unit of the variable of column j is.
  double Scale(int j) const {
    return j <= n ? 1.0 : Row_Scale(unit_row[static_cast<std::size_t>(j - n - 1)] + 1);
  }
  double Row_Scale(int i) const { return row_scale[static_cast<std::size_t>(i - 1)]; }
  // max(1, max |b_i|) in the scaled rows.
  double Largest_Scaled_Rhs() const {
    double largest = 1.0;
    for (int i = 1; i <= m; ++i) largest = std::max(largest, std::fabs(b.Get(i)) * Row_Scale(i));
    return largest;
  }

  Mat_Reel& A;
  const Vect_Reel& b;
  const int m;
  const int n;                      // the caller's columns
  std::vector<double>& row_scale;   // a power of 2 near 1 / the row's largest caller's entry
  std::vector<int>& unit_row;       // the row (from 0) of column n + 1, n + 2, ...
  std::vector<double>& unit_value;  // and its element
  std::vector<int>& pattern_start;  // the caller's columns' non-zeros: the rows and values of
  std::vector<int>& pattern_index;  // column j at pattern_start[j − 1] .. pattern_start[j] − 1
  std::vector<double>& pattern_value;
};

// One phase of the revised simplex method over the first `columns` columns of A, from the
// basis it is given, which it leaves at the last basis reached. Columns beyond `real` are
// artificial; basic columns beyond `columns` are artificial columns kept on implied rows.
class Phase {
 public:
  Phase(Working_Programme& p, const Vect_Reel& c, Vect_Reel& x, Vect_Ent& basis, Workspace& w,
        int real, int columns)
      : P_(p),
        c_(c),
        x_(x),
        basis_(basis),
        w_(w),
        factors_(w.factors),
        m_(p.m),
        real_(real),
        columns_(columns),
        nonbasic_(w.nonbasic),
        y_(w.y),
        u_(w.u),
        work_(w.work),
        residual_(w.residual),
        size_(w.size),
        scaled_(w.scaled) {
    const auto m = static_cast<std::size_t>(m_);
    for (auto* v : {&y_, &u_, &work_, &residual_, &size_, &scaled_}) v->resize(m);
  }

  // The basis eliminated (or, without `eliminate`, the factors as they are) and its values
  // B⁻¹b; false on a singular basis.
  bool Start(bool eliminate);
  // Every basic value is at least −the feasibility tolerance.
  bool Feasible() const;
  std::int16_t Run();
  // After Run ended at the optimum: every basic column beyond `columns` (an artificial one,
  // at zero) leaves the basis for a column up to `columns` whose entry in its row of B⁻¹A is
  // not rounding noise (the largest in magnitude, the first one on ties); x stays as it is.
  // An artificial column for which there is none stays basic: its row is implied by the
  // others. False on a singular basis.
  bool Replace_Artificials(int columns);
  // The optimal basis in increasing column order, eliminated afresh, with its values B⁻¹b;
  // rounding residue of zero becomes zero. False on a singular basis.
  bool Finish();
  // y = c_B B⁻¹ (costs of kept artificial columns are 0).
  std::vector<double> Duals();

 private:
  int Column_Of(int i) const { return basis_.Get(i + 1); }  // position from 0
  double X(int i) const { return x_.Get(Column_Of(i)); }
  // Row i holds an artificial column kept from phase 1: it is implied by the other rows, its
  // direction entries are rounding noise, and it never leaves the basis.
  bool Implied_Row(int i) const { return Column_Of(i) > columns_; }
  bool Artificials_At_Zero() const;
  // The basis eliminated afresh, in the scaled programme; false when it is singular.
  bool Refactor();
  void Basic_Values();
  // Simplex multipliers and the entering column (0 when none lowers the cost).
  int Price(bool bland);
  // u := B⁻¹ A(:, j), with a fresh elimination when the updated factors lost accuracy; false
  // on a singular basis.
  bool Direction(int j);
  bool Accurate(int j) const;
  // The leaving position (from 0) for a step along u, column j entering; -1 when no row
  // bounds it.
  int Ratio_Test(int j, bool bland, double& theta) const;
  // Column nonbasic_[q] takes basis position r (from 0), u being its direction.
  bool Exchange(std::size_t q, int r);

  Working_Programme& P_;
  const Vect_Reel& c_;
  Vect_Reel& x_;
  Vect_Ent& basis_;
  Workspace& w_;
  Basis_Factors& factors_;
  const int m_;
  const int real_;
  const int columns_;
  std::vector<int>& nonbasic_;
  std::vector<double>& y_;
  std::vector<double>& u_;
  std::vector<double>& work_;
  // Working rows of the checks.
  std::vector<double>& residual_;
  std::vector<double>& size_;
  std::vector<double>& scaled_;
  double threshold_ = 0.0;  // reduced costs below it are negative
};

bool Phase::Refactor() {
  w_.basis_columns.clear();
  w_.column_scale.clear();
  for (int i = 0; i < m_; ++i) {
    const int j = Column_Of(i);
    w_.basis_columns.push_back({P_.Values(j), P_.Pattern(j)});
    w_.column_scale.push_back(1.0 / P_.Scale(j));
  }
  return factors_.Refactor(w_.basis_columns, P_.row_scale, w_.column_scale);
}

void Phase::Basic_Values() {
  for (int i = 0; i < m_; ++i) work_[static_cast<std::size_t>(i)] = P_.b.Get(i + 1);
  factors_.Solve(work_.data());
  for (int i = 0; i < m_; ++i) x_.Put(Column_Of(i), work_[static_cast<std::size_t>(i)]);
}

bool Phase::Start(bool eliminate) {
  if (eliminate && !Refactor()) return false;
  Basic_Values();
  double largest_cost = 1.0;
  for (int j = 1; j <= columns_; ++j) {
    largest_cost = std::max(largest_cost, std::fabs(c_.Get(j)) / P_.Scale(j));
  }
  threshold_ = -kReducedCostTolerance * largest_cost;
  std::vector<bool> basic(static_cast<std::size_t>(columns_) + 1, false);
  for (int i = 0; i < m_; ++i) {
    if (Column_Of(i) <= columns_) basic[static_cast<std::size_t>(Column_Of(i))] = true;
  }
  nonbasic_.clear();
  for (int j = 1; j <= columns_; ++j) {
    if (!basic[static_cast<std::size_t>(j)]) nonbasic_.push_back(j);
  }
  return true;
}

bool Phase::Feasible() const {
  for (int i = 0; i < m_; ++i) {
    if (X(i) * P_.Scale(Column_Of(i)) < -kFeasibilityTolerance) return false;
  }
  return true;
}

bool Phase::Artificials_At_Zero() const {
  if (real_ == columns_) return false;
  double sum = 0.0;
  for (int i = 0; i < m_; ++i) {
    if (Column_Of(i) > real_) sum += std::fabs(X(i)) * P_.Scale(Column_Of(i));
  }
  return sum <= kArtificialZero * P_.Largest_Scaled_Rhs();
}

std::int16_t Phase::Run() {
  const int size = m_ + columns_;
  const int iteration_limit = kIterationsPerDimension * size;
  const int degenerate_limit = kDegenerateExchangesPerDimension * size;
  const int bland_run = std::clamp(degenerate_limit / 4, kShortestDegenerateRunBeforeBland,
                                   kLongestDegenerateRunBeforeBland);
  int iterations = 0;
  int degenerate_run = 0;
  for (;;) {
    if (Artificials_At_Zero()) return kSimplexOptimal;
    const bool bland = degenerate_run >= bland_run;
    const int q = Price(bland);
    if (q < 0) return kSimplexOptimal;
    if (!Direction(nonbasic_[static_cast<std::size_t>(q)])) return kSimplexSingularBasis;
    double theta = 0.0;
    const int r = Ratio_Test(nonbasic_[static_cast<std::size_t>(q)], bland, theta);
    // A column that lowers the cost without bringing any row to its bound proves the
    // programme unbounded.
    if (r < 0) return kSimplexUnbounded;
    degenerate_run = theta > 0.0 ? 0 : degenerate_run + 1;
    if (theta > 0.0) {
      for (int i = 0; i < m_; ++i) x_.Add(Column_Of(i), -u_[static_cast<std::size_t>(i)] * theta);
    }
    x_.Put(Column_Of(r), 0.0);
    x_.Put(nonbasic_[static_cast<std::size_t>(q)], theta);
    if (!Exchange(static_cast<std::size_t>(q), r)) return kSimplexSingularBasis;
    ++iterations;
    if (degenerate_run > degenerate_limit) return kSimplexDegenerateLimit;
    if (iterations > iteration_limit) return kSimplexIterationLimit;
  }
}

int Phase::Price(bool bland) {
  for (int i = 0; i < m_; ++i) y_[static_cast<std::size_t>(i)] = c_.Get(Column_Of(i));
  factors_.Solve_Transposed(y_.data());
  int best = -1;
  double best_d = threshold_;
  for (std::size_t k = 0; k < nonbasic_.size(); ++k) {
    const int j = nonbasic_[k];
    const double d = (c_.Get(j) - P_.Dot(j, y_.data())) / P_.Scale(j);
    if (d >= best_d) continue;
    if (bland) {
      if (best < 0 || j < nonbasic_[static_cast<std::size_t>(best)]) best = static_cast<int>(k);
      continue;
    }
    best_d = d;
    best = static_cast<int>(k);
  }
  return best;
}

bool Phase::Accurate(int j) const {
  const double* a = P_.A.Column(j).Elements().data();
  std::vector<double>& residual = residual_;
  std::vector<double>& size = size_;
  std::copy(a, a + m_, residual.begin());
  for (int k = 0; k < m_; ++k) size[static_cast<std::size_t>(k)] = std::fabs(a[k]);
  for (int i = 0; i < m_; ++i) {
    const double ui = u_[static_cast<std::size_t>(i)];
    if (ui == 0.0) continue;
    const std::span<const int> rows = P_.Pattern(Column_Of(i));
    const double* column = P_.Values(Column_Of(i));
    for (std::size_t e = 0; e < rows.size(); ++e) {
      const auto k = static_cast<std::size_t>(rows[e]);
      residual[k] -= ui * column[e];
      size[k] += std::fabs(ui * column[e]);
    }
  }
  for (int k = 0; k < m_; ++k) {
    if (std::fabs(residual[static_cast<std::size_t>(k)]) >
        kResidualTolerance * size[static_cast<std::size_t>(k)])
      return false;
  }
  return true;
}

bool Phase::Direction(int j) {
  const auto solve = [&] {
    const double* a = P_.A.Column(j).Elements().data();
    std::copy(a, a + m_, u_.begin());
    factors_.Solve(u_.data());
  };
  solve();
  // Fresh factors are as accurate as an elimination makes them: only updated ones are checked.
  const int updates = factors_.Updates();
  if (updates == 0 || updates % kUpdatesBetweenChecks != 0 || Accurate(j)) return true;
  if (!Refactor()) return false;
  Basic_Values();
  solve();
  return true;
}

int Phase::Ratio_Test(int j, bool bland, double& theta) const {
  std::vector<double>& scaled = scaled_;
  std::fill(scaled.begin(), scaled.end(), 0.0);
  double largest = 1.0;
  const double entering_scale = 1.0 / P_.Scale(j);
  for (int i = 0; i < m_; ++i) {
    if (Implied_Row(i)) continue;
    scaled[static_cast<std::size_t>(i)] =
        u_[static_cast<std::size_t>(i)] * P_.Scale(Column_Of(i)) * entering_scale;
    largest = std::max(largest, std::fabs(scaled[static_cast<std::size_t>(i)]));
  }
  const double noise = kDirectionNoise * largest;
  const auto value = [&](int i) { return std::max(0.0, X(i) * P_.Scale(Column_Of(i))); };
  // The bound of the step: the smallest ratio, widened by the tolerance unless under Bland's
  // rule.
  const double widen = bland ? 0.0 : kFeasibilityTolerance;
  double bound = 0.0;
  bool bounded = false;
  for (int i = 0; i < m_; ++i) {
    const double ui = scaled[static_cast<std::size_t>(i)];
    if (Implied_Row(i) || ui <= noise) continue;
    const double ratio = (value(i) + widen) / ui;
    if (!bounded || ratio < bound) bound = ratio;
    bounded = true;
  }
  if (!bounded) return -1;
  // Among the rows within the bound: the largest pivot, or under Bland's rule the
  // lowest-numbered basic column.
  int r = -1;
  for (int i = 0; i < m_; ++i) {
    const double ui = scaled[static_cast<std::size_t>(i)];
    if (Implied_Row(i) || ui <= noise || value(i) / ui > bound) continue;
    const bool better =
        r < 0 || (bland ? Column_Of(i) < Column_Of(r) : ui > scaled[static_cast<std::size_t>(r)]);
    if (better) r = i;
  }
  theta = std::max(0.0, X(r)) / u_[static_cast<std::size_t>(r)];
  return r;
}

bool Phase::Exchange(std::size_t q, int r) {
  const int entering = nonbasic_[q];
  nonbasic_[q] = Column_Of(r);
  basis_.Put(r + 1, static_cast<std::int16_t>(entering));
  factors_.Update(r, u_);
  if (!factors_.Refactor_Due()) return true;
  if (!Refactor()) return false;
  Basic_Values();
  return true;
}

bool Phase::Replace_Artificials(int columns) {
  for (int r = 0; r < m_; ++r) {
    const int artificial = Column_Of(r);
    if (artificial <= columns) continue;
    std::fill(work_.begin(), work_.end(), 0.0);
    work_[static_cast<std::size_t>(r)] = 1.0;
    factors_.Solve_Transposed(work_.data());  // row r of B⁻¹
    double row_size = 0.0;
    for (int i = 1; i <= m_; ++i) {
      row_size =
          std::max(row_size, std::fabs(work_[static_cast<std::size_t>(i - 1)]) / P_.Row_Scale(i));
    }
    row_size *= P_.Scale(artificial);
    std::size_t q = nonbasic_.size();
    double largest = 0.0;
    for (std::size_t k = 0; k < nonbasic_.size(); ++k) {
      const int j = nonbasic_[k];
      if (j > columns) continue;
      const std::span<const int> rows = P_.Pattern(j);
      const double* a = P_.Values(j);
      double column_size = 0.0;
      for (std::size_t e = 0; e < rows.size(); ++e)
        column_size = std::max(column_size, std::fabs(a[e]) * P_.Row_Scale(rows[e] + 1));
      column_size /= P_.Scale(j);
      const double entry = std::fabs(P_.Dot(j, work_.data())) * P_.Scale(artificial) / P_.Scale(j);
      const double noise = kDirectionNoise * std::max(1.0, row_size * column_size);
      if (entry > noise && entry > largest) {
        largest = entry;
        q = k;
      }
    }
    if (q == nonbasic_.size()) continue;
    if (!Direction(nonbasic_[q])) return false;
    x_.Put(artificial, 0.0);
    x_.Put(nonbasic_[q], 0.0);
    if (!Exchange(q, r)) return false;
  }
  return true;
}

bool Phase::Finish() {
  std::vector<int> sorted(static_cast<std::size_t>(m_));
  for (int i = 0; i < m_; ++i) sorted[static_cast<std::size_t>(i)] = Column_Of(i);
  const bool in_order = std::is_sorted(sorted.begin(), sorted.end());
  if (factors_.Updates() > 0 || !in_order) {
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < m_; ++i)
      basis_.Put(i + 1, static_cast<std::int16_t>(sorted[static_cast<std::size_t>(i)]));
    if (!Refactor()) return false;
    Basic_Values();
  }
  const double residue = kResidue * P_.Largest_Scaled_Rhs();
  for (int i = 0; i < m_; ++i) {
    if (X(i) * P_.Scale(Column_Of(i)) <= residue) x_.Put(Column_Of(i), 0.0);
  }
  return true;
}

std::vector<double> Phase::Duals() {
  for (int i = 0; i < m_; ++i) {
    y_[static_cast<std::size_t>(i)] = Column_Of(i) <= columns_ ? c_.Get(Column_Of(i)) : 0.0;
  }
  factors_.Solve_Transposed(y_.data());
  return y_;
}

// The rows that would start with an artificial column but fix one column alone (an equation
// or a "≥" bound with a single caller's entry, at a value that is not negative) start with
// that column basic instead, each column in one row at most: the square programmes that fix
// most of their columns then need an artificial only on their other rows. Per row, the column
// (0 for none).
std::vector<int> Crash(const Working_Programme& P, int nEq) {
  std::vector<int> count(static_cast<std::size_t>(P.m), 0),
      single(static_cast<std::size_t>(P.m), 0);
  for (int j = 1; j <= P.n; ++j) {
    for (int k : P.Pattern(j)) {
      ++count[static_cast<std::size_t>(k)];
      single[static_cast<std::size_t>(k)] = j;
    }
  }
  std::vector<bool> used(static_cast<std::size_t>(P.n) + 1, false);
  std::vector<int> crash(static_cast<std::size_t>(P.m), 0);
  for (int i = 1; i <= P.m; ++i) {
    const double bi = P.b.Get(i);
    const int j = single[static_cast<std::size_t>(i - 1)];
    if ((i > nEq && bi >= 0.0) || count[static_cast<std::size_t>(i - 1)] != 1) continue;
    if (used[static_cast<std::size_t>(j)] || bi / P.A.Get(i, j) < 0.0) continue;
    used[static_cast<std::size_t>(j)] = true;
    crash[static_cast<std::size_t>(i - 1)] = j;
  }
  return crash;
}

// Finds a first basis of the `columns` columns of A (the slack columns of the rows after the
// first nEq last) and leaves it in basis, with its values in x and its factors. The crash
// columns start basic in their rows; a "≤" row whose right-hand side, less what the crash
// columns take, is not negative starts from its slack; every other row gets an artificial
// column, whose cost is the scale of its row. Phase 1 ends as soon as the
// artificial values are all zero. The artificial columns are gone again on return, except
// those still basic at zero on rows that the others imply: they stay, renumbered from
// columns + 1, and `kept` says how many.
std::int16_t Phase_One(Working_Programme& P, int nEq, Vect_Reel& x, Vect_Ent& basis, Workspace& w,
                       int columns, int& kept) {
  const int m = P.m;
  Vect_Reel costs;
  costs.SetCount(columns);
  x.SetCount(columns);
  basis.SetCount(m);
  const std::vector<int> crash = Crash(P, nEq);
  std::vector<double> rest(static_cast<std::size_t>(m));
  for (int i = 1; i <= m; ++i) rest[static_cast<std::size_t>(i - 1)] = P.b.Get(i);
  for (int i = 1; i <= m; ++i) {
    const int j = crash[static_cast<std::size_t>(i - 1)];
    if (j == 0) continue;
    const double xj = P.b.Get(i) / P.A.Get(i, j);
    for (int k : P.Pattern(j)) rest[static_cast<std::size_t>(k)] -= P.A.Get(k + 1, j) * xj;
  }
  for (int i = 1; i <= m; ++i) {
    const double bi = rest[static_cast<std::size_t>(i - 1)];
    if (crash[static_cast<std::size_t>(i - 1)] != 0) {
      basis.Put(i, static_cast<std::int16_t>(crash[static_cast<std::size_t>(i - 1)]));
      continue;
    }
    if (i > nEq && bi >= 0.0) {
      basis.Put(i, static_cast<std::int16_t>(columns - m + i));
      continue;
    }
    P.Append_Unit(i, bi >= 0.0 ? 1.0 : -1.0);
    costs.Insert(costs.GetCount() + 1, P.Row_Scale(i));
    x.Insert(x.GetCount() + 1, 0.0);
    basis.Put(i, static_cast<std::int16_t>(x.GetCount()));
  }
  const int artificials = x.GetCount() - columns;

  Phase phase(P, costs, x, basis, w, columns, columns + artificials);
  std::int16_t code = phase.Start(true) ? phase.Run() : kSimplexSingularBasis;
  const double zero = kArtificialZero * P.Largest_Scaled_Rhs();
  for (int i = 1; i <= m && code == kSimplexOptimal; ++i) {
    const int j = basis.Get(i);
    if (j > columns && std::fabs(x.Get(j)) * P.Scale(j) > zero) code = kArtificialStillBasic;
  }
  if (code == kSimplexOptimal && !phase.Replace_Artificials(columns)) code = kSimplexSingularBasis;

  kept = 0;
  for (int a = columns + artificials; a > columns; --a) {
    bool basic = false;
    for (int i = 1; i <= m; ++i) basic = basic || basis.Get(i) == a;
    if (basic && code == kSimplexOptimal) {
      ++kept;
      continue;
    }
    P.Delete_Column(a);
    x.Delete(a);
    for (int i = 1; i <= m; ++i) {
      if (basis.Get(i) > a) basis.Put(i, static_cast<std::int16_t>(basis.Get(i) - 1));
    }
  }
  return code;
}

// Phase 1's ends as Simplexe reports them: a limit or a singular basis says so.
std::int16_t Phase_One_Code(std::int16_t code) {
  switch (code) {
    case kSimplexOptimal:
    case kSimplexDegenerateLimit:
    case kSimplexSingularBasis:
    case kSimplexIterationLimit:
      return code;
    default:
      return kSimplexInfeasible;
  }
}

}  // namespace

Simplex_Series::Simplex_Series() = default;
Simplex_Series::~Simplex_Series() = default;
Simplex_Series::Simplex_Series(Simplex_Series&&) noexcept = default;
Simplex_Series& Simplex_Series::operator=(Simplex_Series&&) noexcept = default;

std::unique_ptr<Vect_Reel> Simplex_Series::Run(Mat_Reel& A, Vect_Reel& c, const Vect_Reel& b,
                                               std::int16_t nEq, std::int16_t& code,
                                               bool remove_slacks) {
  auto x = std::make_unique<Vect_Reel>();
  code = kSimplexBadDimensions;
  const int m = A.GetRows();
  const int n = A.GetCols();
  if (c.GetCount() != n || b.GetCount() != m || nEq < 0 || nEq > m) return x;

  if (work_ == nullptr) work_ = std::make_unique<Workspace>();
  Working_Programme P(A, b, n, *work_);
  const int slacks = m - nEq;
  for (int k = nEq + 1; k <= m; ++k) {
    P.Append_Unit(k, 1.0);
    c.Insert(c.GetCount() + 1, 0.0);
  }
  const int columns = n + slacks;

  Vect_Ent basis;
  int kept = 0;
  bool warm = false;
  std::unique_ptr<Phase> last;
  if (rows_ == m && cols_ == n && equations_ == nEq && !optimum_.basis.empty()) {
    basis.SetCount(m);
    for (int i = 0; i < m; ++i) {
      const int j = optimum_.basis[static_cast<std::size_t>(i)];
      basis.Put(i + 1, static_cast<std::int16_t>(j <= n ? j : j - nEq));
    }
    x->SetCount(columns);
    last = std::make_unique<Phase>(P, c, *x, basis, *work_, columns, columns);
    warm = last->Start(true) && last->Feasible();
  }
  optimum_ = {};
  if (warm) {
    code = last->Run();
  } else {
    x->Reset();
    code = Phase_One_Code(Phase_One(P, nEq, *x, basis, *work_, columns, kept));
    if (code == kSimplexOptimal) {
      for (int k = 0; k < kept; ++k) c.Insert(c.GetCount() + 1, 0.0);
      last = std::make_unique<Phase>(P, c, *x, basis, *work_, columns, columns);
      // Phase 1's factors serve on.
      code = last->Start(false) ? last->Run() : kSimplexSingularBasis;
    }
  }
  if (code == kSimplexOptimal && !last->Finish()) code = kSimplexSingularBasis;
  if (code == kSimplexOptimal) {
    optimum_.duals = last->Duals();
    for (int i = 1; i <= m; ++i) {
      const int j = basis.Get(i);
      optimum_.basis.push_back(j <= n ? j : j <= columns ? j + nEq : 0);
    }
    for (int j = 1; j <= n; ++j) {
      optimum_.reduced_costs.push_back(c.Get(j) - P.Dot(j, optimum_.duals.data()));
    }
    for (int i = 1; i <= m; ++i) {
      if (basis.Get(i) <= n)
        optimum_.reduced_costs[static_cast<std::size_t>(basis.Get(i) - 1)] = 0.0;
    }
    const bool complete =
        std::find(optimum_.basis.begin(), optimum_.basis.end(), 0) == optimum_.basis.end();
    rows_ = complete ? m : 0;
    cols_ = n;
    equations_ = nEq;
  }
  last.reset();
  Delete_Last_Columns(A, kept);
  Delete_Last_Elements(c, kept);
  Delete_Last_Elements(*x, kept);
  Delete_Last_Elements(*x, slacks);
  if (code != kSimplexOptimal) x->Reset();
  if (remove_slacks) {
    Delete_Last_Columns(A, slacks);
    Delete_Last_Elements(c, slacks);
  }
  return x;
}

std::unique_ptr<Vect_Reel> Simplex_Series::Solve(Mat_Reel& A, Vect_Reel& c, const Vect_Reel& b,
                                                 std::int16_t nEq, std::int16_t& code) {
  return Run(A, c, b, nEq, code, true);
}

std::unique_ptr<Vect_Reel> Simplexe(Mat_Reel& A, Vect_Reel& c, const Vect_Reel& b, std::int16_t nEq,
                                    std::int16_t& code, bool remove_slacks) {
  // One series per thread serves the cold solves, for its working storage.
  thread_local Simplex_Series cold;
  cold.Forget();
  return cold.Run(A, c, b, nEq, code, remove_slacks);
}

}  // namespace meltora
