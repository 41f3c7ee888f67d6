#include "engine/simplexe.h"

#include <algorithm>
#include <cmath>

#include "engine/resout.h"

namespace meltora {
namespace {

// A reduced cost counts as negative only below −kReducedCostTolerance × max(1, max |c_j|):
// rounding leaves reduced costs of the order of −1e-16 that are zero.
constexpr double kReducedCostTolerance = 1e-9;
// A basic value counts as positive only above this.
constexpr double kPositivityThreshold = 1e-50;
// Entries of a direction B⁻¹a_j, or of a row of B⁻¹A, up to this share of the largest
// magnitude involved are rounding noise: they neither bound a step nor serve as a pivot.
constexpr double kDirectionNoise = 1e-9;
constexpr int kIterationLimit = 200;
constexpr int kDegenerateLimit = 50;
// Phase 1 ended at its optimum with an artificial column still basic at a positive value.
constexpr std::int16_t kArtificialStillBasic = 7;
// An artificial value counts as zero up to this share of max(1, max |b_i|).
constexpr double kArtificialZero = 1e-9;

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

double Largest_Magnitude(const Vect_Reel& v) {
  double largest = 0.0;
  for (double e : v.Elements()) largest = std::max(largest, std::fabs(e));
  return largest;
}

void Delete_Last_Elements(Vect_Reel& v, int count) {
  for (int k = 0; k < count; ++k) v.Delete(v.GetCount());
}

// One phase of the revised simplex method over the first `columns` columns of A, from the
// basis and the values it is given, which it leaves at the last basis reached.
class Phase {
 public:
  Phase(Mat_Reel& A, const Vect_Reel& c, Vect_Reel& x, Vect_Ent& basis, int columns)
      : A_(A), c_(c), x_(x), basis_(basis), m_(A.GetRows()), columns_(columns) {}

  std::int16_t Run();
  // After Run ended at the optimum: every basic column beyond `columns` (an artificial one,
  // at zero) leaves the basis for a column up to `columns` whose entry in its row of B⁻¹A is
  // not rounding noise (the largest in magnitude, the first one on ties); x stays as it is.
  // An artificial column for which there is none stays basic: its row is implied by the
  // others. False on a singular basis.
  bool Replace_Artificials(int columns);

 private:
  // Simplex multipliers y and the reduced costs d; false on a singular basis.
  bool Price();
  // u := the solution of B u = A(:, nonbasic[k]); false on a singular basis.
  bool Direction(int k);
  // Ratio test on u: true when the column allows a positive step (theta_ and leaving_ are then
  // set). A row whose basic value is not positive but whose entry is blocks any step.
  bool Ratio_Test();
  bool Has_Positive_Direction() const;
  // Row i holds an artificial column kept from phase 1: it is implied by the other rows, its
  // direction entries are rounding noise, and it never leaves the basis.
  bool Implied_Row(int i) const { return basis_.Get(i) > columns_; }
  // The row of the largest u[i] among those with u[i] positive and a basic value that is not
  // (the first one on ties); 0 when there is none.
  int Largest_Degenerate_Row() const;
  // Basic values after a step of theta_ along u.
  void Step(int entering);
  // Column nonbasic[q] takes basis position r.
  void Exchange(int q, int r);

