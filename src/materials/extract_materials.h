#pragma once
// The preselected materials of a run taken out of the three bases and brought into the element
// order of the thermochemical database.
#include <memory>

namespace meltora {

class Mat_Base;
class Name_List;
class Obj_Factory;
class Obj_List;

struct Extracted_Materials {
  // One Vect_Reel of mass fractions per material (scraps, pig irons, then additions); the
  // selected names of the materials found are attached, in the same order.
  std::unique_ptr<Obj_List> materials;
  int total = 0;
  int n_scrap = 0;
  int n_pig = 0;
  int n_add = 0;
  // Position of the gangue value in the scrap vectors: 0 when no scrap is selected or the
  // scrap base has no column whose name contains "gang".
  int gangue_col = 0;

  const Name_List& Names() const;
};

// For each base in the order scrap, pig iron, additions, each selected name not found in an
// earlier base takes the first material of the base whose name contains it (any case); a name
// found nowhere, or empty, is left out. Each vector is brought into element order: positions
// 1..n hold the elements of `elements` (0 for an element the base lacks), the other columns
// follow; those whose name does not contain "gang" are added into "X_?" and set to 0. Every
// value is then divided by 100. A vector shorter than its base's header counts its missing
// values as 0.
Extracted_Materials Extract_Materials(const Mat_Base& scrap, const Mat_Base& pig,
                                      const Mat_Base& additions, const Name_List& selected,
                                      const Name_List& elements, Obj_Factory& factory);

}  // namespace meltora
