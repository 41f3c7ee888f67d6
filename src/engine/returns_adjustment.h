#pragma once
// The returns adjustment: the minor elements that the returns bring back to the furnace
// accumulate in the iron, which the state and yields of every material take into account.
#include <memory>

#include "engine/run_results.h"

namespace meltora {

struct Bed_Positions;

// The working state and yields of one solve.
struct Working_Matrices {
  std::unique_ptr<Mat_Reel> St, Yf, Ys, Yg;
};

// A deep copy of m.
std::unique_ptr<Mat_Reel> Matrix_Copy(const Mat_Reel& m);

// From the base matrices of `run` with rho = R1 × R4: C, Si, O and Fe keep their base values;
// every other element e of every material gets E = 1 + Yf0 × rho / (1 − RYf(e) × rho),
// St = St0 / E and each yield Y = Y0 + (E − 1) × RY(e).
Working_Matrices Adjust_Returns(const Run_Materials& run, double R1, double R4,
                                const Bed_Positions& p);

// Whether the returns rate r1 with dilution r4 lets the minor elements settle in the iron:
// r1 × r4 × RYf(e) < 1 for every element other than C, Si, O and Fe. Otherwise they would
// accumulate without limit and the adjustment has no meaning.
bool Returns_Settle(const Run_Materials& run, double r1, double r4, const Bed_Positions& p);

}  // namespace meltora
