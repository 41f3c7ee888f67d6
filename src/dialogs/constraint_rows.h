#pragma once
// The constraint lines of a study text as the iron quality dialog edits them: the first five
// "$_Zx" lines are its rows; on validation they are replaced by the rows kept.
#include <array>

#include "project/constraint_lines.h"

namespace meltora {

class Line_List;

inline constexpr int kConstraintRows = 5;

struct Constraint_Row {
  bool checked = false;
  Zx_Texts texts;
};
using Constraint_Rows = std::array<Constraint_Row, kConstraintRows>;

// Rows 1.. for the first five constraint lines of text, checked; the others unchecked, empty.
Constraint_Rows Read_Constraint_Rows(const Line_List& text);

// The shown constraint lines are removed and the checked rows that compose to a line are
// inserted, in row order, where the first of them stood. Constraint lines beyond the fifth
// stay after them. Without constraint lines the rows go three lines below the "$_ZI" line, and
// without that either at the end of section 1 (after its last non-blank line).
void Write_Constraint_Rows(Line_List& text, const Constraint_Rows& rows);

}  // namespace meltora
