#pragma once
// What one charge-bed run leaves for the reports: the enthalpies evaluated at the study's
// temperatures, the per-material data of the run, the solution, and the physical results of
// the solution. The engine fills it; the report writers only read it.
#include <memory>

#include "foundation/matrices.h"
#include "foundation/obj_list.h"

namespace meltora {

// Enthalpies at the study's temperatures, one value per element (H1 to H5) or per gas (Hb, Ht).
struct Run_Enthalpies {
  Vect_Reel H1;  // element as charged, at the charge temperature (set 1)
  Vect_Reel H2;  // element dissolved in the iron, at the iron temperature (set 2)
  Vect_Reel H3;  // oxide as charged, at the charge temperature (set 3)
  Vect_Reel H4;  // oxide in the slag, at the slag temperature (set 4)
  Vect_Reel H5;  // oxide carried by the top gas, at the top-gas temperature (set 3)
  Vect_Reel Hb;  // gases at the blast temperature
  Vect_Reel Ht;  // gases at the top-gas temperature
};

// The preselected materials of the run and their per-material data (elements × materials).
struct Run_Materials {
  int n_scrap = 0;
  int n_pig = 0;
  int n_add = 0;
  int Count() const { return n_scrap + n_pig + n_add; }
  // Material compositions (one Vect_Reel of mass fractions per material, element order), with
  // the selected names attached.
  std::unique_ptr<Obj_List> compositions;
  Mat_Reel St, Dis, Yf, Ys, Yg;  // state, dissociation heat and the three yields
  Vect_Reel RYf, RYs, RYg;       // the yields of the returns
  Vect_Reel RSt, RDis;           // the state and dissociation heat of the returns
  Vect_Ent classes;              // class number of each material
  Vect_Ent selection;            // position of each material in the study's Sel_Names
};

// The physical results of a solution, per unit mass of liquid iron.
struct Bed_Results {
  Vect_Reel P;            // iron composition (mass fractions)
  Vect_Reel Q;            // returns composition
  Vect_Reel S;            // oxide of each element in the slag
  double Basicity = 0.0;  // basicity index of the slag: (CaO + MnO + MgO) / (SiO2 + Al2O3)
  Vect_Reel Gt;           // top gas, mass per species
  Vect_Reel Go;           // dust: oxides of non-gaseous elements carried by the top gas
  Vect_Reel GtFrac;       // top-gas molar fractions
  double Vt = 0.0;        // top-gas normal volume
  double Rho_t = 0.0;
  Vect_Reel Gb;      // blast composition by mass (sums to 1)
  double Mb = 0.0;   // blast mass, oxygen injection included
  Vect_Reel GbFrac;  // blast molar fractions
  double Rho_b = 0.0;
};

}  // namespace meltora
