#pragma once
// The text of a sweep, as meltora-cli sweep prints it and the window shows it: a heading, one
// line per point with the costs and every material that some point uses, then where the bed
// changes.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "shell/sweep_request.h"

namespace meltora {

class Line_List;
struct Bed_Values;

// A sweep computed in the window: what was asked, its points and changes, and its text as the
// text view shows it (Windows-1252).
struct Swept_Study {
  Sweep_Request request;
  Sweep_Result result;
  std::shared_ptr<const Line_List> text;
};

// The values of the first point with a solution; null when none has one.
const Bed_Values* First_Values(const Sweep_Result& result);

// The materials that some point uses, as positions in the beds' rows, in the rows' order.
std::vector<std::size_t> Swept_Materials(const Sweep_Result& result);

// The unit of the swept value (UTF-8): for a price the currency per material unit of the
// results ("EUR/t"; empty when no point has a solution), "%" for a target.
std::string Sweep_Unit(Sweep_Kind kind, const Sweep_Result& result);

// Where a change is, as the table writes it: with the decimals that its tolerance needs.
std::string Change_Value(const Bed_Change& change);

// What is swept (UTF-8): "Prix de NOM" or "Teneur visée en C".
std::string Swept_Value_Name(const Sweep_Request& request);

// The whole text, UTF-8. study: the study as the user named it (UTF-8).
std::string Sweep_Report(const Sweep_Request& request, const Sweep_Result& result,
                         const std::string& study);

}  // namespace meltora
