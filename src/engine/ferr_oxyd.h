#pragma once
// How oxidised a scrap is: a small linear programme that shares the scrap's oxygen and gangue
// between the oxides of iron, silicon, aluminium, hydrogen and the catch-all element, at the
// least reduction heat.
#include <memory>

#include "foundation/vectors.h"

namespace meltora {

class Thermo_Base;

inline constexpr double kScrapMetalShare = 0.8;

// The oxidised fraction of each element of the scrap analysis `a` (mass fractions in element
// order, the gangue at gangue_col, 0 for none). `a` itself becomes the analysis of the
// oxidised scrap. A scrap without silicon has no silicon oxide. A programme without solution
// is a fatal error.
std::unique_ptr<Vect_Reel> FerrOxyd(Vect_Reel& a, double N, const Thermo_Base& thermo,
                                    int gangue_col);

}  // namespace meltora
