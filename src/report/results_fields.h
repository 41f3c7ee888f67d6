#pragma once
// The machine-readable results described once for both of their formats: the scalar values of
// an optimal bed in named groups, and the names of families and heat balance rows.
#include <string>
#include <vector>

#include "report/bed_values.h"

namespace meltora {

struct Results_Field {
  const char* key;
  double value;
};

struct Results_Group {
  const char* key;
  std::vector<Results_Field> fields;
};

// "bed", "returns_value", "blast", "iron", "slag", "top_gas", and "valuation" when the blast and
// gas are valued.
std::vector<Results_Group> Scalar_Groups(const Bed_Values& v);

// "scrap", "pig_iron", "other".
const char* Family_Key(int category);

// Row k (0 to 4) of the heat balance's inputs or outputs, and the unit of its mass ("kg" or
// "Nm3"; empty when the row has no mass).
const char* Heat_Row_Key(bool input, int k);
const char* Heat_Mass_Unit(bool input, int k);

// x, with a negative zero made plain 0.
inline double Plain_Zero(double x) {
  return x == 0.0 ? 0.0 : x;
}

// The name of a material, element or gas as the results give it: UTF-8, blanks trimmed.
std::string Export_Name(const std::string& ansi);

}  // namespace meltora
