#pragma once
// Heat of dilution of carbon and silicon in liquid iron.
#include "foundation/matrices.h"

namespace meltora {

// Σ_p v_p × (h0_p + Σ_q v_q × (M(p, q) + Σ_j M(q + 2, j) × v_j)) with v = (vC, vSi),
// h0 = (h0C, h0Si) the order-0 heats and M the 4 × 2 matrix of first-order (rows 1, 2) and
// second-order (rows 3, 4) coefficients.
double DilCS(double h0C, double h0Si, const Mat_Reel& M, double vC, double vSi);

}  // namespace meltora
