#include "foundation/resout.h"

#include <cmath>
#include <utility>
#include <vector>

#include "foundation/obj_file.h"
#include "platform/memory_check.h"

namespace meltora {
namespace {

bool copy_failure_hook = false;

std::size_t Index(int i) {
  return static_cast<std::size_t>(i);
}

bool Consistent(const Mat_Reel& M, const Vect_Reel& v, const Vect_Reel& x) {
  return M.GetRows() == M.GetCols() && v.GetCount() == M.GetRows() && x.GetCount() >= M.GetRows();
}

bool Copy_Available(int n) {
  const auto count = static_cast<std::size_t>(n);
  return !copy_failure_hook && Free_Block_Available(count * count * sizeof(double));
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
// rows below it are reduced (a zero multiplier reduces nothing). The multipliers stay below the
// diagonal, where the later steps do not move them. kSingular when a pivot is below the
// tolerance.
template <class View>
int Eliminate(const View& M, int n, int* pivot_row, double* pivot) {
  std::vector<int> non_zeros;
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
    // A sparse pivot row reduces only at its non-zeros (a zero adds nothing but a zero).
    non_zeros.clear();
    for (int o = t; o < n; ++o) {
      if (row_t[o] != 0.0) non_zeros.push_back(o);
    }
    const bool sparse = 2 * non_zeros.size() < static_cast<std::size_t>(n - t);
    for (int f = t + 1; f <= n; ++f) {
      const auto row_f = M.Row(f);
      const double factor = row_f[t - 1];
      if (factor == 0.0) continue;
      if (sparse) {
        for (int o : non_zeros) row_f[o] += -factor * row_t[o];
      } else {
        Reduce_Row(row_f, row_t, t, n, factor);
      }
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
    if (v[t - 1] == 0.0) continue;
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

// The transposed steps in the reverse order: v := M⁻ᵀ v from the elimination of M. The upper
// factor first (its transpose is unit lower), then each step's reduction, division and
// exchange, from the last step to the first.
template <class View>
void Transposed(const View& M, int n, const int* pivot_row, const double* pivot, double* v) {
  for (int o = 1; o <= n; ++o) {
    const auto row_o = M.Row(o);
    const double v_o = v[o - 1];
    if (v_o == 0.0) continue;
    for (int f = o + 1; f <= n; ++f) v[f - 1] += -row_o[f - 1] * v_o;
  }
  for (int t = n; t >= 1; --t) {
    double s = v[t - 1];
    for (int f = t + 1; f <= n; ++f) s -= M.Row(f)[t - 1] * v[f - 1];
    v[t - 1] = s / pivot[t - 1];
    const int p = pivot_row[t - 1];
    if (p != t) std::swap(v[t - 1], v[p - 1]);
  }
}

// The factors' non-zeros, read row by row: for each step t (from 0), the multipliers M(f, t),
// f > t, in increasing f (`lower`), or the elements M(t, o), o > t, of the divided row.
template <class Entries>
void Gather(const Dense_View& M, int n, bool lower, Entries& e) {
  std::vector<int> count(static_cast<std::size_t>(n) + 1, 0);
  for (int f = 1; f <= n; ++f) {
    const double* row = M.Row(f);
    for (int o = lower ? 0 : f; o < (lower ? f - 1 : n); ++o) {
      if (row[o] != 0.0) ++count[static_cast<std::size_t>(lower ? o : f - 1) + 1];
    }
  }
  e.start.assign(static_cast<std::size_t>(n) + 1, 0);
  for (int t = 0; t < n; ++t) {
    e.start[static_cast<std::size_t>(t) + 1] =
        e.start[static_cast<std::size_t>(t)] + count[static_cast<std::size_t>(t) + 1];
  }
  e.index.resize(static_cast<std::size_t>(e.start.back()));
  e.value.resize(static_cast<std::size_t>(e.start.back()));
  std::vector<int> next(e.start.begin(), e.start.end() - 1);
  for (int f = 1; f <= n; ++f) {
    const double* row = M.Row(f);
    for (int o = lower ? 0 : f; o < (lower ? f - 1 : n); ++o) {
      if (row[o] == 0.0) continue;
      const auto slot =
          static_cast<std::size_t>(next[static_cast<std::size_t>(lower ? o : f - 1)]++);
      e.index[slot] = lower ? f - 1 : o;
      e.value[slot] = row[o];
    }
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

// How a solve through the file works on M and v themselves.
enum class File_Solve { kRows, kTransposedColumns, kTransposedRows };

int Solve_In_Place(Mat_Reel& M, Vect_Reel& v, Vect_Reel& x, File_Solve how) {
  const int n = M.GetRows();
  switch (how) {
    case File_Solve::kRows:
      return Solve_In(Matrix_View{M}, n, v, x);
    case File_Solve::kTransposedColumns:
      return Solve_In(Transposed_View{M}, n, v, x);
    case File_Solve::kTransposedRows:
      break;
  }
  // The row elimination of M applied to v transposed, as the working-storage factors do.
  std::vector<int> pivot_row(static_cast<std::size_t>(n));
  std::vector<double> pivot(static_cast<std::size_t>(n));
  const Matrix_View view{M};
  const int result = Eliminate(view, n, pivot_row.data(), pivot.data());
  if (result != kSolved || n == 0) return result;
  Copy_First(v, n, x);
  Transposed(view, n, pivot_row.data(), pivot.data(), x.ElementPtr(1));
  return kSolved;
}

// Row and column scales of a matrix; empty vectors: none.
struct Scales {
  const std::vector<double>& rows;
  const std::vector<double>& columns;
  bool None() const { return rows.empty(); }
};

const std::vector<double> kNoScale;
const Scales kUnscaled{kNoScale, kNoScale};

void Scale_Elements(double* v, const std::vector<double>& scale) {
  for (std::size_t i = 0; i < scale.size(); ++i) v[i] *= scale[i];
}

// Elimination on M and v themselves, which are kept meanwhile in a temporary object file and
// restored from it afterwards. The column objects of M stay the same objects. With scales, M
// is scaled in place before the elimination, v before and the solution after it.
int Solve_Through_File(Mat_Reel& M, Vect_Reel& v, Vect_Reel& x, File_Solve how,
                       const Scales& scales = kUnscaled) {
  Obj_File& file = Obj_File::Shared();
  Obj_Base outcome;
  const std::string name = file.CreateTemp(outcome);
  M.Store();
  v.Store();
  file.Close(outcome);

  const bool transposed = how != File_Solve::kRows;
  if (!scales.None()) {
    for (int j = 1; j <= M.GetCols(); ++j) {
      for (int i = 1; i <= M.GetRows(); ++i) {
        M.Put(i, j,
              M.Get(i, j) * scales.rows[static_cast<std::size_t>(i - 1)] *
                  scales.columns[static_cast<std::size_t>(j - 1)]);
      }
    }
    Scale_Elements(v.ElementPtr(1), transposed ? scales.columns : scales.rows);
  }
  const int result = Solve_In_Place(M, v, x, how);
  if (!scales.None()) Scale_Elements(x.ElementPtr(1), transposed ? scales.rows : scales.columns);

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

// v := M⁻¹ v or M⁻ᵀ v through the file, on n elements.
int Solve_Array_Through_File(Mat_Reel& M, double* v, int n, File_Solve how, const Scales& scales) {
  Vect_Reel w, x;
  w.SetCount(n);
  x.SetCount(n);
  for (int i = 0; i < n; ++i) w.Put(i + 1, v[i]);
  const int result = Solve_Through_File(M, w, x, how, scales);
  for (int i = 0; i < n; ++i) v[i] = x.Get(i + 1);
  return result;
}

}  // namespace

int Resout_Factors::Factor(Mat_Reel& M, const std::vector<double>* row_scale,
                           const std::vector<double>* column_scale) {
  M_ = &M;
  n_ = M.GetRows();
  if (M.GetCols() != n_) return kDimensionsInconsistent;
  const auto count = static_cast<std::size_t>(n_);
  const bool scaled = row_scale != nullptr && column_scale != nullptr &&
                      row_scale->size() == count && column_scale->size() == count;
  row_scale_ = scaled ? *row_scale : std::vector<double>();
  column_scale_ = scaled ? *column_scale : std::vector<double>();
  in_memory_ = Copy_Available(n_);
  if (!in_memory_) {
    std::vector<double> probe(count, 0.0);
    return Solve_Array_Through_File(M, probe.data(), n_, File_Solve::kRows,
                                    {row_scale_, column_scale_});
  }
  a_.resize(count * count);
  pivot_row_.resize(count);
  pivot_.resize(count);
  for (int j = 1; j <= n_; ++j) {
    const double* column = M.Column(j).Elements().data();
    double* to = a_.data() + (j - 1);
    const double cj = scaled ? column_scale_[static_cast<std::size_t>(j - 1)] : 1.0;
    for (int i = 0; i < n_; ++i) {
      const double ri = scaled ? row_scale_[static_cast<std::size_t>(i)] : 1.0;
      to[static_cast<std::ptrdiff_t>(i) * n_] = column[i] * ri * cj;
    }
  }
  const Dense_View view{a_.data(), n_};
  const int result = Eliminate(view, n_, pivot_row_.data(), pivot_.data());
  if (result == kSolved) {
    Gather(view, n_, true, lower_);
    Gather(view, n_, false, upper_);
  }
  return result;
}

// M⁻¹ = C (R M C)⁻¹ R and M⁻ᵀ = R (R M C)⁻ᵀ C. The loops are those of Forward, Back and
// Transposed over the non-zeros only.
void Resout_Factors::Solve(double* v) {
  if (n_ == 0) return;
  if (!in_memory_) {
    Solve_Array_Through_File(*M_, v, n_, File_Solve::kRows, {row_scale_, column_scale_});
    return;
  }
  Scale_Elements(v, row_scale_);
  for (int t = 0; t < n_; ++t) {
    const int p = pivot_row_[static_cast<std::size_t>(t)] - 1;
    const double v_t = v[t];
    v[t] = v[p] / pivot_[static_cast<std::size_t>(t)];
    if (p != t) v[p] = v_t;
    if (v[t] == 0.0) continue;
    for (int k = lower_.start[Index(t)]; k < lower_.start[Index(t + 1)]; ++k) {
      v[lower_.index[Index(k)]] += -lower_.value[Index(k)] * v[t];
    }
  }
  for (int f = n_ - 1; f >= 0; --f) {
    double s = v[f];
    for (int k = upper_.start[Index(f)]; k < upper_.start[Index(f + 1)]; ++k) {
      s -= upper_.value[Index(k)] * v[upper_.index[Index(k)]];
    }
    v[f] = s;
  }
  Scale_Elements(v, column_scale_);
}

void Resout_Factors::Solve_Transposed(double* v) {
  if (n_ == 0) return;
  if (!in_memory_) {
    Solve_Array_Through_File(*M_, v, n_, File_Solve::kTransposedRows, {row_scale_, column_scale_});
    return;
  }
  Scale_Elements(v, column_scale_);
  for (int o = 0; o < n_; ++o) {
    const double v_o = v[o];
    if (v_o == 0.0) continue;
    for (int k = upper_.start[Index(o)]; k < upper_.start[Index(o + 1)]; ++k) {
      v[upper_.index[Index(k)]] += -upper_.value[Index(k)] * v_o;
    }
  }
  for (int t = n_ - 1; t >= 0; --t) {
    double s = v[t];
    for (int k = lower_.start[Index(t)]; k < lower_.start[Index(t + 1)]; ++k) {
      s -= lower_.value[Index(k)] * v[lower_.index[Index(k)]];
    }
    v[t] = s / pivot_[Index(t)];
    const int p = pivot_row_[Index(t)] - 1;
    if (p != t) std::swap(v[t], v[p]);
  }
  Scale_Elements(v, row_scale_);
}

namespace {

// Resout (transposed false) or ResoutT: in place, through the file, or on the factors of a copy.
int Solve_System(Mat_Reel& M, Vect_Reel& v, Vect_Reel& x, bool use_copy, bool transposed) {
  if (!Consistent(M, v, x)) return kDimensionsInconsistent;
  if (!use_copy) {
    return Solve_In_Place(M, v, x, transposed ? File_Solve::kTransposedColumns : File_Solve::kRows);
  }
  if (!Copy_Available(M.GetRows())) {
    return Solve_Through_File(M, v, x,
                              transposed ? File_Solve::kTransposedRows : File_Solve::kRows);
  }
  Resout_Factors factors;
  const int result = factors.Factor(M);
  if (result != kSolved || M.GetRows() == 0) return result;
  Copy_First(v, M.GetRows(), x);
  if (transposed) {
    factors.Solve_Transposed(x.ElementPtr(1));
  } else {
    factors.Solve(x.ElementPtr(1));
  }
  return kSolved;
}

}  // namespace

int Resout(Mat_Reel& M, Vect_Reel& v, Vect_Reel& x, bool use_copy) {
  return Solve_System(M, v, x, use_copy, false);
}

int ResoutT(Mat_Reel& M, Vect_Reel& v, Vect_Reel& y, bool use_copy) {
  return Solve_System(M, v, y, use_copy, true);
}

void Set_Resout_Copy_Failure(bool fail) {
  copy_failure_hook = fail;
}

}  // namespace meltora
