#pragma once
// What a sweep of a study asks for, read from the words a user typed and checked before
// anything is computed.
#include <array>
#include <string>

#include "shell/study_sweep.h"

namespace meltora {

struct Sweep_Request {
  Sweep_Kind kind = Sweep_Kind::Price;
  std::string material;  // the swept price's material (Windows-1252); unused for a target
  Sweep_Range range;
};

// Why a range cannot be swept.
enum class Range_Fault { None, Not_A_Number, Step_Not_Positive, From_Above_To, Too_Many_Points };

// The bounds FROM, TO and STEP read as numbers ("." or "," as decimal point, blanks around
// them allowed) into range, then checked: STEP > 0, FROM <= TO, at most kMaxSweepPoints
// points. With Not_A_Number, `field` is the first bound that is not one (0, 1 or 2).
Range_Fault Read_Sweep_Range(const std::array<std::string, 3>& bounds, Sweep_Range& range,
                             int& field);

// Why bounds read into range cannot be swept, in French (Windows-1252); empty for None.
std::string Range_Fault_Text(Range_Fault fault, int field, const std::array<std::string, 3>& bounds,
                             const Sweep_Range& range);

// A number as a user would type it: the shortest form that reads back as the same value, to
// ten digits.
std::string Number_Text(double x);

// The number of points of a checked range (the last one within a millionth of a step of TO).
double Sweep_Points(const Sweep_Range& range);

// "C" or "Si" for a target sweep, as the command line and the tables name it.
const char* Target_Element(Sweep_Kind kind);

}  // namespace meltora
