/*
 * Shared steps for reading a keyword-driven text. Read_Source prepares the lines, Find_Registry
 * drops what precedes the registry line, and the other readers work from the current line, which
 * Require_Key moves to its match. Failures carry their own unit and message and end the program
 * through Fail.
 */
#include "thermo/thermo_reading.h"

#include "foundation/vectors.h"
#include "models/ajuste_poly.h"
#include "models/block_table.h"
#include "models/tab_poly.h"
#include "text/block_readers.h"
#include "text/line_list.h"
#include "text/messages.h"
#include "text/numbers.h"
#include "text/string_edit.h"

namespace meltora {

void Fail(const Read_Failure& failure) {
  Fatal_Error(failure.unit, failure.message);
}

std::unique_ptr<Line_List> Read_Source(Obj_Factory& factory, const std::string& path,
                                       const Read_Failure& missing) {
  bool not_found = true;
  auto lines = Read_Lines(path, 1, 0, not_found, &factory);
  if (not_found) Fail(missing);
  // Goes from last to first because a deletion shifts only the lines after it, and those have been
  // visited already.
  for (std::int32_t i = lines->GetCount(); i >= 1; --i) {
    if (Trimmed(lines->Line_Text(i)).empty()) {
      lines->GoTo(i);
      lines->DeleteCurrent();
    }
  }
  lines->First();
  return lines;
}

bool Find_Registry(Line_List& lines, std::initializer_list<std::string_view> keys) {
  auto holds_all = [&keys](const std::string& line) {
    for (std::string_view key : keys) {
      // A key at the very start gives 0, so only a negative result means absent. Keys match
      // anywhere in the line, not just as whole words.
      if (Str_Pos(line, key, true) < 0) return false;
    }
    return true;
  };
  lines.First();
  // The deletion comes before the test, so the first line is never taken as the registry, even if
  // it holds every key.
  do {
    lines.DeleteCurrent();
  } while (lines.GetCount() > 0 && !holds_all(lines.Current_Text()));
  return lines.GetCount() > 0;
}

std::string Require_Key(Line_List& lines, std::string_view key, const Read_Failure& missing,
                        bool from_first) {
  if (Find_Key(lines, key, true, !from_first) < 0) Fail(missing);
  return lines.Current_Text();
}

std::unique_ptr<Vect_Reel> Keyword_Vector(Line_List& lines, std::string_view key, int count,
                                          const Read_Failure& missing, bool from_first) {
  const std::string line = Require_Key(lines, key, missing, from_first);
  bool all_numbers = false;
  // The negative count selects words from the end of the line, which passes over the keyword.
  return Line_Vector(kWordDelims, line, -count, all_numbers);
}

std::unique_ptr<Liste_Pts> Consume_Table(Line_List& lines, int block_words, int row_values) {
  int count = 0;
  const std::int32_t first = Block_Find(kWordDelims, lines, block_words, count);
  return Block_Table(lines, first, count, kWordDelims, -row_values, true);
}

std::unique_ptr<Tab_Poly> Fit_Set(Obj_Factory& factory, const Liste_Pts& table, int count,
                                  int degree, const Read_Failure& failed) {
  auto set = std::make_unique<Tab_Poly>(&factory);
  set->OwnsContents = true;
  set->SetCount(count);
  for (int i = 1; i <= count; ++i) {
    bool ok = false;
    // Column 1 is x, so polynomial i is fitted to column i + 1: the first to column 2.
    auto fitted = Ajuste_Poly(table, 1, i + 1, degree, ok);
    if (!ok) Fail(failed);
    // The set takes ownership, as OwnsContents was turned on above.
    set->Set(i, fitted.release());
  }
  return set;
}

}  // namespace meltora
