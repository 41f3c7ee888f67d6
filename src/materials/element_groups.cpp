/*
 * Keeps fixed lists of element names and weights, each built on its first call and shared
 * afterwards, and sums weighted contents into an index. Names and weights pair up by position, so
 * a change to one list needs the same change in the other.
 */
#include "materials/element_groups.h"

#include <initializer_list>
#include <memory>

#include "foundation/vectors.h"
#include "text/name_list.h"

namespace meltora {
namespace {

// Fits the longest entry, "X_?".
constexpr int kGroupWidth = 3;

std::unique_ptr<Name_List> Group_Of(std::initializer_list<std::string_view> names) {
  auto group = std::make_unique<Name_List>();
  group->SetSize(static_cast<int>(names.size()), kGroupWidth);
  int i = 0;
  for (std::string_view name : names) group->Put(++i, name);
  return group;
}

}  // namespace

const Name_List& Group_Oxidised() {
  static const auto group = Group_Of({"Ca", "Mg", "Ti", "Na", "K", "X_?"});
  return *group;
}

const Name_List& Group_Volatile() {
  static const auto group = Group_Of({"C", "Pb", "Zn", "Sn", "Sb"});
  return *group;
}

const Name_List& Mn_Equivalent() {
  static const auto group = Group_Of({"Cr", "V", "Mn", "Cu", "Ni"});
  return *group;
}

const Vect_Reel& Mn_Equivalent_Coefs() {
  static const Vect_Reel coefs{4.0, 4.0, 1.0, -1.0, -1.0};
  return coefs;
}

const Name_List& Sn_Equivalent() {
  static const auto group = Group_Of({"Sn", "Sb", "As", "Cr", "Cu", "V", "Mn"});
  return *group;
}

const Vect_Reel& Sn_Equivalent_Coefs() {
  static const Vect_Reel coefs{1.0, 1.0, 0.8, 1.0 / 6.0, 1.0 / 12.0, 1.0 / 12.0, 1.0 / 24.0};
  return coefs;
}

double Equivalent_Index(const Name_List& members, const Vect_Reel& coefs, const Name_List& elements,
                        const Vect_Reel& analysis) {
  double index = 0.0;
  // Stops at the end of the shorter list. With the Mn group and contents Cr 0.1, Mn 0.3, Cu 0.2,
  // the index is 0.4 + 0.3 - 0.2 = 0.5.
  for (int i = 1; i <= members.GetCount() && i <= coefs.GetCount(); ++i) {
    index += coefs.Get(i) * elements.Lookup_Value(members.Get(i), true, analysis);
  }
  return index;
}

}  // namespace meltora
