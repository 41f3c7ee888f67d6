/*
 * Translates the programme's short row and column names into French descriptions. Rows are
 * recognised by their name, first whole and then by prefix; columns by their place, the last four
 * being fixed. The tables hold UTF-8 and pass through Ansi, so that they join names that are
 * already in Windows-1252.
 */
#include "engine/lp_labels.h"

#include <string_view>

#include "platform/encoding.h"

namespace meltora {
namespace {

struct Label {
  std::string_view name;
  const char* utf8;
};

constexpr Label kRows[] = {
    {"metal", "Bilan de masse : une tonne de fonte liquide"},
    {"chaleur", "Bilan thermique du cubilot"},
    {"bilan_pertes", "Pertes thermiques aux parois de l'étude"},
    {"oxygene", "Bilan de l'oxygène"},
    {"carbone", "Carbone de la fonte : teneur visée"},
    {"combustion", "Indice de combustion CO2/(CO+CO2) du gaz de gueulard"},
    {"silicium", "Silicium de la fonte : teneur visée"},
    {"basicite", "Indice de basicité du laitier"},
    {"laitier", "Quantité minimale de laitier"},
    {"ferrailles_maxi", "Taux maxi de ferrailles"},
    {"ferrailles_mini", "Taux mini de ferrailles"},
    {"Mn_equivalent", "Manganèse équivalent maxi de la fonte"},
    {"Sn_equivalent", "Etain équivalent maxi de la fonte"},
    {"oligoelements", "Somme des oligo-éléments maxi de la fonte"},
};

// The rest of the row name is appended to the text: "mini_Calcaire" gives "Quantité minimale de
// Calcaire".
constexpr Label kPrefixes[] = {
    {"contrainte_", "Contrainte sur la fonte n° "},
    {"mini_", "Quantité minimale de "},
    {"maxi_", "Quantité maximale de "},
    {"fixe_", "Quantité fixée de "},
};

constexpr const char* kLastColumns[] = {"Vent soufflé", "CO du gaz de gueulard",
                                        "CO2 du gaz de gueulard", "Pertes thermiques aux parois"};

}  // namespace

std::string Row_Label(const std::string& row_name) {
  for (const Label& row : kRows) {
    if (row_name == row.name) return Ansi(row.utf8);
  }
  for (const Label& prefix : kPrefixes) {
    if (row_name.starts_with(prefix.name)) {
      return Ansi(prefix.utf8) + row_name.substr(prefix.name.size());
    }
  }
  // An unknown row keeps its name as its label.
  return row_name;
}

std::vector<std::string> Column_Labels(const std::vector<std::string>& column_names) {
  std::vector<std::string> labels = column_names;
  // With 10 columns, 6 are materials and indices 6 to 9 take the fixed labels 0 to 3. A list
  // shorter than four is treated as materials only.
  const std::size_t materials = labels.size() >= 4 ? labels.size() - 4 : labels.size();
  for (std::size_t k = materials; k < labels.size(); ++k) {
    labels[k] = Ansi(kLastColumns[k - materials]);
  }
  for (std::size_t k = 0; k < materials; ++k) labels[k] += " (t/tfl)";
  return labels;
}

}  // namespace meltora
