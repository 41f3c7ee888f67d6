#pragma once
// The fixed element groups looked up by name in the element registry: the elements that the
// scrap oxidation treats as oxidised or volatile, and the members and coefficients of the two
// iron-quality indices.
#include <string_view>

namespace meltora {

class Name_List;
class Vect_Reel;

// "Ca", "Mg", "Ti", "Na", "K", "X_?".
const Name_List& Group_Oxidised();
// "C", "Pb", "Zn", "Sn", "Sb".
const Name_List& Group_Volatile();
// "Cr", "V", "Mn", "Cu", "Ni" with 4, 4, 1, -1, -1.
const Name_List& Mn_Equivalent();
const Vect_Reel& Mn_Equivalent_Coefs();
// "Sn", "Sb", "As", "Cr", "Cu", "V", "Mn" with 1, 1, 0.8, 1/6, 1/12, 1/12, 1/24.
const Name_List& Sn_Equivalent();
const Vect_Reel& Sn_Equivalent_Coefs();

// Σ coefs[i] × the content of member i, looked up by name (any case) in `analysis`, a vector
// parallel to `elements`; a member that is not an element counts 0.
double Equivalent_Index(const Name_List& members, const Vect_Reel& coefs, const Name_List& elements,
                        const Vect_Reel& analysis);

}  // namespace meltora
