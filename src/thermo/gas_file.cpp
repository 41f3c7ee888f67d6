/*
 * Reads a gas data file into the ten slots of Gas_Items. The registry line comes first, because
 * its number of names, m, is handed to the later reads of vectors and table. The reads share one
 * line list that keeps a current line, so their order matters. The formed gases are given by name
 * in the file and stored as numbers in the registry, which is why slot 0 must be filled before
 * they are resolved.
 */
#include "thermo/gas_file.h"

#include <algorithm>

#include "foundation/vectors.h"
#include "models/liste_pts.h"
#include "models/tab_poly.h"
#include "platform/encoding.h"
#include "platform/paths.h"
#include "text/line_list.h"
#include "text/name_list.h"
#include "text/string_edit.h"
#include "text/words.h"
#include "thermo/thermo_reading.h"

namespace meltora {
namespace {

constexpr const char* kUnit = "Mel_Ent / Mth";
constexpr const char* kUnitBack = "Mel_Ent \\ Mth";
constexpr int kMaxGasDegree = 12;

Read_Failure Failure(const char* unit, std::string_view message) {
  return {unit, Ansi(message)};
}

// The gas names of the registry line: its words after the first three characters.
std::unique_ptr<Name_List> Gas_Names_Of(std::string line) {
  // Trimming first makes the three deleted characters those of the label even on an indented line:
  // " GAZ CO CO2" leaves the two names CO and CO2.
  Trim(line);
  Str_Delete(line, 0, 3);
  return Split_Words(kWordDelims, line);
}

// Entry g of the formed-gas lines: the gas numbers of the two gases formed by gas g.
void Formed_Gases(const Name_List& names, const std::string& f1, const std::string& f2, int u,
                  Vect_Ent& formed_1, Vect_Ent& formed_2) {
  const int m = names.GetCount();
  formed_1.SetCount(m);
  formed_2.SetCount(m);
  for (int g = 1; g <= m; ++g) {
    // The entries follow u label words, so gas g is word u + g: with 3 labels, gas 1 is word 4.
    const std::string a = Word(f1, kWordDelims, u + g);
    // A gas marked "___" gets no Put, so its entries in both vectors stay as SetCount left them.
    if (a == "___") continue;
    formed_1.Put(g, static_cast<std::int16_t>(names.Find_Name(a, true)));
    const int b = names.Find_Name(Word(f2, kWordDelims, u + g), true);
    // A second name for which Find_Name returns 0 is stored as gas number 1; the first formed gas
    // has no such fallback.
    formed_2.Put(g, static_cast<std::int16_t>(b != 0 ? b : 1));
  }
}

}  // namespace

const Name_List& Gas_Items::Names() const {
  // The cast is unchecked: it relies on slot 0 holding the Name_List that Read_Gas_File puts
  // there, and on that slot being filled.
  return static_cast<const Name_List&>(*items[0]);
}

int Gas_Degree(int rows) {
  // The integer division keeps the degree even: 17 rows give 4, fewer than 6 give 0, and 36 or
  // more reach the limit of 12.
  return std::min(2 * (rows / 6), kMaxGasDegree);
}

Gas_Items Read_Gas_File(Obj_Factory& factory, const std::string& gas_path) {
  auto lines =
      Read_Source(factory, gas_path, Failure("Mel_Ent", "Fichier données texte Gaz introuvable."));
  if (!Find_Registry(*lines, {"GAZ", "CO", "CO2"})) {
    Fail({kUnit, Ansi("Registre gaz simples du fichier données \"") + Path_Text(gas_path) +
                     "\" intouvable."});
  }
  Gas_Items gas;
  auto names = Gas_Names_Of(lines->Current_Text());
  // The count is taken before names is moved into its slot, after which the pointer is empty.
  const int m = gas.m = names->GetCount();
  gas.items[0] = std::move(names);
  gas.items[1] =
      Keyword_Vector(*lines, "Masse molaire", m, Failure(kUnit, "Pb lecture MMole gaz."));
  gas.items[2] = Keyword_Vector(*lines, "Teneur en corps pur", m,
                                Failure(kUnitBack, "Pb lecture taux Corps purs gaz."));
  gas.items[3] = Keyword_Vector(*lines, "PCS", m, Failure(kUnit, "Pb lecture PCS gaz."));

  Require_Key(*lines, "TEMPERATURE", Failure(kUnit, "Pb lecture enthalpies gaz."));
  const auto table = Consume_Table(*lines, m + 1, m + 1);
  // An empty table stops here, before its row count is used to choose the degree of the fit.
  if (table->GetCount() == 0) Fail(Failure(kUnit, "Pb lecture températures gaz."));
  gas.items[4] = Fit_Set(factory, *table, m, Gas_Degree(table->GetCount()),
                         Failure(kUnitBack, "Pb approximation enthalpies gaz par polyn“mes."));

  // The oxygen demand is searched from the first line, wherever the table left the list.
  gas.items[5] = Keyword_Vector(*lines, "COMBURIVORE", m,
                                Failure(kUnit, "Pb lecture Pouvoir comburivore gaz."), true);

  const std::string f1 =
      Require_Key(*lines, "GAZ 1 FORME", Failure(kUnit, "Pb lecture fichier GAZ gaz 1 formé."));
  const std::string f2 =
      Require_Key(*lines, "GAZ 2 FORME", Failure(kUnit, "Pb lecture fichier GAZ gaz 2 formé."));
  // Whatever the line holds beyond its m entries is label: 13 words for 10 gases give u = 3. The
  // value is measured on the first line but used for both, so the two lines need the same number
  // of label words.
  gas.u = Word_Count(f1, kWordDelims) - m;
  auto formed_1 = std::make_unique<Vect_Ent>();
  auto formed_2 = std::make_unique<Vect_Ent>();
  Formed_Gases(gas.Names(), f1, f2, gas.u, *formed_1, *formed_2);
  gas.items[6] = std::move(formed_1);
  gas.items[7] = std::move(formed_2);

  gas.items[8] = Keyword_Vector(*lines, "FRACTION MOLAIRE GAZ 1", m,
                                Failure(kUnit, "Pb lecture fic. GAZ frac. molaire gaz 1 formé."));
  gas.items[9] = Keyword_Vector(*lines, "FRACTION MOLAIRE GAZ 2", m,
                                Failure(kUnit, "Pb lecture fic. GAZ frac. molaire gaz 2 formé."));
  return gas;
}

}  // namespace meltora
