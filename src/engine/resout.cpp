#include "engine/resout.h"

#include <cmath>
#include <vector>

#include "foundation/obj_file.h"

namespace meltora {
namespace {

bool copy_failure_hook = false;

bool Consistent(const Mat_Reel& M, const Vect_Reel& v, const Vect_Reel& x) {
  return M.GetRows() == M.GetCols() && v.GetCount() == M.GetRows() &&
         x.GetCount() >= M.GetRows();
}

void Back_Substitute(const Mat_Reel& M, const Vect_Reel& v, Vect_Reel& x, bool transposed) {
  const int n = M.GetRows();
  for (int f = n; f >= 1; --f) {
    double s = v.Get(f);
    for (int o = f + 1; o <= n; ++o) s -= (transposed ? M.Get(o, f) : M.Get(f, o)) * x.Get(o);
    x.Put(f, s);
  }
}

int Eliminate(Mat_Reel& M, Vect_Reel& v, Vect_Reel& x) {
  const int n = M.GetRows();
  for (int t = 1; t <= n; ++t) {
    int p = t;
    for (int r = t + 1; r <= n; ++r) {
      if (std::fabs(M.Get(r, t)) > std::fabs(M.Get(p, t))) p = r;
    }
    if (std::fabs(M.Get(p, t)) < kPivotTolerance) return kSingular;
    const double pivot = M.Get(p, t);
    for (int o = t; o <= n; ++o) {
      const double row_t = M.Get(t, o);
      M.Put(t, o, M.Get(p, o) / pivot);
      if (p != t) M.Put(p, o, row_t);
    }
    const double v_t = v.Get(t);
    v.Put(t, v.Get(p) / pivot);
    if (p != t) v.Put(p, v_t);
    for (int f = t + 1; f <= n; ++f) {
      const double factor = M.Get(f, t);
      for (int o = t + 1; o <= n; ++o) M.Add(f, o, -factor * M.Get(t, o));
      v.Add(f, -factor * v.Get(t));
    }
  }
  Back_Substitute(M, v, x, false);
  return kSolved;
}

int Eliminate_Transposed(Mat_Reel& M, Vect_Reel& v, Vect_Reel& y) {
  const int n = M.GetRows();
  for (int t = 1; t <= n; ++t) {
    int p = t;
    for (int c = t + 1; c <= n; ++c) {
      if (std::fabs(M.Get(t, c)) > std::fabs(M.Get(t, p))) p = c;
    }
    if (std::fabs(M.Get(t, p)) < kPivotTolerance) return kSingular;
    const double pivot = M.Get(t, p);
    for (int h = t; h <= n; ++h) M.Put(h, p, M.Get(h, p) / pivot);
    const double v_t = v.Get(t);
    v.Put(t, v.Get(p) / pivot);
    if (p != t) {
      v.Put(p, v_t);
      Vect_Reel* column_t = M.Column_Ptr(t);
      M.SetColumn(t, M.Column_Ptr(p));
      M.SetColumn(p, column_t);
    }
    for (int o = t + 1; o <= n; ++o) {
      const double factor = M.Get(t, o);
      for (int h = t + 1; h <= n; ++h) M.Add(h, o, -factor * M.Get(h, t));
      v.Add(o, -factor * v.Get(t));
    }
  }
  Back_Substitute(M, v, y, true);
  return kSolved;
}

using Eliminator = int (*)(Mat_Reel&, Vect_Reel&, Vect_Reel&);

// Elimination on M and v themselves, which are kept meanwhile in a temporary object file and
// restored from it afterwards. The column objects of M stay the same objects.
int Solve_Through_File(Mat_Reel& M, Vect_Reel& v, Vect_Reel& x, Eliminator eliminate) {
  Obj_File& file = Obj_File::Shared();
  Obj_Base outcome;
  const std::string name = file.CreateTemp(outcome);
  M.Store();
  v.Store();
  file.Close(outcome);
  std::vector<Vect_Reel*> columns;
  for (int j = 1; j <= M.GetCols(); ++j) columns.push_back(M.Column_Ptr(j));

  const int result = eliminate(M, v, x);

  for (int j = 1; j <= M.GetCols(); ++j) M.SetColumn(j, columns[static_cast<std::size_t>(j - 1)]);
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

int Solve(Mat_Reel& M, Vect_Reel& v, Vect_Reel& x, bool use_copy, Eliminator eliminate) {
  if (!Consistent(M, v, x)) return kDimensionsInconsistent;
  if (!use_copy) return eliminate(M, v, x);
  Mat_Reel m_copy;
  Vect_Reel v_copy;
  m_copy.Assign(M);
  v_copy.Assign(v);
  const bool copied = m_copy.GetStatus() == kStatusOk && v_copy.GetStatus() == kStatusOk;
  if (copied && !copy_failure_hook) return eliminate(m_copy, v_copy, x);
  return Solve_Through_File(M, v, x, eliminate);
}

}  // namespace

int Resout(Mat_Reel& M, Vect_Reel& v, Vect_Reel& x, bool use_copy) {
  return Solve(M, v, x, use_copy, Eliminate);
}

int ResoutT(Mat_Reel& M, Vect_Reel& v, Vect_Reel& y, bool use_copy) {
  return Solve(M, v, y, use_copy, Eliminate_Transposed);
}

void Set_Resout_Copy_Failure(bool fail) { copy_failure_hook = fail; }

}  // namespace meltora
