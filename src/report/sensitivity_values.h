#pragma once
// The sensitivity of an optimal bed as the results give it: names and labels in words, the
// numbers at full precision. Names are Windows-1252; an open end of a range is an infinity.
#include <array>
#include <string>
#include <vector>

#include "report/report_inputs.h"

namespace meltora {

struct Sensitivity_Values {
  struct Range {
    std::string name;
    double price = 0.0, low = 0.0, high = 0.0;
  };
  struct Entry {
    std::string name;
    double price = 0.0, break_even = 0.0;
    bool excluded = false;
  };
  struct Marginal {
    std::string label;  // the value as the user set it
    std::string unit;   // the user unit of the cost, per unit
    double per_unit = 0.0;
  };
  struct Column {
    std::string name;  // a coke, or the blast
    double more = 0.0, less = 0.0;
  };
  std::vector<Range> used;
  std::vector<Entry> unused;
  std::vector<Marginal> marginal;  // targets, limits and heat losses
  std::vector<Column> columns;     // the cokes, then the blast
};

// The sensitivity of the input in the template's units (currency, iron, material); false when
// it was not computed.
bool Sensitivity_Values_Of(const Bed_Report_Input& in, const std::array<std::string, 3>& units,
                           Sensitivity_Values& out);

}  // namespace meltora
