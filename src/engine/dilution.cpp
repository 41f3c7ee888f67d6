/*
 * Evaluates a third-degree polynomial in vC and vSi, its coefficients taken from h0C, h0Si and M.
 */
#include "engine/dilution.h"

namespace meltora {

double DilCS(double h0C, double h0Si, const Mat_Reel& M, double vC, double vSi) {
  if (M.GetRows() < 4 || M.GetCols() < 2) return 0.0;
  const double v[3] = {0.0, vC, vSi};
  const double h0[3] = {0.0, h0C, h0Si};
  double total = 0.0;
  for (int p = 1; p <= 2; ++p) {
    double inner = h0[p];
    for (int q = 1; q <= 2; ++q) {
      double second = 0.0;
      // Row q + 2 serves both values of p: q = 1 reads row 3, q = 2 row 4.
      for (int j = 1; j <= 2; ++j) second += M.Get(q + 2, j) * v[j];
      inner += v[q] * (M.Get(p, q) + second);
    }
    total += v[p] * inner;
  }
  return total;
}

}  // namespace meltora
