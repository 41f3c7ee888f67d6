#pragma once
// The computing core of the pivot values: for every metallic material (scrap or pig iron), the
// price at which it would be exactly as attractive as the reference material in the bed.
#include <string>

#include <vector>

#include "engine/optimal_bed.h"
#include "engine/run_outcome.h"
#include "foundation/matrices.h"

namespace meltora {

class Charge_Run;

// Column 1: the practical reference bed; column j + 1: the derivatives for the change that
// metallic material j absorbs.
struct Pivot_Results {
  int M = 0;            // metallic materials: the first M materials of the run
  int ref = 0;          // the reference material in the run, within 1..M
  Mat_Reel Piv_Lits;    // the beds: materials, blast, CO, CO2, losses
  Mat_Reel Piv_Fonte;   // their iron compositions
  Vect_Reel Piv_Cout;   // their material costs
  Mat_Reel Piv_Traces;  // their trace-element indices, one row per limit of the study
  Vect_Reel Piv_Valeur;
  Vect_Reel Piv_Ecart;  // Piv_Valeur[j] - Piv_Valeur[ref]
  // The sensitivity of the reference bed (the full programme's optimum), and the limits of
  // the study that the pivot programmes leave out.
  Bed_Sensitivity reference;
  std::vector<Study_Value> left_out;
};

// Which search found no bed.
enum class Pivot_Search { None, Reference, Practical };

struct Pivot_Outcome {
  Pivot_Search failed = Pivot_Search::None;
  Run_Outcome outcome;
};

// The caption of the failure message of a search (Windows-1252): "Recherche lit de
// référence sans résultat", "Recherche lit de référence pratique sans résultat".
std::string Pivot_Failure_Caption(Pivot_Search search);

// Prepares the run, finds the reference bed and the practical reference bed, then one change
// per metallic material, and fills `out`. A change without solution leaves its material
// without pivot value (0). When a reference search fails, out holds nothing meaningful. The
// study's returns rate and the database's class matrices are restored whatever the end. With
// insight, a reference search without feasible point is explained.
Pivot_Outcome Pivot_Values(Charge_Run& run, Pivot_Results& out, Bed_Insight* insight = nullptr);

}  // namespace meltora
