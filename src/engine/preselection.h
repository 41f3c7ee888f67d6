#pragma once
// The update of a study when the user changes which materials of the three bases it may use,
// and the check of the materials' bounds.
#include <memory>

namespace meltora {

class Name_List;
class Project_Model;
class Thermo_Base;
class Vect_Bool;
class Vect_Ent;

// The material names of one base with, parallel to them, whether each is selected.
struct Base_Choice {
  const Name_List& names;
  const Vect_Bool& selected;
};

// Rebuilds the study's materials: the selected scraps, then pig irons, then additions, each in
// base order. A material that was selected before (same name, any case) keeps its price, its
// four limits and, for an addition, its yield line; a new one has no limit, price 0 and the
// iron yields of its class. The valuation entries, the column names of the yield lines and
// the family lines "FERRAILLES" and "FONTES" are kept.
void UpdatePreselection(Project_Model& model, const Base_Choice& scrap, const Base_Choice& pig,
                        const Base_Choice& additions, const Thermo_Base& thermo);

// True when every material has High_Bound >= Low_Bound; otherwise false and `wrong` lists, in
// increasing order, the materials whose maximum is below their minimum.
bool CheckBounds(const Project_Model& model, std::unique_ptr<Vect_Ent>& wrong);

}  // namespace meltora
