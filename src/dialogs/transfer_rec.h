#pragma once
// The values a data dialog moves to and from its controls, and the operations that fill and
// read them. Dialogs with values of their own derive their records from Transfer_Rec.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/vectors.h"
#include "text/name_list.h"

namespace meltora {

// The control counts of a data dialog.
struct Dialog_Counts {
  std::int16_t Edit_Count = 0;
  // The size of each field's text buffer: a field holds at most Edit_Len - 1 characters.
  std::int16_t Edit_Len = 0;
  std::int16_t Check_Count = 0;
  std::int16_t Radio_Count = 0;
  std::int16_t List_Count = 0;
};

class Transfer_Rec {
 public:
  // Empty edit texts, false flags, no radio button chosen, no list items. radio_sizes gives
  // the buttons of each group.
  Transfer_Rec(const Dialog_Counts& counts, const Vect_Ent& radio_sizes);
  virtual ~Transfer_Rec() = default;
  Transfer_Rec(const Transfer_Rec&) = delete;
  Transfer_Rec& operator=(const Transfer_Rec&) = delete;

  // Value operations; i, g, k count from 1, and an index outside its range does nothing (a
  // read gives an empty text, false or 0).
  void Set_Edit_Text(int i, std::string_view text);
  void Set_Edit_Int(int i, int n);
  // x in fixed notation with `decimals` digits after the "." (none for 0), right-aligned in
  // width characters, then without its leading blanks.
  void Set_Edit_Real(int i, int width, int decimals, double x);
  void Set_Check(int i, bool b);
  void Set_Radio(int g, int k);
  // List k shows items (not owned; it must outlive the record), with the items selected whose
  // flag is set (flags shorter than the list leave the others unselected).
  void Set_List(int k, const Name_List& items, const Vect_Bool& flags);

  const std::string& Get_Edit_Text(int i) const;
  // When field i holds a decimal integer within 16 bits (blanks around it allowed), variable
  // takes it and the result is true; otherwise variable is left as it was.
  bool Get_Edit_Int(int i, std::int16_t& variable) const;
  // The same for a real number: optional sign, digits with a "." (a comma is not a point),
  // optional exponent.
  bool Get_Edit_Real(int i, double& variable) const;
  bool Get_Check(int i) const;
  int Get_Radio(int g) const;
  // destination becomes a copy of list k's selection flags, one per item; nothing without
  // lists.
  void Get_List_Sel(int k, Vect_Bool& destination) const;

  // The number of items of list k (0 for an empty slot).
  int List_Item_Count(int k) const;

  const Dialog_Counts Counts;
  Name_List Edits;
  Vect_Bool Checks;
  Vect_Ent Radio_Sel;
  Vect_Ent Radio_Sizes;
  std::vector<const Name_List*> List_Items;
  std::vector<std::unique_ptr<Vect_Bool>> List_Sel;
};

}  // namespace meltora
