#pragma once
// The linear programme whose optimum is the charge bed: one column per material, then the
// blast, the CO and the CO2 of the top gas and the heat losses, all per tonne of iron;
// equality rows first (metal, heat, losses, oxygen, carbon, combustion index, silicon and,
// when asked, basicity), then the "<=" rows of the limits.
#include <cstdint>
#include <memory>

#include "engine/lp_file.h"
#include "engine/run_results.h"

namespace meltora {

class Programme_Memo;
class Project_Model;
class Thermo_Base;

// The per-material matrices a programme is built from: the working ones of a solve.
struct Bed_Matrices {
  const Mat_Reel* St = nullptr;
  const Mat_Reel* Dis = nullptr;
  const Mat_Reel* Yf = nullptr;
  const Mat_Reel* Ys = nullptr;
  const Mat_Reel* Yg = nullptr;
};

struct Programme_Inputs {
  const Thermo_Base* thermo = nullptr;
  // The study; its returns rate Return_Data[1] is the one in use.
  const Project_Model* model = nullptr;
  // Compositions, returns vectors, counts and the materials' places in the study.
  const Run_Materials* run = nullptr;
  const Run_Enthalpies* enthalpies = nullptr;
  Bed_Matrices matrices;
  // Where the run keeps what its programmes build alike; none: everything is built.
  Programme_Memo* memo = nullptr;
};

// Minimise c·x subject to A x = b on rows 1..n_eq and A x <= b on the others, x >= 0.
struct Charge_Programme {
  Mat_Reel A;
  Vect_Reel b;
  Vect_Reel c;
  std::int16_t n_eq = 0;
  LP_Names names;  // materials by name, "vent", "CO", "CO2", "pertes"; one name per row
};

// Thresholds of the conditional rows.
inline constexpr double kLimitSet = 1e-13;      // scrap shares and equivalents
inline constexpr double kMinimumSet = 1e-6;     // a material's minimum
inline constexpr double kMaximumSet = 20.0;     // a material's maximum below this gets a row
inline constexpr double kMaximumMargin = 1e-6;  // a maximum at its minimum or at 0 is widened

// The place of material m in the study (its entry of Sel_Names, its price and bounds); the
// run's own order when the run has no selection map.
int Study_Place(const Run_Materials& run, int m);

// The cost of each column: the price of each material (from its place in the study), the
// costs of blast, CO and CO2, and 0 for the heat losses.
std::unique_ptr<Vect_Reel> Programme_Costs(const Project_Model& model, const Run_Materials& run);

// The charge-bed programme.
std::unique_ptr<Charge_Programme> BuildProgramme(const Programme_Inputs& in);

// The programme of the pivot values: the seven balance rows, every metallic material but
// `free` fixed to q[i], then the basicity row (B != -1) and the slag-quantity row.
std::unique_ptr<Charge_Programme> BuildPivotProgramme(const Programme_Inputs& in, int free,
                                                      const Vect_Reel& q);

// Whether the programme kept in the memo's pivot slot of the returns data in use frees a
// metallic material, as a programme that frees metallic material `free` would: the two differ
// in their fixed rows alone.
bool Pivot_Refixable(const Programme_Inputs& in, int free);
// The pivot programme that frees `free`, kept in that slot (in.memo must be set): the slot's
// programme with its fixed rows changed when Pivot_Refixable, otherwise BuildPivotProgramme
// (which reads the working matrices). The same numbers as BuildPivotProgramme(in, free, q).
Charge_Programme* Kept_Pivot_Programme(const Programme_Inputs& in, int free, const Vect_Reel& q);

}  // namespace meltora
