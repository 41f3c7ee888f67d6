#pragma once
// Small thermochemical text files: 7 elements (Fe C Si Mn O H X_?), 5 gases (CO CO2 O2 N2
// H2O) and 5 material classes. Lines are written in UTF-8 here and stored in Windows-1252
// with CR LF ends.
#include <algorithm>
#include <array>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/encoding.h"
#include "support/temp_dir.h"

namespace meltora::testing {

using Lines = std::vector<std::string>;

inline constexpr int kFixtureElements = 7;
inline constexpr int kFixtureGases = 5;
inline constexpr int kFixtureClasses = 5;

// Enthalpy of element e in table k at temperature x: an exact quadratic.
inline double Element_H(int k, int e, double x) {
  return 100.0 * k + 10.0 * e + e * x + 0.001 * e * x * x;
}
// Enthalpy of gas g at temperature x.
inline double Gas_H(int g, double x) {
  return 50.0 * g + 2.0 * g * x + 0.0001 * g * x * x;
}

// A number as the export writes it: a comma for the decimal point.
inline std::string Comma(double v) {
  std::ostringstream s;
  s.precision(17);
  s << v;
  std::string text = s.str();
  std::replace(text.begin(), text.end(), '.', ',');
  return text;
}

// `count` rows "x h_1 … h_values" at x = first, first + step, …
template <class H>
Lines Table_Rows(int count, int values, double first, double step, H h) {
  Lines rows;
  for (int i = 0; i < count; ++i) {
    const double x = first + step * i;
    std::string row = Comma(x);
    for (int v = 1; v <= values; ++v) row += " " + Comma(h(v, x));
    rows.push_back(row);
  }
  return rows;
}

struct Table_Sizes {
  std::array<int, 4> rows{8, 5, 5, 5};
  double step = 10.0;
};

inline void Append(Lines& to, const Lines& from) {
  to.insert(to.end(), from.begin(), from.end());
}

inline Lines Thermo_Lines(const Table_Sizes& sizes = {}) {
  Lines t = {
      "Données thermochimiques de test",
      "Fe C Si Mn O H X_?",
      "Masse molaire corps pur 55,847 12,011 28,086 54,938 15,999 1,008 60",
      "M corps pur/oxyde 0,6994 0,4288 0,4674 0,7745 1 0,1119 0,5",
      "Enthalpie reduction 1234 0 2345 3456 0 4567 100",
      "Chaleur de dilution 0 -1 -2,5 -3 -4 -5 -6",
      "C 1er ordre 11 12",
      "Si 1er ordre 21 22",
      "C 2eme ordre 31 32",
      "Si 2eme ordre 41 42",
      "ENTHALPIE DES ELEMENTS SUIVANT TEMPERATURE",
      "Solides",
      "T Fe C Si Mn O H X_?",
  };
  const std::array<const char*, 4> separators = {"", "Liquides", "Oxydes", "Laitier"};
  for (int k = 1; k <= 4; ++k) {
    if (k > 1) t.push_back(separators[static_cast<std::size_t>(k - 1)]);
    Append(t, Table_Rows(sizes.rows[static_cast<std::size_t>(k - 1)], kFixtureElements, 0.0,
                         sizes.step, [k](int e, double x) { return Element_H(k, e, x); }));
  }
  Append(t, {
                "Gaz combinés",
                "GAZ COMBINE 1 ___ CO ___ ___ ___ H2O XX",
                "GAZ COMBINE 2 CO2 CO2 ___ ___ ___ ___ CO2",
                "Gaz 1 0,5 0,7 0 0 0 1 0,4",
                "ETAT DES ELEMENTS",
                // Labels stand in the first 25 characters; the last one runs past them.
                "Ferrailles               0 0 0,1 0,1 1 0 0,5",
                "Fontes                   0 0 0 0 1 0 0,25",
                "Coke                     0 0 0 0 1 0 0,75",
                "Fe-Si                    0 0 0,2 0 1 0 0,5",
                "Fondants et laitiers de cubilot 0 0 0 0 1 0 1",
            });
  // Block b (1..4), class k: value 1000 b + 10 k + e for element e.
  const std::array<const char*, 4> blocks = {"CHALEUR DE DISSOCIATION", "RENDEMENTS  FONTE",
                                             "RENDEMENTS  LAITIER", "RENDEMENTS GAZ"};
  for (int b = 1; b <= 4; ++b) {
    t.push_back(blocks[static_cast<std::size_t>(b - 1)]);
    for (int k = 1; k <= kFixtureClasses; ++k) {
      std::string line = "Classe " + std::to_string(k);
      for (int e = 1; e <= kFixtureElements; ++e)
        line += " " + std::to_string(1000 * b + 10 * k + e);
      t.push_back(line);
    }
  }
  return t;
}

inline Lines Gas_Lines(int rows = 6, double step = 100.0, double first = 0.0) {
  Lines g = {
      "Données gaz de test",
      "GAZ CO CO2 O2 N2 H2O",
      "Masse molaire 28,01 44,01 32 28,013 18,015",
      "Teneur en corps pur 0,4288 0,2729 1 0 0,1119",
      "PCS 10110 0 0 0 0",
      "TEMPERATURE CO CO2 O2 N2 H2O",
  };
  Append(g, Table_Rows(rows, kFixtureGases, first, step, Gas_H));
  Append(g, {
                "Combustion",
                "COMBURIVORE 0,5714 0 0 0 0",
                "GAZ 1 FORME CO2 ___ ___ ___ ZZ",
                "GAZ 2 FORME ___ CO2 O2 ___ N2",
                "FRACTION MOLAIRE GAZ 1 1 0 0 0 0",
                "FRACTION MOLAIRE GAZ 2 0 0 0 0 0,5",
            });
  return g;
}

// The lines in Windows-1252, each ended by CR LF.
inline void Write_Lines(const std::string& path, const Lines& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += Ansi(line) + "\r\n";
  Write_Bytes(path, bytes);
}

// Position of the first line containing key.
inline std::size_t Line_With(const Lines& lines, std::string_view key) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].find(key) != std::string::npos) return i;
  }
  return lines.size();
}

// The lines without the first one that contains key.
inline Lines Without(Lines lines, std::string_view key) {
  const std::size_t i = Line_With(lines, key);
  if (i < lines.size()) lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i));
  return lines;
}

// The lines with the first one containing key replaced by `line`.
inline Lines Replaced(Lines lines, std::string_view key, const std::string& line) {
  const std::size_t i = Line_With(lines, key);
  if (i < lines.size()) lines[i] = line;
  return lines;
}

}  // namespace meltora::testing
