/*
 * Turns the untyped item list into typed pointers, checking class and size on the way. The three
 * counts of elements, gases and classes are taken first, since the checks compare against them.
 * The items are then bound in ascending order, and the chain stops at the first one that fails,
 * whose number is the result. The pointers refer to objects inside the list, so they are valid
 * only while it lives.
 */
#include "thermo/thermo_items.h"

#include "foundation/matrices.h"
#include "foundation/vectors.h"
#include "models/tab_poly.h"
#include "text/name_list.h"

namespace meltora {
namespace {

// Item i of data as a T, null when it is of another class.
template <class T>
const T* Item(const Thermo_Data& data, int i) {
  return dynamic_cast<const T*>(data.At(i));
}

template <class V>
bool Sized(const V* v, int count) {
  return v != nullptr && v->GetCount() == count;
}

// The count alone is not enough: a set may have the right length and still hold null members.
bool Full_Set(const Tab_Poly* set, int count) {
  if (set == nullptr || set->Count() != count) return false;
  for (int i = 1; i <= count; ++i) {
    if (set->Get(i) == nullptr) return false;
  }
  return true;
}

// 0 is accepted and stands for no gas; with 16 gases the valid range is 0 to 16.
bool Gas_Numbers(const Vect_Ent* v, int count, int gases) {
  if (!Sized(v, count)) return false;
  for (std::int16_t g : v->Elements()) {
    if (g < 0 || g > gases) return false;
  }
  return true;
}

bool Shaped(const Mat_Reel* m, int rows, int cols) {
  return m != nullptr && m->GetRows() == rows && m->GetCols() == cols;
}

// Binds one item as a T and checks it; false stops the binding at that item.
class Binder {
 public:
  explicit Binder(const Thermo_Data& data) : data_(data) {}

  template <class T, class Check>
  bool Bind(int i, const T*& slot, Check check) {
    // The check runs only on a non-null item, so the checks passed in may dereference it freely.
    slot = Item<T>(data_, i);
    if (slot != nullptr && check(slot)) return true;
    // Stays the first fault because callers chain the calls with && and make none after a failure.
    fault_ = i;
    return false;
  }
  int Fault() const { return fault_; }

 private:
  const Thermo_Data& data_;
  int fault_ = 0;
};

}  // namespace

int Bind_Items(const Thermo_Data& data, Thermo_Items& items) {
  namespace ti = thermo_item;
  // Cleared at the start and again on failure, so a caller never sees a partly bound set.
  items = Thermo_Items{};
  if (data.GetCount() != ti::Count) return ti::Wrong_Count;
  items.Class_Names = dynamic_cast<const Name_List*>(&data.Attached());
  if (items.Class_Names == nullptr || items.Class_Names->GetCount() < 1) {
    items = Thermo_Items{};
    return ti::Class_Names;
  }
  const int t = items.Class_Names->GetCount();
  Binder b(data);
  // Read ahead of their binding because items 12 and 13 need the gas count before item 16 is
  // reached. A list of the wrong class counts as 0 here and fails when its own item is bound,
  // unless an earlier check that uses the count fails first: with no gas names, a nonzero gas
  // number in item 12 is reported as fault 12.
  const auto* names = Item<Name_List>(data, ti::Elt_Names);
  const int n = names != nullptr ? names->GetCount() : 0;
  const auto* gases = Item<Name_List>(data, ti::Gas_Names);
  const int m = gases != nullptr ? gases->GetCount() : 0;
  auto some = [](const Name_List* l) { return l->GetCount() >= 1; };
  auto of_n = [n](const auto* v) { return Sized(v, n); };
  auto of_m = [m](const auto* v) { return Sized(v, m); };
  auto set_n = [n](const Tab_Poly* s) { return Full_Set(s, n); };
  auto gas_of_n = [n, m](const Vect_Ent* v) { return Gas_Numbers(v, n, m); };
  auto gas_of_m = [m](const Vect_Ent* v) { return Gas_Numbers(v, m, m); };
  // Elements are the rows and classes the columns, the layout Mth gets by turning each class line
  // into a column.
  auto classes = [n, t](const Mat_Reel* c) { return Shaped(c, n, t); };

  bool ok = b.Bind(ti::Elt_Names, items.Elt_Names, some) &&
            b.Bind(ti::Elt_Molar_Mass, items.Elt_Molar_Mass, of_n) &&
            b.Bind(ti::Elt_Oxide_Ratio, items.Elt_Oxide_Ratio, of_n) &&
            b.Bind(ti::Elt_Reduction_H, items.Elt_Reduction_H, of_n) &&
            b.Bind(ti::Elt_Dilution_H0, items.Elt_Dilution_H0, of_n) &&
            b.Bind(ti::Elt_Dilution_H12, items.Elt_Dilution_H12,
                   [](const Mat_Reel* d) { return Shaped(d, 4, 2); });
  // Testing ok in the loop condition skips the remaining tables after a failure, so the recorded
  // fault is not overwritten.
  for (int k = 0; ok && k < 4; ++k) {
    ok = b.Bind(ti::Elt_Enthalpy_1 + k, items.Elt_Enthalpy[static_cast<std::size_t>(k)], set_n);
  }
  ok = ok && b.Bind(ti::Elt_Gas_Flag, items.Elt_Gas_Flag, of_n) &&
       b.Bind(ti::Elt_Gas_1, items.Elt_Gas_1, gas_of_n) &&
       b.Bind(ti::Elt_Gas_2, items.Elt_Gas_2, gas_of_n) &&
       b.Bind(ti::Elt_Gas_Frac_1, items.Elt_Gas_Frac_1, of_n) &&
       b.Bind(ti::Elt_Gas_Frac_2, items.Elt_Gas_Frac_2, of_n) &&
       b.Bind(ti::Gas_Names, items.Gas_Names, some) &&
       b.Bind(ti::Gas_Molar_Mass, items.Gas_Molar_Mass, of_m) &&
       b.Bind(ti::Gas_Pure_Content, items.Gas_Pure_Content, of_m) &&
       b.Bind(ti::Gas_PCS, items.Gas_PCS, of_m) &&
       b.Bind(ti::Gas_Enthalpy, items.Gas_Enthalpy,
              [m](const Tab_Poly* s) { return Full_Set(s, m); }) &&
       b.Bind(ti::Gas_Comburivore, items.Gas_Comburivore, of_m) &&
       b.Bind(ti::Gas_Formed_1, items.Gas_Formed_1, gas_of_m) &&
       b.Bind(ti::Gas_Formed_2, items.Gas_Formed_2, gas_of_m) &&
       b.Bind(ti::Gas_Formed_Frac_1, items.Gas_Formed_Frac_1, of_m) &&
       b.Bind(ti::Gas_Formed_Frac_2, items.Gas_Formed_Frac_2, of_m);
  // k follows Class_Kind: State is item 26 and Yield_Gas item 30.
  for (int k = 0; ok && k < kClassKinds; ++k) {
    ok = b.Bind(ti::Class_State + k, items.Class_Matrices[static_cast<std::size_t>(k)], classes);
  }
  if (!ok) items = Thermo_Items{};
  return b.Fault();
}

}  // namespace meltora
