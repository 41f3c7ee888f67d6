#include "models/block_table.h"

#include <cstdlib>

#include "foundation/vectors.h"
#include "models/liste_pts.h"
#include "text/line_list.h"
#include "text/numbers.h"
#include "text/words.h"

namespace meltora {

std::unique_ptr<Liste_Pts> Block_Table(Line_List& list, std::int32_t first, std::int32_t count,
                                       std::string_view delims, int k, bool consume) {
  auto table = std::make_unique<Liste_Pts>();
  if (first < 1 || first > list.GetCount()) return table;
  list.GoTo(first);
  std::int32_t lines = list.GetCount() - first + 1;
  if (count >= 0 && count < lines) lines = count;
  for (std::int32_t t = 0; t < lines; ++t) {
    const std::string& line = list.Current_Text();
    if (Word_Count(line, delims) >= std::abs(k)) {
      bool ok = false;
      auto row = Line_Vector(delims, line, k, ok);
      if (ok && row->GetCount() > 0) table->Insert(row.release());
    }
    // Deleting must itself make the next line current, so only the other branch advances; line is
    // not used after this point.
    if (consume) {
      list.DeleteCurrent();
    } else {
      list.Advance();
    }
  }
  // Rows were placed before one another: reversing restores the order of the lines.
  table->Reverse();
  table->RefreshRows();
  table->First();
  return table;
}

}  // namespace meltora
