#pragma once
// Numbers read from text (a comma may stand for the decimal point) and written to it.
#include <memory>
#include <string>
#include <string_view>

namespace meltora {

class Vect_Reel;

// Reads all of text as a decimal number: optional sign, digits with an optional point (at
// least one digit on either side of it), optional exponent. False, and value 0, for anything
// else: an empty text, trailing characters, "inf", "nan", hexadecimal, a value out of range.
bool Parse_Real(std::string_view text, double& value);

// Trims s and replaces its first comma by a point, in s itself, then reads it with
// Parse_Real; 0 when it is not a number.
double Str_To_Real(std::string& s);

// Word k of line (k > 0), or word (count + k + 1) for k <= 0 (-1 the last), read as a number
// with a comma taken as the point. ok is false, and the result 0, when there is no such word
// or it is not a number.
double Line_Number(std::string_view delims, std::string_view line, int k, bool& ok);
// min(|k|, word count) numbers: the first words for k > 0, the last ones for k <= 0 (k = 0
// gives an empty vector). A word that is not a number gives 0 and makes ok false.
std::unique_ptr<Vect_Reel> Line_Vector(std::string_view delims, std::string_view line, int k,
                                       bool& ok);

// x in fixed notation, rounded to `decimals` digits (no point for 0), right-aligned in width
// characters and longer when it needs more; it replaces dest, or is appended when append.
void Real_To_Str(std::string& dest, double x, int width, int decimals, bool append);

// decimals = -1: value as a 16-bit integer right-aligned in width. Otherwise value as a real:
// fixed with no decimals when decimals >= width, fixed with `decimals` digits when
// 0 < decimals < width, and scientific when decimals <= 0: one digit, the point, width - 7
// digits (at least one), "E", the exponent's sign and at least two digits, right-aligned in
// width (a sign position is always kept, as a blank for a positive value).
std::string Num_To_Str(double value, int decimals, int width);

}  // namespace meltora
