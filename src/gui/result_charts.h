#pragma once
// The charts of the results, built from the values that the reports print: the bed by
// material and family with each material's share of the cost, the heat balance's inputs
// against its outputs, where each element goes, the pivot values against the prices, and the
// beds along a sweep.
#include <QChart>
#include <memory>

namespace meltora {
struct Bed_Values;
struct Pivot_Table;
struct Swept_Study;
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
// Along a sweep, the bed's cost (left axis) and each material's quantity in kg per tonne of
// iron (right axis), one line per run of points with a solution; a dashed line at each change
// of the bed.
std::unique_ptr<QChart> Sweep_Chart(const Swept_Study& s);

}  // namespace meltora::gui
