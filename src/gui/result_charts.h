#pragma once
// The charts of the results, built from the values that the reports print: the bed by
// material and family with each material's share of the cost, the heat balance's inputs
// against its outputs, where each element goes, and the pivot values against the prices.
#include <QChart>
#include <memory>

namespace meltora {
struct Bed_Values;
struct Pivot_Table;
}  // namespace meltora

namespace meltora::gui {

// Horizontal bars of kg per tonne of iron, one set per family (and the returns).
std::unique_ptr<QChart> Bed_Chart(const Bed_Values& v);
// Two stacked bars, inputs and outputs, in MJ per tonne of iron.
std::unique_ptr<QChart> Heat_Chart(const Bed_Values& v);
// Stacked horizontal bars per element (iron and oxygen apart): kg per tonne of iron to the
// iron, the slag, the dust and the gas.
std::unique_ptr<QChart> Element_Chart(const Bed_Values& v);
// Per metallic material, its price and its pivot value.
std::unique_ptr<QChart> Pivot_Chart(const Pivot_Table& t);

}  // namespace meltora::gui
