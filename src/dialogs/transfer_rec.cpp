/*
 * Keeps the values of a dialog's controls in storage indexed from 1, with setters to fill it
 * before the dialog runs and getters to read it afterwards. Getters that parse a number report
 * failure and leave the caller's variable alone, so callers can preload it with the value to keep.
 */
#include "dialogs/transfer_rec.h"

#include <limits>

#include "text/numbers.h"
#include "text/string_edit.h"

namespace meltora {
namespace {

bool In_Range(int i, int count) {
  return i >= 1 && i <= count;
}

// A whole text as a decimal integer of 16 bits: optional sign, then digits.
bool Parse_Int16(std::string_view text, std::int16_t& value) {
  // The text must not be empty, since its first character is read at once; Get_Edit_Int tests this
  // before calling.
  std::size_t pos = text[0] == '+' || text[0] == '-' ? 1 : 0;
  if (pos == text.size()) return false;
  long long n = 0;
  for (; pos < text.size(); ++pos) {
    if (text[pos] < '0' || text[pos] > '9') return false;
    n = n * 10 + (text[pos] - '0');
    // Stopping here keeps a long run of digits from overflowing n. The bound is 32768, not 32767,
    // so that "-32768" gets through; a positive 32768 is refused by the range test below.
    if (n > 32768) return false;
  }
  if (text[0] == '-') n = -n;
  if (n < std::numeric_limits<std::int16_t>::min() ||
      n > std::numeric_limits<std::int16_t>::max()) {
    return false;
  }
  value = static_cast<std::int16_t>(n);
  return true;
}

}  // namespace

Transfer_Rec::Transfer_Rec(const Dialog_Counts& counts, const Vect_Ent& radio_sizes)
    : Counts(counts) {
  Radio_Sizes.Assign(radio_sizes);
  if (counts.Edit_Count > 0) Edits.SetSize(counts.Edit_Count, counts.Edit_Len);
  if (counts.Check_Count > 0) Checks.SetCount(counts.Check_Count);
  if (counts.Radio_Count > 0) Radio_Sel.SetCount(counts.Radio_Count);
  // A negative count becomes 0 before it is converted to an unsigned size.
  const std::size_t lists = counts.List_Count > 0 ? counts.List_Count : 0;
  List_Items.assign(lists, nullptr);
  List_Sel.resize(lists);
  // Every slot gets its flag vector now, so Set_List and Get_List_Sel can dereference it without a
  // null test. The item pointers stay null until Set_List.
  for (auto& sel : List_Sel) sel = std::make_unique<Vect_Bool>();
}

void Transfer_Rec::Set_Edit_Text(int i, std::string_view text) {
  Edits.Put(i, text);
}

void Transfer_Rec::Set_Edit_Int(int i, int n) {
  Edits.Put(i, std::to_string(n));
}

void Transfer_Rec::Set_Edit_Real(int i, int width, int decimals, double x) {
  std::string text;
  Real_To_Str(text, x, width, decimals, false);
  const std::size_t first = text.find_first_not_of(' ');
  // "     12.50" becomes "12.50"; a text made only of blanks keeps one of them.
  text.erase(0, first == std::string::npos ? text.size() - 1 : first);
  Edits.Put(i, text);
}

void Transfer_Rec::Set_Check(int i, bool b) {
  if (In_Range(i, Checks.GetCount())) Checks.Put(i, b);
}

void Transfer_Rec::Set_Radio(int g, int k) {
  if (In_Range(g, Radio_Sel.GetCount())) Radio_Sel.Put(g, static_cast<std::int16_t>(k));
}

void Transfer_Rec::Set_List(int k, const Name_List& items, const Vect_Bool& flags) {
  if (!In_Range(k, static_cast<int>(List_Items.size()))) return;
  const std::size_t slot = static_cast<std::size_t>(k - 1);
  // The items are kept by address but the flags are copied below, so a caller may pass temporary
  // flags but not a temporary list.
  List_Items[slot] = &items;
  Vect_Bool& sel = *List_Sel[slot];
  sel.SetCount(items.GetCount());
  for (int j = 1; j <= sel.GetCount(); ++j) sel.Put(j, flags.Get_Or(j, 0) != 0);
}

const std::string& Transfer_Rec::Get_Edit_Text(int i) const {
  return Edits.Get(i);
}

bool Transfer_Rec::Get_Edit_Int(int i, std::int16_t& variable) const {
  const std::string text = Trimmed(Edits.Get(i));
  return !text.empty() && Parse_Int16(text, variable);
}

bool Transfer_Rec::Get_Edit_Real(int i, double& variable) const {
  double value = 0.0;
  // Parsing goes into a local, so variable is untouched whatever a failed parse leaves behind.
  if (!Parse_Real(Trimmed(Edits.Get(i)), value)) return false;
  variable = value;
  return true;
}

bool Transfer_Rec::Get_Check(int i) const {
  return In_Range(i, Checks.GetCount()) && Checks.Get(i);
}

int Transfer_Rec::Get_Radio(int g) const {
  return Radio_Sel.Get_Or(g, 0);
}

void Transfer_Rec::Get_List_Sel(int k, Vect_Bool& destination) const {
  // An index out of range leaves destination as it was; a caller that starts with an empty vector
  // then finds no selection.
  if (!In_Range(k, static_cast<int>(List_Sel.size()))) return;
  destination.Assign(*List_Sel[static_cast<std::size_t>(k - 1)]);
}

int Transfer_Rec::List_Item_Count(int k) const {
  if (!In_Range(k, static_cast<int>(List_Items.size()))) return 0;
  const Name_List* items = List_Items[static_cast<std::size_t>(k - 1)];
  return items != nullptr ? items->GetCount() : 0;
}

}  // namespace meltora
