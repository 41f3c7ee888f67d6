#pragma once
// The pivot values table at full precision, computed once from a pivot run: what the pivot
// report prints and the machine-readable results and the charts read. Names are Windows-1252.
#include <array>
#include <string>
#include <vector>

#include "report/report_inputs.h"

namespace meltora {

struct Pivot_Row {
  int category = 3;  // 1 scrap, 2 pig iron, 3 other material
  std::string name;
  double price = 0.0;  // per tonne of material
  // Per column (one per metallic material): the change of this material's quantity, kg per
  // tonne of iron.
  std::vector<double> changes;
};

struct Pivot_Table {
  // The template's unit words: currency, unit of iron, unit of material (set by the results run).
  std::array<std::string, 3> units;
  int reference = 1;            // the reference material, within the columns (1-based)
  double reference_cost = 0;    // material cost of the practical reference bed, per tonne of iron
  std::vector<Pivot_Row> rows;  // every material of the run
  // Per column: the material cost of the bed with that material's change, its difference to
  // the reference's column, the pivot value (per tonne of material) and its difference.
  std::vector<double> costs, cost_differences, values, value_differences;

  int columns = 0;  // one per metallic material
};

Pivot_Table Pivot_Table_Of(const Pivot_Report_Input& in);

}  // namespace meltora
