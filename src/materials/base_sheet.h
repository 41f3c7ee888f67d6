#pragma once
// One sheet of the material workbook: row 1 names the columns (a label over the names, then
// the analysis columns, and optionally a price column headed "Prix ..." kept for information),
// one row per material follows, and after the first empty row, notes in the first column.
#include <optional>
#include <string>
#include <vector>

#include "text/csv_rows.h"

namespace meltora {

inline constexpr int kMaxMaterialName = 29;  // the characters of a name that a study keeps

struct Sheet_Material {
  std::string name;             // Windows-1252, trimmed
  std::vector<double> values;   // one per analysis column, percent of mass
  std::optional<double> price;  // EUR/t, information only
};

struct Base_Sheet {
  std::vector<std::string> columns;  // analysis column names, Windows-1252
  std::vector<Sheet_Material> materials;
  std::vector<std::string> notes;  // Windows-1252
};

// Where a sheet is wrong: row and column numbered from 1 as the spreadsheet shows them
// (column 0: the row as a whole), and what is wrong (Windows-1252).
struct Sheet_Error {
  int row = 0;
  int column = 0;
  std::string text;
};

// The table of a sheet from its CSV rows (UTF-8 cells); nullopt with the first fault found.
std::optional<Base_Sheet> Read_Base_Sheet(const std::vector<Csv_Row>& rows, Sheet_Error& error);

// "A", "B", ... "Z", "AA", ...: a column as the spreadsheet names it.
std::string Column_Letters(int column);

}  // namespace meltora
