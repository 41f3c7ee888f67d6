#pragma once
// Small text and number helpers of the results writers.
#include <string>
#include <string_view>

namespace meltora {

class Mat_Reel;
class Vect_Reel;

// text trimmed and fitted to width characters: cut when longer, else padded by mode (0 left,
// 1 centred, 2 right, m >= 3: m blanks, then the text left in the rest).
std::string Fit(std::string text, int width, int mode);
// x in fixed notation with `decimals` digits, right-aligned in width characters (longer when
// it needs more).
std::string Num(double x, int width, int decimals);

// A column unit: "(" + a + "/" + b + ")".
std::string Per(std::string_view a, std::string_view b);

// a / b, or 0 where b is 0: the shares and ratios of the reports stay readable numbers when
// their total is nothing.
double Quotient(double a, double b);

// Inserts piece just after the first occurrence of mark in text, or at its start without one.
void Insert_After(std::string& text, std::string_view mark, std::string_view piece);
// Inserts piece just before the first occurrence of mark in text, or at its start without one.
void Insert_Before(std::string& text, std::string_view mark, std::string_view piece);

// Element i of v, or 0 outside 1..Count.
double Entry(const Vect_Reel& v, int i);
// Element (i, j) of m, or 0 outside its rows and columns.
double Entry(const Mat_Reel& m, int i, int j);

}  // namespace meltora
