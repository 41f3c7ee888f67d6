/*
 * Derives the matrices of one solve from the run's base matrices, which stay unchanged, and tests
 * beforehand whether the returns rates keep the divisor of that adjustment positive.
 */
#include "engine/returns_adjustment.h"

#include "engine/bed_positions.h"

namespace meltora {
std::unique_ptr<Mat_Reel> Matrix_Copy(const Mat_Reel& m) {
  auto copy = std::make_unique<Mat_Reel>();
  copy->Assign(m);
  copy->GetStatus();
  return copy;
}

Working_Matrices Adjust_Returns(const Run_Materials& run, double R1, double R4,
                                const Bed_Positions& p) {
  Working_Matrices w{Matrix_Copy(run.St), Matrix_Copy(run.Yf), Matrix_Copy(run.Ys),
                     Matrix_Copy(run.Yg)};
  const double rho = R1 * R4;
  for (int e = 1; e <= run.St.GetRows(); ++e) {
    if (Base_Element(e, p)) continue;
    for (int m = 1; m <= run.Count(); ++m) {
      // With Yf = 0.9, RYf = 0.8 and rho = 0.5, E = 1 + 0.45 / 0.6 = 1.75 and the new Yf is 0.9 +
      // 0.75 × 0.8 = 1.5, the same as 0.9 / 0.6 in Calc_Fonte's balance.
      const double E = 1.0 + run.Yf.Get(e, m) * rho / (1.0 - run.RYf.Get(e) * rho);
      w.St->Put(e, m, run.St.Get(e, m) / E);
      w.Yf->Put(e, m, run.Yf.Get(e, m) + (E - 1.0) * run.RYf.Get(e));
      w.Ys->Put(e, m, run.Ys.Get(e, m) + (E - 1.0) * run.RYs.Get(e));
      w.Yg->Put(e, m, run.Yg.Get(e, m) + (E - 1.0) * run.RYg.Get(e));
    }
  }
  return w;
}

bool Returns_Settle(const Run_Materials& run, double r1, double r4, const Bed_Positions& p) {
  for (int e = 1; e <= run.RYf.GetCount(); ++e) {
    if (Base_Element(e, p)) continue;
    if (r1 * r4 * run.RYf.Get(e) >= 1.0) return false;
  }
  return true;
}

}  // namespace meltora
