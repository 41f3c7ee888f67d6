/*
 * Turns a linear programme into LP text and writes it through an atomic file write. LP_Text first
 * settles the names of columns and rows, because the objective, the constraints and the bounds
 * must all spell a column the same way. It then emits the comments, the objective, one constraint
 * per row and the bounds. Vector and matrix indices start at 1, those of the std::vector names at
 * 0, hence the j - 1 and i - 1.
 */
#include "engine/lp_file.h"

#include <cstdio>
#include <set>

#include "platform/atomic_file.h"
#include "platform/encoding.h"
#include "platform/paths.h"

namespace meltora {
namespace {

// Blanks, the colon, brackets and the signs + - * ^ < > = are refused, since inside a name they
// would read as syntax.
bool Allowed(char c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
  return std::string_view("!\"#$%&()/,.;?@_`'{}|~").find(c) != std::string_view::npos;
}

// The letter without its accent, for the Windows-1252 letters that have one; empty otherwise.
std::string_view Unaccented(unsigned char c) {
  // kFrom and kTo run in parallel: the letter at a position of one is replaced by the letter at
  // that position of the other, so both must keep the same length and order. Letters that become
  // two are handled by the switch.
  static constexpr std::string_view kFrom =
      "\xC0\xC1\xC2\xC3\xC4\xC5\xC7\xC8\xC9\xCA\xCB\xCC\xCD\xCE\xCF\xD1\xD2\xD3\xD4\xD5"
      "\xD6\xD8\xD9\xDA\xDB\xDC\xDD\xE0\xE1\xE2\xE3\xE4\xE5\xE7\xE8\xE9\xEA\xEB\xEC\xED"
      "\xEE\xEF\xF1\xF2\xF3\xF4\xF5\xF6\xF8\xF9\xFA\xFB\xFC\xFD\xFF\x8A\x8E\x9A\x9E\x9F";
  static constexpr std::string_view kTo =
      "AAAAAACEEEEIIIINOOOOOOUUUUYaaaaaaceeeeiiiinoooooouuuuyySZszY";
  switch (c) {
    case 0xC6:
      return "AE";
    case 0xE6:
      return "ae";
    case 0x8C:
      return "OE";
    case 0x9C:
      return "oe";
    case 0xDF:
      return "ss";
    default:
      break;
  }
  const std::size_t at = kFrom.find(static_cast<char>(c));
  return at == std::string_view::npos ? std::string_view() : kTo.substr(at, 1);
}

// A symbolic name the format accepts: allowed characters only, not starting with a digit, a
// period or the letter e (which reads as an exponent), unique among `taken`.
std::string Valid_Name(const std::string& wanted, const std::string& fallback,
                       std::set<std::string>& taken) {
  std::string name;
  for (char c : wanted) {
    const std::string_view plain = Unaccented(static_cast<unsigned char>(c));
    if (!plain.empty()) {
      name += plain;
    } else {
      name += Allowed(c) ? c : '_';
    }
  }
  while (name.size() > 1 && name.back() == '_') name.pop_back();
  // A name made only of refused characters has shrunk to "_" by now and would tell nothing, so the
  // fallback replaces it.
  if (name.empty() || name == "_") name = fallback;
  const char first = name[0];
  if ((first >= '0' && first <= '9') || first == '.' || first == 'e' || first == 'E') {
    name = "_" + name;
  }
  // The cut comes before the numbering, so that two long names with the same first 200 characters
  // still get different endings.
  if (name.size() > 200) name.resize(200);
  std::string unique = name;
  // A second "Coke" becomes "Coke_2", a third "Coke_3"; the loop also steps over a suffixed name
  // that is already taken.
  for (int k = 2; taken.count(unique) != 0; ++k) unique = name + "_" + std::to_string(k);
  taken.insert(unique);
  return unique;
}

std::string Number(double v) {
  if (v == 0.0) v = 0.0;  // no "-0"
  char buffer[40];
  // 17 significant digits let a reader recover exactly the same double.
  std::snprintf(buffer, sizeof buffer, "%.17g", v);
  return buffer;
}

// " + 2 x - 3 y", skipping zeros; "0 first" when every coefficient is zero.
std::string Linear_Form(const std::vector<double>& coefs, const std::vector<std::string>& names) {
  std::string text;
  for (std::size_t j = 0; j < coefs.size(); ++j) {
    const double v = coefs[j];
    if (v == 0.0) continue;
    text += v < 0 ? " - " : " + ";
    // The sign is already written as the operator, so only the magnitude follows: 2, 0, -3 gives "
    // + 2 x1 - 3 x3".
    text += Number(v < 0 ? -v : v) + " " + names[j];
  }
  if (text.empty() && !names.empty()) text = " 0 " + names[0];
  return text;
}

}  // namespace

std::string LP_Text(const Mat_Reel& A, const Vect_Reel& b, const Vect_Reel& c, int n_eq,
                    const LP_Names& names) {
  const int rows = A.GetRows();
  const int cols = A.GetCols();
  std::set<std::string> taken;
  std::vector<std::string> col_names, row_names;
  // Columns and rows share one set of taken names. Columns are named first, so a row with the same
  // name as a column is the one that gets the suffix.
  for (int j = 1; j <= cols; ++j) {
    const std::string wanted =
        j <= static_cast<int>(names.columns.size()) ? names.columns[j - 1] : "";
    col_names.push_back(Valid_Name(wanted, "x" + std::to_string(j), taken));
  }
  for (int i = 1; i <= rows; ++i) {
    const std::string wanted = i <= static_cast<int>(names.rows.size()) ? names.rows[i - 1] : "";
    row_names.push_back(Valid_Name(wanted, "r" + std::to_string(i), taken));
  }
  std::vector<double> costs(static_cast<std::size_t>(cols), 0.0);
  for (int j = 1; j <= cols && j <= c.GetCount(); ++j) costs[j - 1] = c.Get(j);

  std::string text = "\\ Lit de fusion : coût minimal (EUR/tfl)\n\\ Constante de l'objectif : " +
                     Number(names.objective_constant) +
                     " (optimum + constante = coût total du lit)\n";
  for (int j = 1; j <= cols && j <= static_cast<int>(names.column_labels.size()); ++j) {
    text += "\\   " + col_names[j - 1] + " : " + Utf8(names.column_labels[j - 1]) + "\n";
  }
  text += "Minimize\n obj:" + Linear_Form(costs, col_names) + "\nSubject To\n";
  for (int i = 1; i <= rows; ++i) {
    if (i <= static_cast<int>(names.row_labels.size())) {
      text += "\\ " + Utf8(names.row_labels[i - 1]) + "\n";
    }
    std::vector<double> row(static_cast<std::size_t>(cols));
    for (int j = 1; j <= cols; ++j) row[j - 1] = A.Get(i, j);
    // The row's position alone decides between = and <=, so the equations must be the first n_eq
    // rows of A. A right-hand side missing from b is written as 0.
    text += " " + row_names[i - 1] + ":" + Linear_Form(row, col_names) +
            (i <= n_eq ? " = " : " <= ") + Number(i <= b.GetCount() ? b.Get(i) : 0.0) + "\n";
  }
  // Every column is declared, also one that no row uses.
  text += "Bounds\n";
  for (const auto& name : col_names) text += " " + name + " >= 0\n";
  text += "End\n";
  return text;
}

bool Write_LP_File(const std::string& path, const Mat_Reel& A, const Vect_Reel& b,
                   const Vect_Reel& c, int n_eq, const LP_Names& names) {
  return Write_File_Atomically(Native_Path(path), LP_Text(A, b, c, n_eq, names));
}

}  // namespace meltora
