/*
 * Wraps the text, number and container primitives in forms the report writers can use inside
 * expressions, with defined results for zero divisors and out-of-range indexes.
 */
#include "report/report_text.h"

#include "foundation/matrices.h"
#include "foundation/vectors.h"
#include "text/numbers.h"
#include "text/string_edit.h"

namespace meltora {

std::string Fit(std::string text, int width, int mode) {
  // text is a by-value copy, so the caller's string stays as it was.
  Pad_Align(text, width, mode);
  return text;
}

std::string Num(double x, int width, int decimals) {
  std::string text;
  Real_To_Str(text, x, width, decimals, false);
  return text;
}

std::string Per(std::string_view a, std::string_view b) {
  return "(" + std::string(a) + "/" + std::string(b) + ")";
}

double Quotient(double a, double b) {
  // Only an exact zero is caught; a tiny divisor still gives a large quotient.
  return b != 0.0 ? a / b : 0.0;
}

void Insert_After(std::string& text, std::string_view mark, std::string_view piece) {
  const int pos = Str_Pos(text, mark, false);
  // For "a/b" and the mark "/", pos is 1 and the piece goes in at 2; without the mark it goes in
  // at 0.
  Str_Insert(text, piece, pos < 0 ? 0 : pos + static_cast<int>(mark.size()), 0);
}

void Insert_Before(std::string& text, std::string_view mark, std::string_view piece) {
  Str_Insert(text, piece, Str_Pos(text, mark, false), 0);
}

double Entry(const Vect_Reel& v, int i) {
  return v.Get_Or(i, 0.0);
}

double Entry(const Mat_Reel& m, int i, int j) {
  // The bounds are tested first, so Get is reached only with indexes inside the matrix.
  return i >= 1 && i <= m.GetRows() && j >= 1 && j <= m.GetCols() ? m.Get(i, j) : 0.0;
}

}  // namespace meltora
