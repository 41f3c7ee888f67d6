#pragma once
// How oxidised a scrap is: a small linear programme that shares the scrap's oxygen and gangue
// between the oxides of iron, silicon, aluminium, hydrogen and the catch-all element, the
// oxygen going first to the oxides that take the most heat to reduce.
#include <memory>
#include <string>

#include "foundation/vectors.h"

namespace meltora {

class Thermo_Base;

inline constexpr double kScrapMetalShare = 0.8;

// The oxidised fraction of each element of the scrap analysis `a` (mass fractions in element
// order, the gangue at gangue_col, 0 for none). `a` itself becomes the analysis of the
// oxidised scrap. A scrap without silicon has no silicon oxide. A programme without solution
// is loosened step by step: first the silicon above 0.3 % may stay metal, then only the
// oxygen balance must close, the whole catch-all lending its oxygen. When even that has no
// solution, the result is null and `fault` tells what is wrong with the analysis
// (Windows-1252, a sentence to follow the scrap's name).
std::unique_ptr<Vect_Reel> FerrOxyd(Vect_Reel& a, double N, const Thermo_Base& thermo,
                                    int gangue_col, std::string& fault);

}  // namespace meltora
