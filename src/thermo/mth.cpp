/*
 * Compiles the solids-and-liquids text and the gas text into one list of 30 items. The solids text
 * is held in a single line list searched forward from its current line, so the reading steps
 * called by Mth follow the order of the sections in the text. The number of elements found on the
 * registry line sizes what comes after it. Results wait in a local array indexed by item position
 * and pass to the final list once both files are read, where a trial binding checks their types
 * and sizes. Failures end in Fail, which does not return, so no partial list reaches a caller.
 */
#include "thermo/mth.h"

#include <algorithm>
#include <array>

#include "foundation/matrices.h"
#include "foundation/vectors.h"
#include "models/liste_pts.h"
#include "models/tab_poly.h"
#include "platform/encoding.h"
#include "platform/fatal_file.h"
#include "platform/paths.h"
#include "text/block_readers.h"
#include "text/line_list.h"
#include "text/name_list.h"
#include "text/string_edit.h"
#include "text/words.h"
#include "thermo/gas_file.h"
#include "thermo/thermo_reading.h"

namespace meltora {
namespace {

constexpr const char* kUnit = "Mel_Ent / Mth";
constexpr const char* kUnitBack = "Mel_Ent \\ Mth";
// Characters at the start of a class line that form its label; the numbers are taken separately,
// from the end of the line.
constexpr int kClassLabelWidth = 25;

using Items = std::array<std::unique_ptr<Obj_Base>, thermo_item::Count + 1>;  // from 1

Read_Failure Failure(const char* unit, std::string_view message) {
  return {unit, Ansi(message)};
}

// "Pb de lecture dans fichier "<path>"."
Read_Failure Read_Error(const char* unit, const std::string& path) {
  return {unit, "Pb de lecture dans fichier \"" + Path_Text(path) + "\"."};
}

// Items 2 to 6: the four constant lines and the 4 × 2 dilution block.
void Read_Constants(Line_List& t, int n, const std::string& path, Items& items) {
  namespace ti = thermo_item;
  // Each vector takes the last n words of its line, so the label in front may have any number of
  // words. A line with fewer words gives a shorter vector, which Bind_Items later rejects.
  items[ti::Elt_Molar_Mass] =
      Keyword_Vector(t, "Masse molaire corps pur", n, Read_Error(kUnit, path));
  items[ti::Elt_Oxide_Ratio] =
      Keyword_Vector(t, "M corps pur/oxyde", n, Read_Error("Mel_Ent / Mth ", path));
  items[ti::Elt_Reduction_H] = Keyword_Vector(t, "Enthalpie reduction", n,
                                              Failure(kUnit, "Pb lecture enthalpie réduction."));
  items[ti::Elt_Dilution_H0] = Keyword_Vector(
      t, "Chaleur de dilution", n, Failure(kUnit, "Pb lecture enthalpie dilution ordre 0."));
  // Moves the current line to the heading, from which the block reader then starts.
  Require_Key(t, "C 1er ordre", Failure(kUnit, "Pb lecture enthalpie dilution ordre 1 et 2."));
  bool all_numbers = false;
  items[ti::Elt_Dilution_H12] = Block_Matrix(kWordDelims, t, 4, -2, false, all_numbers);
}

// Items 7 to 10: the four element enthalpy tables, each fitted and then deleted from t.
void Read_Enthalpies(Obj_Factory& factory, Line_List& t, int n, Items& items) {
  // The four tables have no headings of their own. Each Consume_Table call deletes the lines it
  // used, and that is how the next pass reaches the following table.
  Require_Key(t, "ENTHALPIE DES ELEMENTS SUIVANT TEMPERATURE",
              Failure(kUnit, "Pb lecture enthalpies suivant température."));
  for (int k = 1; k <= 4; ++k) {
    // A row needs n + 1 numbers, the temperature and one value for each element, while n words are
    // enough for a line to belong to the block. A line of n element names is therefore removed
    // with its table without becoming a row.
    const auto table = Consume_Table(t, n, n + 1);
    const Read_Failure failed =
        Failure(k <= 2 ? kUnit : kUnitBack, "Pb approximation enthalpies par polynômes.");
    // Table k goes to item 6 + k: table 1 to item 7, table 4 to item 10.
    items[thermo_item::Elt_Enthalpy_1 + k - 1] =
        Fit_Set(factory, *table, n, Element_Degree(k, table->GetCount()), failed);
  }
}

// Items 11 to 15: the gases each element forms, looked up in the gas names.
void Read_Combined_Gases(Line_List& t, int n, const Gas_Items& gas, Items& items) {
  namespace ti = thermo_item;
  const std::string c1 =
      Require_Key(t, "GAZ COMBINE 1", Failure(kUnit, "Pb lecture gaz combiné 1."));
  const std::string c2 =
      Require_Key(t, "GAZ COMBINE 2", Failure(kUnit, "Pb lecture gaz combiné 2."));
  auto flag = std::make_unique<Vect_Bool>();
  auto gas_1 = std::make_unique<Vect_Ent>();
  auto gas_2 = std::make_unique<Vect_Ent>();
  flag->SetCount(n);
  gas_1->SetCount(n);
  gas_2->SetCount(n);
  for (int e = 1; e <= n; ++e) {
    // Both lines are read with the same word offset, so the two gases of element e stand in the
    // same column. The mark "___" means no gas, and the element is skipped.
    const std::string entry = Word(c1, kWordDelims, gas.u + e);
    if (entry == "___") continue;
    // An unknown first gas gives 0, which also leaves the flag false.
    const int g1 = gas.Names().Find_Name(entry, true);
    flag->Put(e, g1 != 0);
    gas_1->Put(e, static_cast<std::int16_t>(g1));
    const int g2 = gas.Names().Find_Name(Word(c2, kWordDelims, gas.u + e), true);
    // An unknown second gas is stored as 1, not 0, so the number is still a position in the gas
    // names. With a first fraction of 1.0 its share is 0.
    gas_2->Put(e, static_cast<std::int16_t>(g2 != 0 ? g2 : 1));
  }
  auto frac_1 = Keyword_Vector(t, "Gaz 1", n, Failure(kUnit, "Pb lecture fraction gaz formé 1."));
  auto frac_2 = std::make_unique<Vect_Reel>();
  frac_2->SetCount(n);
  // The first fractions may be fewer than n when the line is short, hence the second bound;
  // Bind_Items then reports item 14. For a flagged element a first fraction of 0.7 gives a second
  // one of 0.3.
  for (int e = 1; e <= n && e <= frac_1->GetCount(); ++e) {
    if (flag->Get(e)) frac_2->Put(e, 1.0 - frac_1->Get(e));
  }
  items[ti::Elt_Gas_Flag] = std::move(flag);
  items[ti::Elt_Gas_1] = std::move(gas_1);
  items[ti::Elt_Gas_2] = std::move(gas_2);
  items[ti::Elt_Gas_Frac_1] = std::move(frac_1);
  items[ti::Elt_Gas_Frac_2] = std::move(frac_2);
}

// The class block after "ETAT DES ELEMENTS": the labels and item 26. Its lines stay in t.
std::unique_ptr<Name_List> Read_Classes(Line_List& t, int n, Items& items) {
  Require_Key(t, "ETAT DES ELEMENTS", Failure(kUnit, "PB lecture classes de matières."));
  int count = 0;
  // The length of this block sets the number of classes. The blocks read by Read_Class_Blocks must
  // have as many lines, or the binding fails.
  const std::int32_t first = Block_Find(kWordDelims, t, n, count);
  auto names = std::make_unique<Name_List>();
  names->SetSize(count, kClassLabelWidth);
  for (int k = 1; k <= count; ++k) {
    names->Put(k, Trimmed(Str_Copy_Sub(t.Line_Text(first + k - 1), 0, kClassLabelWidth)));
  }
  bool all_numbers = false;
  // The last n words of each line are its values, so the words of the label are left out. Each
  // line becomes a column: 12 elements and 5 classes give a 12 × 5 matrix.
  items[thermo_item::Class_State] = Block_Matrix(kWordDelims, t, count, -n, true, all_numbers);
  return names;
}

// Items 27 to 30: one column per line of the block after each keyword.
void Read_Class_Blocks(Line_List& t, int n, Items& items) {
  struct Block {
    std::string_view key;
    std::string_view missing;
  };
  // The order is that of Class_Kind after State and also that of the text, since the search only
  // goes forward. Entry 0 fills item 27 and entry 3 item 30. The double spaces belong to the
  // keywords.
  static constexpr std::array<Block, 4> kBlocks = {{
      {"CHALEUR DE DISSOCIATION", "PB lecture chaleur de dissociation."},
      {"RENDEMENTS  FONTE", "PB lecture rdt fonte."},
      {"RENDEMENTS  LAITIER", "PB lecture rdt laitier."},
      {"RENDEMENTS GAZ", "PB lecture rdt gaz."},
  }};
  for (std::size_t b = 0; b < kBlocks.size(); ++b) {
    Require_Key(t, kBlocks[b].key, Failure(kUnit, kBlocks[b].missing));
    int count = 0;
    Block_Find(kWordDelims, t, n, count);
    bool all_numbers = false;
    items[thermo_item::Class_State + 1 + static_cast<int>(b)] =
        Block_Matrix(kWordDelims, t, count, -n, true, all_numbers);
  }
}

}  // namespace

// The integer division keeps the degree of table 1 even until the clamp: 3 rows give 0, raised to
// 1; 9 rows give 4; 12 rows or more give 6.
int Element_Degree(int table, int rows) {
  if (table == 1) return std::clamp(2 * (rows / 4), 1, 6);
  if (table == 4 && rows <= 3) return 1;
  return 2;
}

std::unique_ptr<Thermo_Data> Mth(Obj_Factory& factory, const std::string& thermo_path,
                                 const std::string& gas_path, bool& ok) {
  ok = false;
  const Fatal_File reading(thermo_path);
  auto t = Read_Source(
      factory, thermo_path,
      Failure(kUnitBack, "Fichier texte données thermochimiques solides et liquides introuvable."));
  // The line that is found stays current, and its words become the element names. Each word counts
  // as an element, so "Fe C Si Mn" sets n to 4.
  if (!Find_Registry(*t, {"Fe", "C", "Si"})) {
    Fail({kUnit, Ansi("Registre éléments simples du fichier données \"") + Path_Text(thermo_path) +
                     "\" intouvable."});
  }
  Items items;
  auto names = Split_Words(kWordDelims, t->Current_Text());
  const int n = names->GetCount();
  items[thermo_item::Elt_Names] = std::move(names);
  Read_Constants(*t, n, thermo_path, items);
  Read_Enthalpies(factory, *t, n, items);
  // The lambda limits the life of reading_gas to the reading of the gas file; the outer reading
  // object lasts until Mth returns.
  Gas_Items gas = [&] {
    const Fatal_File reading_gas(gas_path);
    return Read_Gas_File(factory, gas_path);
  }();
  // Needs the gas names, so it comes before the loop that moves the gas items away.
  Read_Combined_Gases(*t, n, gas, items);
  // Gas items 0 to 9 become items 16 to 25.
  for (int g = 0; g < 10; ++g) items[thermo_item::Gas_Names + g] = std::move(gas.items[g]);
  auto classes = Read_Classes(*t, n, items);
  Read_Class_Blocks(*t, n, items);

  auto data = std::make_unique<Thermo_Data>(&factory);
  // Ascending order matters because the binding finds items by position alone. From here on the
  // list holds the released objects.
  for (int i = 1; i <= thermo_item::Count; ++i) data->InsertAfter(items[i].release(), false);
  data->SetAttached(classes.release());
  data->First();
  Thermo_Items bound;
  // The binding serves only as a check here, and its pointers are dropped. A fault from 16 to 25
  // names the gas file, such as 22; any other, such as 14 or the class names, names the solids
  // file.
  const int fault = Bind_Items(*data, bound);
  if (fault != 0) {
    const bool from_gas =
        fault >= thermo_item::Gas_Names && fault <= thermo_item::Gas_Formed_Frac_2;
    Fail(Read_Error(kUnit, from_gas ? gas_path : thermo_path));
  }
  ok = true;
  return data;
}

}  // namespace meltora
