#pragma once
// The linear-programme solver of the engine: a two-phase revised simplex method without a
// tableau. It solves
//   minimise c · x  subject to  A x = b on rows 1..nEq,  A x ≤ b on the other rows,  x ≥ 0.
// A "≥" row is passed as a "≤" row with both sides negated.
#include <cstdint>
#include <memory>

#include "foundation/matrices.h"

namespace meltora {

// Result codes of Simplexe.
inline constexpr std::int16_t kSimplexOptimal = 0;
inline constexpr std::int16_t kSimplexBadDimensions = 1;  // c.Count ≠ n, b.Count ≠ m, nEq ∉ 0..m
inline constexpr std::int16_t kSimplexInfeasible = 2;
inline constexpr std::int16_t kSimplexUnbounded = 3;
inline constexpr std::int16_t kSimplexDegenerateLimit = 4;  // too many degenerate exchanges
inline constexpr std::int16_t kSimplexSingularBasis = 5;
inline constexpr std::int16_t kSimplexIterationLimit = 6;

// Solves the programme; code receives one of the codes above. The result holds the n optimal
// values with code 0 and is empty otherwise. Slack and artificial columns are appended to A and
// c while the call runs; with remove_slacks they are all gone again on return, so that A and c
// are exactly as they were (without it, the slack columns and their zero costs stay).
std::unique_ptr<Vect_Reel> Simplexe(Mat_Reel& A, Vect_Reel& c, const Vect_Reel& b, std::int16_t nEq,
                                    std::int16_t& code, bool remove_slacks);

}  // namespace meltora
