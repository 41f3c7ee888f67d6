/*
 * Prints the materials of the loaded bases, either as an aligned table or as semicolon-separated
 * values. Bases_Command selects entries of kBases from the argument, writes the CSV header once
 * and passes each loaded base to Print_Table. That function first works out the column positions
 * and class labels for the whole base, then writes one row per material. Names stay in their
 * single-byte encoding while they are padded and become UTF-8 only on output, so that widths count
 * characters.
 */
#include <array>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "cli/cli_commands.h"
#include "foundation/vectors.h"
#include "materials/categories.h"
#include "materials/mat_base.h"
#include "platform/encoding.h"
#include "shell/main_win.h"
#include "text/name_list.h"
#include "text/numbers.h"
#include "text/string_edit.h"

namespace meltora {
namespace {

struct Base_Shown {
  Base_Kind kind;
  const char* word;   // as typed on the command line
  const char* title;  // as the study writes it
};

constexpr std::array<Base_Shown, 3> kBases = {{{Base_Kind::Scrap, "ferrailles", "FERRAILLES"},
                                               {Base_Kind::Pig, "fontes", "FONTES"},
                                               {Base_Kind::Addition, "additions", "ADDITIONS"}}};

// The main analysis: these columns, where a base has them.
constexpr std::array<const char*, 9> kColumns = {"Fe", "C",  "Si", "Mn",    "P",
                                                 "S",  "Ca", "Mg", "Gangue"};
constexpr std::size_t kNameWidth = 26;
constexpr std::size_t kClassWidth = 22;
constexpr int kValueWidth = 7;

// Per shown column, its position in the base's columns; 0 when the base lacks it.
std::vector<int> Column_Positions(const Name_List& columns) {
  std::vector<int> positions;
  for (const char* wanted : kColumns) {
    int found = 0;
    // Positions count from 1, which leaves 0 free to mark a missing column; the loop stops at the
    // first match.
    for (int k = 1; k <= columns.GetCount() && found == 0; ++k) {
      if (Same_Text(Trimmed(columns.Get(k)), wanted, true)) found = k;
    }
    positions.push_back(found);
  }
  return positions;
}

// The class label of each material, as a run classes it.
std::vector<std::string> Class_Labels(const Mat_Base& base, Base_Kind kind, Main_Win& win) {
  const int n = base.Count();
  std::vector<std::string> labels(static_cast<std::size_t>(n));
  // Without bound thermochemical data there are no class names to look up. The labels stay empty
  // but there is still one per material, as Print_Table indexes them by row.
  if (!win.Bases().Thermo().Bound()) return labels;
  const Name_List& classes = win.Bases().Thermo().Class_Names();
  // Only the count of this base's own kind is non-zero: for a pig base of 12 materials the three
  // counts are 0, 12 and 0.
  const auto rank =
      Mk_Rg_Cm(base.Names(), kind == Base_Kind::Scrap ? n : 0, kind == Base_Kind::Pig ? n : 0,
               kind == Base_Kind::Addition ? n : 0, classes);
  for (int j = 1; j <= n && j <= rank->GetCount(); ++j) {
    labels[static_cast<std::size_t>(j - 1)] = Trimmed(classes.Get(rank->Get(j)));
  }
  return labels;
}

// Text already at or over the width comes back whole, so a long name pushes its row to the right
// instead of being cut.
std::string Padded(std::string ansi, std::size_t width) {
  if (ansi.size() < width) ansi.append(width - ansi.size(), ' ');
  return ansi;
}

// Quotes a field only if it holds a semicolon, a quote or a newline, and doubles the quotes
// inside: 5" bar becomes "5"" bar".
std::string Csv_Field(const std::string& utf8) {
  if (utf8.find_first_of(";\"\n") == std::string::npos) return utf8;
  std::string quoted = "\"";
  for (const char c : utf8) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

// For CSV the number is asked for with width 0, trimmed, and given a decimal comma; the semicolon
// separator keeps that comma from splitting the field.
std::string Value_Text(double value, bool csv) {
  std::string text;
  Real_To_Str(text, value, csv ? 0 : kValueWidth, 2, false);
  if (csv) {
    Trim(text);
    for (char& c : text) c = c == '.' ? ',' : c;
  }
  return text;
}

void Print_Table(const Base_Shown& shown, const Mat_Base& base, Main_Win& win, bool csv) {
  const std::vector<int> positions = Column_Positions(base.Columns());
  const std::vector<std::string> classes = Class_Labels(base, shown.kind, win);
  if (!csv) {
    // "Matière" takes 8 bytes in UTF-8 but 7 once through Ansi, so converting before Padded gives
    // the 19 spaces that align it at 26.
    std::cout << shown.title << " : " << base.Count() << " matières\n"
              << Utf8(Padded(Ansi("Matière"), kNameWidth) + Padded("Classe", kClassWidth));
    // Right-aligns each heading over its values: "Fe" gets 5 spaces. The subtraction is unsigned,
    // so a heading must not be longer than kValueWidth.
    for (const char* column : kColumns)
      std::cout << std::string(kValueWidth - std::string(column).size(), ' ') << column;
    std::cout << '\n';
  }
  for (int j = 1; j <= base.Count(); ++j) {
    const std::string name = Trimmed(base.Names().Get(j));
    const std::string& label = classes[static_cast<std::size_t>(j - 1)];
    const Vect_Reel& values = base.Values(j);
    if (csv) {
      std::cout << shown.title << ';' << Csv_Field(Utf8(name)) << ';' << Csv_Field(Utf8(label));
    } else {
      std::cout << Utf8(Padded(name, kNameWidth) + Padded(label, kClassWidth));
    }
    for (const int k : positions) {
      // A column the base has may still lie past the end of this material's values; both cases
      // show as missing, an empty CSV field or a dash.
      const bool has = k > 0 && k <= values.GetCount();
      if (csv) {
        std::cout << ';' << (has ? Value_Text(values.Get(k), true) : "");
      } else {
        std::cout << (has ? Value_Text(values.Get(k), false)
                          : std::string(kValueWidth - 1, ' ') + "-");
      }
    }
    std::cout << '\n';
  }
  if (!csv) std::cout << '\n';
}

}  // namespace

int Bases_Command(Main_Win& win, const Cli_Options& options) {
  std::vector<const Base_Shown*> chosen;
  for (const Base_Shown& b : kBases) {
    if (options.arguments.empty() || Same_Text(options.arguments.front(), b.word, true)) {
      chosen.push_back(&b);
    }
  }
  if (chosen.empty()) {
    std::cerr << "meltora-cli : base inconnue " << options.arguments.front()
              << " (ferrailles, fontes ou additions)\n";
    return kExitUsage;
  }
  if (options.csv) {
    std::cout << "Base;Matière;Classe";
    for (const char* column : kColumns) std::cout << ';' << column;
    std::cout << '\n';
  }
  int status = kExitOk;
  // A base that is not loaded makes the final status a failure, but the other chosen bases are
  // still printed.
  for (const Base_Shown* b : chosen) {
    const Mat_Base* base = win.Bases().Base(b->kind);
    if (base == nullptr) {
      std::cerr << "meltora-cli : la base " << b->title << " n'est pas chargée\n";
      status = kExitFailure;
      continue;
    }
    Print_Table(*b, *base, win, options.csv);
  }
  return status;
}

}  // namespace meltora
