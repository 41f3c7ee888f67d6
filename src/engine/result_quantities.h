#pragma once
// The physical results of a charge bed: iron and returns compositions, slag and its basicity,
// top gas and blast, per unit mass of iron.
#include "engine/run_results.h"

namespace meltora {

class Project_Model;
class Thermo_Base;

// What the results are computed from: the per-material data (the base state and yields) and
// the study, whose returns rate Return_Data[1] is the one in use.
struct Result_Inputs {
  const Thermo_Base* thermo = nullptr;
  const Project_Model* model = nullptr;
  const Run_Materials* run = nullptr;
};

// P and Q from the solution X (materials, blast, CO, CO2, losses).
void Calc_Fonte(const Result_Inputs& in, const Vect_Reel& X, Bed_Results& out);
// S and its basicity index; needs Q.
void Calc_Laitier(const Result_Inputs& in, const Vect_Reel& X, Bed_Results& out);
// (CaO + MnO + MgO) / (SiO2 + Al2O3) of the slag S; 0 when the slag holds no silica or
// alumina, the index being undefined then. An element the database lacks counts 0.
double Indice_Basicite(const Thermo_Base& thermo, const Vect_Reel& S);
// Gt and Go, the masses of the top gas and its dust; needs Q.
void Top_Gas_Masses(const Result_Inputs& in, const Vect_Reel& X, Bed_Results& out);
// Top_Gas_Masses, then GtFrac, Vt and Rho_t.
void Calc_Gaz(const Result_Inputs& in, const Vect_Reel& X, Bed_Results& out);
// Gb, Mb, GbFrac and Rho_b.
void Calc_Vent(const Result_Inputs& in, const Vect_Reel& X, Bed_Results& out);

// The four in the order of a report.
void Calc_Results(const Result_Inputs& in, const Vect_Reel& X, Bed_Results& out);

}  // namespace meltora
