#pragma once
// The layout of the thermochemical database: an Obj_List of 30 items in a fixed order with the
// Name_List of the material classes attached, and the binding of those items by position.
#include <array>

#include "foundation/obj_list.h"

namespace meltora {

class Mat_Reel;
class Name_List;
class Tab_Poly;
class Vect_Bool;
class Vect_Ent;
class Vect_Reel;

using Thermo_Data = Obj_List;

// Item positions.
namespace thermo_item {
inline constexpr int Elt_Names = 1;
inline constexpr int Elt_Molar_Mass = 2;
inline constexpr int Elt_Oxide_Ratio = 3;
inline constexpr int Elt_Reduction_H = 4;
inline constexpr int Elt_Dilution_H0 = 5;
inline constexpr int Elt_Dilution_H12 = 6;
inline constexpr int Elt_Enthalpy_1 = 7;  // to 10
inline constexpr int Elt_Gas_Flag = 11;
inline constexpr int Elt_Gas_1 = 12;
inline constexpr int Elt_Gas_2 = 13;
inline constexpr int Elt_Gas_Frac_1 = 14;
inline constexpr int Elt_Gas_Frac_2 = 15;
inline constexpr int Gas_Names = 16;
inline constexpr int Gas_Molar_Mass = 17;
inline constexpr int Gas_Pure_Content = 18;
inline constexpr int Gas_PCS = 19;
inline constexpr int Gas_Enthalpy = 20;
inline constexpr int Gas_Comburivore = 21;
inline constexpr int Gas_Formed_1 = 22;
inline constexpr int Gas_Formed_2 = 23;
inline constexpr int Gas_Formed_Frac_1 = 24;
inline constexpr int Gas_Formed_Frac_2 = 25;
inline constexpr int Class_State = 26;  // to 30, the five class matrices
inline constexpr int Count = 30;
// Fault numbers of the attached class names and of a list that has not 30 items.
inline constexpr int Class_Names = 31;
inline constexpr int Wrong_Count = 32;
}  // namespace thermo_item

// The five matrices of elements × material classes, in item order.
enum class Class_Kind { State, Dissociation_H, Yield_Iron, Yield_Slag, Yield_Gas };
inline constexpr int kClassKinds = 5;

// Typed references to the items of a Thermo_Data.
struct Thermo_Items {
  const Name_List* Class_Names = nullptr;
  const Name_List* Elt_Names = nullptr;
  const Vect_Reel* Elt_Molar_Mass = nullptr;
  const Vect_Reel* Elt_Oxide_Ratio = nullptr;
  const Vect_Reel* Elt_Reduction_H = nullptr;
  const Vect_Reel* Elt_Dilution_H0 = nullptr;
  const Mat_Reel* Elt_Dilution_H12 = nullptr;
  std::array<const Tab_Poly*, 4> Elt_Enthalpy{};
  const Vect_Bool* Elt_Gas_Flag = nullptr;
  const Vect_Ent* Elt_Gas_1 = nullptr;
  const Vect_Ent* Elt_Gas_2 = nullptr;
  const Vect_Reel* Elt_Gas_Frac_1 = nullptr;
  const Vect_Reel* Elt_Gas_Frac_2 = nullptr;
  const Name_List* Gas_Names = nullptr;
  const Vect_Reel* Gas_Molar_Mass = nullptr;
  const Vect_Reel* Gas_Pure_Content = nullptr;
  const Vect_Reel* Gas_PCS = nullptr;
  const Tab_Poly* Gas_Enthalpy = nullptr;
  const Vect_Reel* Gas_Comburivore = nullptr;
  const Vect_Ent* Gas_Formed_1 = nullptr;
  const Vect_Ent* Gas_Formed_2 = nullptr;
  const Vect_Reel* Gas_Formed_Frac_1 = nullptr;
  const Vect_Reel* Gas_Formed_Frac_2 = nullptr;
  std::array<const Mat_Reel*, kClassKinds> Class_Matrices{};
};

// Binds the items of data by position, checking that each has the class and size of the
// layout: n elements, m gases and t classes (each at least 1), vectors and enthalpy sets of n
// or m members (every member set), the 4 × 2 dilution matrix, gas numbers within 0..m, and the
// five class matrices of n rows × t columns. Returns 0 when every item holds, else the number
// of the first one that does not (thermo_item::Wrong_Count when data has not 30 items,
// thermo_item::Class_Names for the attached list, which is checked before the items).
int Bind_Items(const Thermo_Data& data, Thermo_Items& items);

}  // namespace meltora
