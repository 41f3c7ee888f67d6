#pragma once
// The linear-programme solver of the engine: a two-phase revised simplex method without a
// tableau. It solves
//   minimise c · x  subject to  A x = b on rows 1..nEq,  A x ≤ b on the other rows,  x ≥ 0.
// A "≥" row is passed as a "≤" row with both sides negated.
#include <cstdint>
#include <memory>
#include <vector>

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

// The optimal basis of a solve and what follows from it.
struct Simplex_Optimum {
  // Per basis position, the basic column: 1..n a column of A, n + i the slack of row i, 0 an
  // artificial column kept on a row that the others imply.
  std::vector<int> basis;
  std::vector<double> duals;          // y = c_B B⁻¹, one per row
  std::vector<double> reduced_costs;  // c_j − yᵀ A(:, j), one per column of A
};

// Solves a series of neighbouring programmes: each solve starts from the optimal basis of the
// previous one when it is still a feasible basis of the new programme (same size, same
// equations), and from the slack basis otherwise. The answers are those of Simplexe.
class Simplex_Series {
 public:
  Simplex_Series();
  ~Simplex_Series();
  Simplex_Series(Simplex_Series&&) noexcept;
  Simplex_Series& operator=(Simplex_Series&&) noexcept;
  // Simplexe(A, c, b, nEq, code, true) from the last optimal basis.
  std::unique_ptr<Vect_Reel> Solve(Mat_Reel& A, Vect_Reel& c, const Vect_Reel& b, std::int16_t nEq,
                                   std::int16_t& code);
  // The optimum of the last solve; meaningful only after code 0.
  const Simplex_Optimum& Optimum() const { return optimum_; }
  // Forgets the last basis: the next solve starts cold.
  void Forget() { optimum_ = {}; }
  // Working storage that the solves of the series reuse.
  struct Workspace;

 private:
  friend std::unique_ptr<Vect_Reel> Simplexe(Mat_Reel&, Vect_Reel&, const Vect_Reel&, std::int16_t,
                                             std::int16_t&, bool);
  std::unique_ptr<Vect_Reel> Run(Mat_Reel& A, Vect_Reel& c, const Vect_Reel& b, std::int16_t nEq,
                                 std::int16_t& code, bool remove_slacks);
  Simplex_Optimum optimum_;
  std::unique_ptr<Workspace> work_;
  int rows_ = 0, cols_ = 0, equations_ = 0;  // of the programme optimum_ belongs to
};

}  // namespace meltora
