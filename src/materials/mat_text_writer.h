#pragma once
// The exported text file of a material base, written from its sheet: a title, the notes and
// the prices, then the header line and one fixed-column line per material (names padded to
// the name field, numbers right-aligned). Windows-1252, CR LF.
#include <string>

#include "materials/base_sheet.h"

namespace meltora {

std::string Mat_Text(const Base_Sheet& sheet, const std::string& title);

// The length of the longest line of the table (header and materials), which the reader of the
// file must be able to take whole.
std::size_t Mat_Table_Width(const Base_Sheet& sheet);

// An analysis value as the file writes it: 3 decimals, more when 3 would change it.
std::string Analysis_Text(double value);

}  // namespace meltora
