#pragma once
// Least-squares fitting of a power polynomial to two columns of a point table, and the
// relative error of a function on such a table.
#include <memory>

#include "models/liste_pts.h"
#include "models/polynomials.h"

namespace meltora {

// The polynomial of the given degree that fits y = row[y_column] against x = row[x_column]
// (columns 1-based) over every row, by the normal equations. ok is false when they cannot be
// solved, when degree is negative or too large, or when a row lacks one of the columns; a
// polynomial (of degree + 1 coefficients, zeros when nothing was solved) is returned even then.
std::unique_ptr<Poly_Puiss> Ajuste_Poly(const Liste_Pts& table, int x_column, int y_column,
                                        int degree, bool& ok);

// sqrt(Σ d² / Σ y²) with d = y − f(x) over the rows, or sqrt(Σ d²) when Σ y² ≤ 1e-50; 0 for an
// empty table, +infinity when a row lacks one of the columns.
double Ecart_Ajust(const Liste_Pts& table, int x_column, int y_column, const Fonc_Reel& f);

}  // namespace meltora
