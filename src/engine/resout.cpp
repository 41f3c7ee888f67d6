#include "engine/resout.h"

#include <cmath>

#include "foundation/obj_file.h"
#include "platform/memory_check.h"

namespace meltora {
namespace {

bool copy_failure_hook = false;

bool Consistent(const Mat_Reel& M, const Vect_Reel& v, const Vect_Reel& x) {
  return M.GetRows() == M.GetCols() && v.GetCount() == M.GetRows() && x.GetCount() >= M.GetRows();
}

// Views through which the elimination reaches the elements of row i, Row(i)[j - 1] being
// element (i, j): row-major working storage, a matrix itself, or its transpose (whose rows are
// the matrix's columns).
struct Dense_View {
  double* a;
  int n;
  double* Row(int i) const { return a + static_cast<std::ptrdiff_t>(i - 1) * n; }
};

struct Matrix_View {
  struct Row_Of {
    Mat_Reel* M;
    int i;
    double& operator[](int j) const { return *M->ElementPtr(i, j + 1); }
  };
  Mat_Reel& M;
  Row_Of Row(int i) const { return {&M, i}; }
};

struct Transposed_View {
  Mat_Reel& M;
  double* Row(int i) const { return M.ElementPtr(1, i); }
};

// row_f[o] += −factor × row_t[o] for o = from..n − 1.
template <class Row>
void Reduce_Row(const Row& row_f, const Row& row_t, int from, int n, double factor) {
  for (int o = from; o < n; ++o) row_f[o] += -factor * row_t[o];
}

// The same on contiguous rows, four elements a turn.
inline void Reduce_Row(double* __restrict row_f, double* __restrict row_t, int from, int n,
                       double factor) {
  int o = from;
  for (; o + 3 < n; o += 4) {
    row_f[o] += -factor * row_t[o];
    row_f[o + 1] += -factor * row_t[o + 1];
    row_f[o + 2] += -factor * row_t[o + 2];
    row_f[o + 3] += -factor * row_t[o + 3];
  }
  for (; o < n; ++o) row_f[o] += -factor * row_t[o];
}

// For t = 1..n: the row p ≥ t with the largest |M(p, t)| (the first on ties) is the pivot row;
// rows t and p exchange their elements from column t on, row t is divided by the pivot and the
// rows below it are reduced. The multipliers stay below the diagonal, where the later steps do
// not move them. kSingular when a pivot is below the tolerance.
template <class View>
int Eliminate(const View& M, int n, int* pivot_row, double* pivot) {
  for (int t = 1; t <= n; ++t) {
    int p = t;
    for (int r = t + 1; r <= n; ++r) {
      if (std::fabs(M.Row(r)[t - 1]) > std::fabs(M.Row(p)[t - 1])) p = r;
    }
    const auto row_t = M.Row(t);
    const auto row_p = M.Row(p);
    const double pv = row_p[t - 1];
    if (std::fabs(pv) < kPivotTolerance) return kSingular;
    for (int o = t - 1; o < n; ++o) {
      const double old_t = row_t[o];
      row_t[o] = row_p[o] / pv;
      if (p != t) row_p[o] = old_t;
    }
    pivot_row[t - 1] = p;
    pivot[t - 1] = pv;
    for (int f = t + 1; f <= n; ++f) {
      const auto row_f = M.Row(f);
      Reduce_Row(row_f, row_t, t, n, row_f[t - 1]);
    }
  }
  return kSolved;
}

// The steps of the elimination applied to v, in place.
template <class View>
void Forward(const View& M, int n, const int* pivot_row, const double* pivot, double* v) {
  for (int t = 1; t <= n; ++t) {
    const int p = pivot_row[t - 1];
    const double v_t = v[t - 1];
    v[t - 1] = v[p - 1] / pivot[t - 1];
    if (p != t) v[p - 1] = v_t;
    for (int f = t + 1; f <= n; ++f) v[f - 1] += -M.Row(f)[t - 1] * v[t - 1];
  }
}

// Back substitution, in place: x[f] := x[f] − Σ_{o > f} M(f, o) × x[o].
template <class View>
void Back(const View& M, int n, double* x) {
  for (int f = n; f >= 1; --f) {
    const auto row_f = M.Row(f);
    double s = x[f - 1];
    for (int o = f; o < n; ++o) s -= row_f[o] * x[o];
    x[f - 1] = s;
  }
}

void Copy_First(const Vect_Reel& from, int n, Vect_Reel& to) {
  for (int i = 1; i <= n; ++i) to.Put(i, from.Get(i));
}

// The elimination on M and v themselves; M and v keep what it leaves.
template <class View>
int Solve_In(const View& M, int n, Vect_Reel& v, Vect_Reel& x) {
  std::vector<int> pivot_row(static_cast<std::size_t>(n));
  std::vector<double> pivot(static_cast<std::size_t>(n));
  const int result = Eliminate(M, n, pivot_row.data(), pivot.data());
  if (result != kSolved) return result;
  if (n == 0) return kSolved;
  Forward(M, n, pivot_row.data(), pivot.data(), v.ElementPtr(1));
  Copy_First(v, n, x);
  Back(M, n, x.ElementPtr(1));
  return kSolved;
}

int Solve_In_Place(Mat_Reel& M, Vect_Reel& v, Vect_Reel& x, bool transposed) {
  const int n = M.GetRows();
  return transposed ? Solve_In(Transposed_View{M}, n, v, x) : Solve_In(Matrix_View{M}, n, v, x);
}

// Elimination on M and v themselves, which are kept meanwhile in a temporary object file and
// restored from it afterwards. The column objects of M stay the same objects.
int Solve_Through_File(Mat_Reel& M, Vect_Reel& v, Vect_Reel& x, bool transposed) {
  Obj_File& file = Obj_File::Shared();
  Obj_Base outcome;
  const std::string name = file.CreateTemp(outcome);
  M.Store();
  v.Store();
  file.Close(outcome);

  const int result = Solve_In_Place(M, v, x, transposed);

  file.Open(name, Obj_File::kRead, outcome);
  Mat_Reel saved_m;
  Vect_Reel saved_v;
  std::uint16_t code = 0;
  file.Read_U16(code);
  saved_m.Load();
  file.Read_U16(code);
  saved_v.Load();
  file.Close(outcome);
  file.Delete(name, outcome);
  for (int j = 1; j <= M.GetCols() && j <= saved_m.GetCols(); ++j) {
    for (int i = 1; i <= M.GetRows() && i <= saved_m.GetRows(); ++i) M.Put(i, j, saved_m.Get(i, j));
  }
  for (int i = 1; i <= v.GetCount() && i <= saved_v.GetCount(); ++i) v.Put(i, saved_v.Get(i));
  return result;
}

}  // namespace

void Resout_Factors::Use(Mat_Reel& M) {
  M_ = &M;
  rows_.result = -1;
  transposed_.result = -1;
}

int Resout_Factors::Solve(Vect_Reel& v, Vect_Reel& x) {
  return Solve_With(rows_, false, v, x);
}

int Resout_Factors::Solve_Transposed(Vect_Reel& v, Vect_Reel& y) {
  return Solve_With(transposed_, true, v, y);
}

int Resout_Factors::Solve_With(Elimination& e, bool transposed, Vect_Reel& v, Vect_Reel& x) {
  Mat_Reel& M = *M_;
  if (!Consistent(M, v, x)) return kDimensionsInconsistent;
  const int n = M.GetRows();
  const auto count = static_cast<std::size_t>(n);
  if (e.result < 0) {
    if (copy_failure_hook || !Free_Block_Available(count * count * sizeof(double))) {
      return Solve_Through_File(M, v, x, transposed);
    }
    e.a.resize(count * count);
    e.pivot_row.resize(count);
    e.pivot.resize(count);
    for (int j = 1; j <= n; ++j) {
      const double* column = M.Column(j).Elements().data();
      double* to = e.a.data() + static_cast<std::ptrdiff_t>(transposed ? (j - 1) * n : j - 1);
      const std::ptrdiff_t step = transposed ? 1 : n;
      for (int i = 0; i < n; ++i) to[i * step] = column[i];
    }
    e.result = Eliminate(Dense_View{e.a.data(), n}, n, e.pivot_row.data(), e.pivot.data());
  }
  if (e.result != kSolved) return e.result;
  if (n == 0) return kSolved;
  const Dense_View factors{e.a.data(), n};
  Copy_First(v, n, x);
  Forward(factors, n, e.pivot_row.data(), e.pivot.data(), x.ElementPtr(1));
  Back(factors, n, x.ElementPtr(1));
  return kSolved;
}

int Resout(Mat_Reel& M, Vect_Reel& v, Vect_Reel& x, bool use_copy) {
  if (!Consistent(M, v, x)) return kDimensionsInconsistent;
  if (!use_copy) return Solve_In_Place(M, v, x, false);
  Resout_Factors factors;
  factors.Use(M);
  return factors.Solve(v, x);
}

int ResoutT(Mat_Reel& M, Vect_Reel& v, Vect_Reel& y, bool use_copy) {
  if (!Consistent(M, v, y)) return kDimensionsInconsistent;
  if (!use_copy) return Solve_In_Place(M, v, y, true);
  Resout_Factors factors;
  factors.Use(M);
  return factors.Solve_Transposed(v, y);
}

void Set_Resout_Copy_Failure(bool fail) {
  copy_failure_hook = fail;
}

}  // namespace meltora
