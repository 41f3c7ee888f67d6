#pragma once
// A linear programme written in the CPLEX LP text format, so that any LP solver can check it:
// minimise c·x subject to A x = b on rows 1..nEq, A x <= b on the others, x >= 0.
#include <string>
#include <vector>

#include "foundation/matrices.h"

namespace meltora {

struct LP_Names {
  std::vector<std::string> columns;  // one per column of A (Windows-1252)
  std::vector<std::string> rows;     // one per row of A
  // For people: what each row and column is, written as comments (Windows-1252 here, UTF-8
  // in the file); missing ones are left out.
  std::vector<std::string> row_labels;
  std::vector<std::string> column_labels;
  // What the objective leaves out: the optimum plus this constant is the bed's total cost.
  double objective_constant = 0.0;
};

// The LP text. Names are made valid and unique: accented letters lose their accents, other
// characters the format refuses become "_"; missing names become x<j> and r<i>. A comment
// gives the objective's constant, the columns' labels and, above each row, its label.
std::string LP_Text(const Mat_Reel& A, const Vect_Reel& b, const Vect_Reel& c, int n_eq,
                    const LP_Names& names);

// Writes LP_Text to path (atomically). False when the file cannot be written.
bool Write_LP_File(const std::string& path, const Mat_Reel& A, const Vect_Reel& b,
                   const Vect_Reel& c, int n_eq, const LP_Names& names);

}  // namespace meltora