  Mat_Reel& A_;
  const Vect_Reel& c_;
  Vect_Reel& x_;
  Vect_Ent& basis_;
  const int m_;
  const int columns_;
  std::unique_ptr<Vect_Ent> nonbasic_;
  Mat_Reel B_;              // borrows the basic columns of A
  Resout_Factors factors_;  // of B, in copy mode
  Vect_Reel cB_, y_, u_, d_;
  double optimality_threshold_ = 0.0;  // optimal when no reduced cost is below it
  int most_negative_ = 0;              // position in nonbasic of the most negative d
  double noise_ = 0.0;                 // direction entries up to this are zero
  double theta_ = 0.0;
  int leaving_ = 0;
};

std::int16_t Phase::Run() {
  nonbasic_ = ComplementIndex(columns_, &basis_);
  B_.OwnsContents = false;
  if (m_ > 0) B_.SetSize(m_, m_);
  for (int i = 1; i <= m_; ++i) B_.SetColumn(i, A_.Column_Ptr(basis_.Get(i)));
  factors_.Use(B_);
  cB_.SetCount(m_);
  y_.SetCount(m_);
  u_.SetCount(m_);
  d_.SetCount(nonbasic_->GetCount());
  double largest_cost = 1.0;
  for (int j = 1; j <= columns_; ++j) largest_cost = std::max(largest_cost, std::fabs(c_.Get(j)));
  optimality_threshold_ = -kReducedCostTolerance * largest_cost;

  int iterations = 0;
  int degenerate_run = 0;
  for (;;) {
    ++iterations;
    if (!Price()) return kSimplexSingularBasis;
    if (most_negative_ == 0) return kSimplexOptimal;

    // A column that lowers the cost without bringing any row to its bound proves the
    // programme unbounded.
    int entering = 0;
    for (int k = 1; k <= nonbasic_->GetCount() && entering == 0; ++k) {
      if (d_.Get(k) >= optimality_threshold_) continue;
      if (!Direction(k)) return kSimplexSingularBasis;
      if (!Has_Positive_Direction()) return kSimplexUnbounded;
      if (Ratio_Test()) entering = k;
    }

    if (entering != 0) {
      degenerate_run = 0;
      Step(entering);
      Exchange(entering, leaving_);
    } else {  // every candidate is blocked by a row at zero: exchange on such a row
      ++degenerate_run;
      if (!Direction(most_negative_)) return kSimplexSingularBasis;
      Exchange(most_negative_, Largest_Degenerate_Row());
    }
    if (degenerate_run > kDegenerateLimit) return kSimplexDegenerateLimit;
    if (iterations > kIterationLimit) return kSimplexIterationLimit;
  }
}

bool Phase::Price() {
  for (int i = 1; i <= m_; ++i) cB_.Put(i, c_.Get(basis_.Get(i)));
  if (factors_.Solve_Transposed(cB_, y_) != kSolved) return false;
  double dmin = optimality_threshold_;
  most_negative_ = 0;
  for (int k = 1; k <= nonbasic_->GetCount(); ++k) {
    const int j = nonbasic_->Get(k);
    const double dk = c_.Get(j) - Dot(m_, y_, A_.Column(j));
    d_.Put(k, dk);
    if (dk < dmin) {
      dmin = dk;
      most_negative_ = k;
    }
  }
  return true;
}

bool Phase::Direction(int k) {
  if (factors_.Solve(A_.Column(nonbasic_->Get(k)), u_) != kSolved) return false;
  noise_ = kDirectionNoise * std::max(1.0, Largest_Magnitude(u_));
  return true;
}

bool Phase::Ratio_Test() {
  leaving_ = 0;
  for (int i = 1; i <= m_; ++i) {
    const double ui = u_.Get(i);
    const double xi = x_.Get(basis_.Get(i));
    if (Implied_Row(i) || ui <= noise_) continue;
    if (xi <= kPositivityThreshold) return false;
    const double ratio = xi / ui;
    if (leaving_ == 0 || ratio < theta_) {
      theta_ = ratio;
      leaving_ = i;
    }
  }
  return leaving_ != 0;
}

bool Phase::Has_Positive_Direction() const {
  for (int i = 1; i <= m_; ++i) {
    if (!Implied_Row(i) && u_.Get(i) > noise_) return true;
  }
  return false;
}

int Phase::Largest_Degenerate_Row() const {
  int r = 0;
  for (int i = 1; i <= m_; ++i) {
    const double ui = u_.Get(i);
    if (Implied_Row(i) || ui <= noise_) continue;
    if (x_.Get(basis_.Get(i)) > kPositivityThreshold) continue;
    if (r == 0 || ui > u_.Get(r)) r = i;
  }
  return r;
}

void Phase::Step(int entering) {
  for (int i = 1; i <= m_; ++i) x_.Add(basis_.Get(i), -u_.Get(i) * theta_);
  x_.Put(basis_.Get(leaving_), 0.0);
  x_.Put(nonbasic_->Get(entering), theta_);
}

void Phase::Exchange(int q, int r) {
  const std::int16_t entering = nonbasic_->Get(q);
  B_.SetColumn(r, A_.Column_Ptr(entering));
  factors_.Use(B_);
  nonbasic_->Put(q, basis_.Get(r));
  basis_.Put(r, entering);
}

bool Phase::Replace_Artificials(int columns) {
  Vect_Reel unit, row;
  unit.SetCount(m_);
  row.SetCount(m_);
  for (int r = 1; r <= m_; ++r) {
    if (basis_.Get(r) <= columns) continue;
    unit.Put(r, 1.0);
    const bool solved = factors_.Solve_Transposed(unit, row) == kSolved;  // row r of B⁻¹
    unit.Put(r, 0.0);
    if (!solved) return false;
    const double row_size = Largest_Magnitude(row);
    int q = 0;
    double largest = 0.0;
    for (int k = 1; k <= nonbasic_->GetCount(); ++k) {
      const int j = nonbasic_->Get(k);
      if (j > columns) continue;
      const double entry = std::fabs(Dot(m_, row, A_.Column(j)));
      const double noise =
          kDirectionNoise * std::max(1.0, row_size * Largest_Magnitude(A_.Column(j)));
      if (entry > noise && entry > largest) {
        largest = entry;
        q = k;
      }
    }
    if (q == 0) continue;
    x_.Put(basis_.Get(r), 0.0);
    Exchange(q, r);
  }
  return true;
}

// Finds a first basis of the `columns` columns of A (the slack columns of the rows after the
// first nEq last) and leaves it in basis, with its values in x. A "≤" row whose right-hand side
// is not negative starts from its slack; every other row gets an artificial column. The
// artificial columns are gone again on return, except those still basic at zero on rows that
// the others imply: they stay, renumbered from columns + 1, and `kept` says how many.
std::int16_t Phase_One(Mat_Reel& A, const Vect_Reel& b, int nEq, Vect_Reel& x, Vect_Ent& basis,
                       int columns, int& kept) {
  const int m = A.GetRows();
  Vect_Reel costs;
  costs.SetCount(columns);
  x.SetCount(columns);
  basis.SetCount(m);
  double largest_b = 1.0;
  for (int i = 1; i <= m; ++i) {
    const double bi = b.Get(i);
    largest_b = std::max(largest_b, std::fabs(bi));
    if (i > nEq && bi >= 0.0) {
      const int slack = columns - m + i;
      basis.Put(i, static_cast<std::int16_t>(slack));
      x.Put(slack, bi);
      continue;
    }
    Append_Unit_Column(A, i, bi >= 0.0 ? 1.0 : -1.0);
    costs.Insert(costs.GetCount() + 1, 1.0);
    x.Insert(x.GetCount() + 1, std::fabs(bi));
    basis.Put(i, static_cast<std::int16_t>(x.GetCount()));
  }
  const int artificials = x.GetCount() - columns;

  Phase phase(A, costs, x, basis, columns + artificials);
  std::int16_t code = phase.Run();
  for (int i = 1; i <= m && code == kSimplexOptimal; ++i) {
    if (basis.Get(i) > columns && x.Get(basis.Get(i)) > kArtificialZero * largest_b) {
      code = kArtificialStillBasic;
    }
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
    A.DeleteColumn(a);
    x.Delete(a);
    for (int i = 1; i <= m; ++i) {
      if (basis.Get(i) > a) basis.Put(i, static_cast<std::int16_t>(basis.Get(i) - 1));
    }
  }
  return code;
}

}  // namespace

// The basis solves keep the column objects of B, even through their temporary-file path, so
// B keeps pointing at the columns of A.
std::unique_ptr<Vect_Reel> Simplexe(Mat_Reel& A, Vect_Reel& c, const Vect_Reel& b, std::int16_t nEq,
                                    std::int16_t& code, bool remove_slacks) {
  auto x = std::make_unique<Vect_Reel>();
  code = kSimplexBadDimensions;
  const int m = A.GetRows();
  const int n = A.GetCols();
  if (c.GetCount() != n || b.GetCount() != m || nEq < 0 || nEq > m) return x;

  const int slacks = m - nEq;
  for (int k = nEq + 1; k <= m; ++k) {
    Append_Unit_Column(A, k, 1.0);
    c.Insert(c.GetCount() + 1, 0.0);
  }
  const int columns = n + slacks;

  // Artificial columns kept from phase 1 stay basic at zero, with cost 0, and never enter.
  Vect_Ent basis;
  int kept = 0;
  if (Phase_One(A, b, nEq, *x, basis, columns, kept) != kSimplexOptimal) {
    code = kSimplexInfeasible;
  } else {
    for (int k = 0; k < kept; ++k) c.Insert(c.GetCount() + 1, 0.0);
    code = Phase(A, c, *x, basis, columns).Run();
    Delete_Last_Columns(A, kept);
    Delete_Last_Elements(c, kept);
    Delete_Last_Elements(*x, kept);
  }
  Delete_Last_Elements(*x, slacks);
  if (code != kSimplexOptimal) x->Reset();
  if (remove_slacks) {
    Delete_Last_Columns(A, slacks);
    Delete_Last_Elements(c, slacks);
  }
  return x;
}

}  // namespace meltora
