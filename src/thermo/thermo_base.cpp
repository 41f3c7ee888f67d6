/*
 * Keeps one thermochemical database together with what is derived from it at binding. The typed
 * pointers in items_ refer to objects owned by data_, so both are set and cleared together. A run
 * may put its own class matrices over the reference ones; readers go through Working_Matrix, which
 * picks the installed matrix when there is one.
 */
#include "thermo/thermo_base.h"

#include "foundation/matrices.h"
#include "foundation/vectors.h"
#include "materials/element_groups.h"
#include "models/tab_poly.h"
#include "text/name_list.h"

namespace meltora {
namespace {

// The enumerators follow the item order, so the same index serves the reference and the installed
// matrices.
std::size_t Slot(Class_Kind kind) {
  return static_cast<std::size_t>(kind);
}

}  // namespace

Thermo_Base::Thermo_Base() = default;
Thermo_Base::~Thermo_Base() = default;

// The previous database is released before the new one is checked, so a failed binding leaves the
// base empty instead of keeping the old data. The rejected list is destroyed on return.
bool Thermo_Base::Bind_Thermo(std::unique_ptr<Thermo_Data> data) {
  Release();
  if (data == nullptr) return false;
  Thermo_Items items;
  if (Bind_Items(*data, items) != 0) return false;
  data_ = std::move(data);
  // The pointers stay valid because moving the unique_ptr does not move the list it owns.
  items_ = items;
  const Name_List& names = *items_.Elt_Names;
  oxidised_ = Group_Oxidised().Map_Names(&names, true);
  volatile_ = Group_Volatile().Map_Names(&names, true);
  positions_.C = names.Find_Name("C", true);
  positions_.Si = names.Find_Name("Si", true);
  positions_.O = names.Find_Name("O", true);
  positions_.Fe = names.Find_Name("Fe", true);
  positions_.X = names.Find_Name("X_?", true);
  positions_.H = names.Find_Name("H", true);
  positions_.Al = names.Find_Name("Al", true);
  positions_.Ca = names.Find_Name("Ca", true);
  positions_.Mn = names.Find_Name("Mn", true);
  positions_.Mg = names.Find_Name("Mg", true);
  const Name_List& gases = *items_.Gas_Names;
  positions_.O2 = gases.Find_Name("O2", true);
  positions_.N2 = gases.Find_Name("N2", true);
  positions_.H2O = gases.Find_Name("H2O", true);
  positions_.H2 = gases.Find_Name("H2", true);
  positions_.CO = gases.Find_Name("CO", true);
  positions_.CO2 = gases.Find_Name("CO2", true);
  return true;
}

void Thermo_Base::Release() {
  Reset_Class_Matrices();
  items_ = Thermo_Items{};
  data_.reset();
  oxidised_.reset();
  volatile_.reset();
  positions_ = Engine_Elements{};
}

int Thermo_Base::Elt_Count() const {
  return items_.Elt_Names->GetCount();
}
int Thermo_Base::Gas_Count() const {
  return items_.Gas_Names->GetCount();
}
int Thermo_Base::Class_Count() const {
  return items_.Class_Names->GetCount();
}

// k counts from 1; a value outside 1..4 makes at() throw.
const Tab_Poly& Thermo_Base::Elt_Enthalpy(int k) const {
  return *items_.Elt_Enthalpy.at(static_cast<std::size_t>(k - 1));
}

const Mat_Reel& Thermo_Base::Reference_Matrix(Class_Kind kind) const {
  return *items_.Class_Matrices[Slot(kind)];
}

const Mat_Reel& Thermo_Base::Working_Matrix(Class_Kind kind) const {
  const auto& installed = installed_[Slot(kind)];
  return installed != nullptr ? *installed : Reference_Matrix(kind);
}

// The matrix installed before is destroyed here, so references to it from Working_Matrix or
// Installed must not be kept across this call.
Mat_Reel* Thermo_Base::Install_Working(Class_Kind kind, std::unique_ptr<Mat_Reel> matrix) {
  installed_[Slot(kind)] = std::move(matrix);
  return installed_[Slot(kind)].get();
}

Mat_Reel* Thermo_Base::Installed(Class_Kind kind) {
  return installed_[Slot(kind)].get();
}

// Pointers obtained from Install_Working or Installed dangle after this.
void Thermo_Base::Reset_Class_Matrices() {
  for (auto& m : installed_) m.reset();
}

}  // namespace meltora
