/*
 * Splits the text in one pass, growing a field, then a row, then the result. Inside quotes,
 * separators and line ends are plain data.
 */
#include "text/csv_rows.h"

namespace meltora {

std::vector<Csv_Row> Csv_Rows(std::string_view text, char separator) {
  std::vector<Csv_Row> rows;
  Csv_Row row;
  std::string field;
  bool quoted = false;
  bool row_open = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c != '"') {
        field += c;
      } else if (i + 1 < text.size() && text[i + 1] == '"') {
        // The second quote is skipped, so "a""b" gives a"b.
        field += '"';
        ++i;
      } else {
        quoted = false;
      }
      continue;
    }
    if (c == '"') {
      quoted = true;
      // Even an empty quoted field opens a row, so it is kept at the end of the text.
      row_open = true;
    } else if (c == separator) {
      row.push_back(std::move(field));
      field.clear();
      row_open = true;
    } else if (c == '\n' || (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
      if (c == '\r') ++i;
      row.push_back(std::move(field));
      field.clear();
      rows.push_back(std::move(row));
      row.clear();
      row_open = false;
    } else {
      field += c;
      row_open = true;
    }
  }
  // This keeps a last row without a line end; a text ending in LF gets no extra row.
  if (row_open) {
    row.push_back(std::move(field));
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace meltora
