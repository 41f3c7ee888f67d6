#pragma once
// The per-material data of a run: the class matrices of the database turned into matrices of
// elements × the run's materials, with the scrap oxidation, the oxygen rebalancing, the
// silicon state of ferro-silicon and silicon carbide, and the study's own iron yields.
#include <string>
#include <string_view>

#include "engine/run_results.h"

namespace meltora {

class Project_Model;
class Thermo_Base;

// Fills St, Dis, Yf, Ys, Yg, the returns' vectors and the classes of run.compositions (whose
// compositions change: scraps are oxidised, the oxygen and catch-all of the others
// rebalanced). gangue_col is the gangue position of the scrap vectors, 0 for none. The
// returns melt as a pig iron does: the pig-iron class with the study's "Font" yield line.
// A database without ferro-silicon or silicon-carbide class is a fatal error. Returns, when a
// scrap's analysis cannot be oxidised, the message that names it (Windows-1252; the run is
// then not prepared), and otherwise nothing.
std::string Rd_Ox_Th(const Thermo_Base& thermo, const Project_Model& model, int gangue_col,
                     Run_Materials& run);

// The silicon content a name states by its last word ("Ferro-silicium 75": 0.75), the name
// split at " ", "_", "-" and "."; 0 when that word is not a number.
double Nominal_Content(std::string_view name);

// The composition vector of material m of the run.
Vect_Reel& Composition(const Run_Materials& run, int m);

}  // namespace meltora
