#pragma once
// The results in machine-readable form, every number at full precision: JSON (the schema is
// docs/results.schema.json) and CSV for spreadsheets (";" between fields, a decimal point, one
// table after another separated by an empty line). Both are UTF-8 text.
#include <string>

namespace meltora {

struct Bed_Values;
struct Pivot_Table;

// study is the study's path as the user gave it, UTF-8.
std::string Bed_Json(const Bed_Values& v, const std::string& study);
std::string Pivot_Json(const Pivot_Table& t, const std::string& study);
std::string Bed_Csv(const Bed_Values& v, const std::string& study);
std::string Pivot_Csv(const Pivot_Table& t, const std::string& study);

// The version of both formats.
inline constexpr int kResultsFormatVersion = 1;

}  // namespace meltora
