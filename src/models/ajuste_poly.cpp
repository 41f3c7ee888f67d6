/*
 * Fits a power polynomial to two columns of a table by least squares, and measures how far a
 * function lies from such data. Ajuste_Poly sums the normal equations row by row and lets Resout
 * solve them into the coefficients. Both functions first use Has_Columns, so that no row is read
 * outside its length.
 */
#include "models/ajuste_poly.h"

#include <cmath>
#include <limits>

#include "foundation/resout.h"

namespace meltora {
namespace {

// Below this sum of squared values the error is absolute.
constexpr double kNegligibleSquares = 1e-50;

// Rows may differ in length, so each one is checked. An empty table passes.
bool Has_Columns(const Liste_Pts& table, int x_column, int y_column) {
  for (std::int32_t r = 1; r <= table.GetCount(); ++r) {
    const int count = table.Row(r).GetCount();
    if (x_column < 1 || y_column < 1 || x_column > count || y_column > count) return false;
  }
  return true;
}

}  // namespace

std::unique_ptr<Poly_Puiss> Ajuste_Poly(const Liste_Pts& table, int x_column, int y_column,
                                        int degree, bool& ok) {
  ok = false;
  const int n = degree + 1;
  auto s = std::make_unique<Vect_Reel>();
  if (n < 1 || n > kMaxMatrixDimension) return std::make_unique<Poly_Puiss>(std::move(s));
  s->SetCount(n);
  Mat_Reel A(n, n);
  Vect_Reel r;
  r.SetCount(n);
  if (A.GetStatus() != kStatusOk || r.GetStatus() != kStatusOk || s->GetStatus() != kStatusOk ||
      !Has_Columns(table, x_column, y_column)) {
    return std::make_unique<Poly_Puiss>(std::move(s));
  }
  // A(j, k) sums x^(j+k-2) and r(j) sums y x^(j-1), so both must start at zero. Degree 1 through
  // (1, 2) and (2, 3) gives A = [2 3; 3 5] and r = [5 8], hence 1 + x.
  for (std::int32_t row = 1; row <= table.GetCount(); ++row) {
    const double x = table.Row(row).Get(x_column), y = table.Row(row).Get(y_column);
    double p = 1.0;
    for (int j = 1; j <= n; ++j) {
      r.Add(j, y * p);
      double q = 1.0;
      for (int k = 1; k <= n; ++k) {
        A.Add(j, k, p * q);
        q *= x;
      }
      p *= x;
    }
  }
  ok = Resout(A, r, *s, false) == kSolved;
  return std::make_unique<Poly_Puiss>(std::move(s));
}

double Ecart_Ajust(const Liste_Pts& table, int x_column, int y_column, const Fonc_Reel& f) {
  if (!Has_Columns(table, x_column, y_column)) return std::numeric_limits<double>::infinity();
  double e = 0.0, y2 = 0.0;
  for (std::int32_t row = 1; row <= table.GetCount(); ++row) {
    const double y = table.Row(row).Get(y_column);
    const double d = y - f.Eval(table.Row(row).Get(x_column));
    e += d * d;
    y2 += y * y;
  }
  // Values 3 and 4 against 3 and 3 give sqrt(1 / 25) = 0.2.
  return y2 <= kNegligibleSquares ? std::sqrt(e) : std::sqrt(e / y2);
}

}  // namespace meltora
