#pragma once
// What the results writers read, gathered as references so that a caller (or a test) hands
// every quantity over in one piece.
#include <string>

#include <vector>

#include "engine/run_results.h"

namespace meltora {

class Category_Labels;
struct Bed_Sensitivity;
struct Study_Value;
class Mat_Reel;
class Project_Model;
class Thermo_Base;
class Vect_Reel;

// One optimal-bed run.
struct Bed_Report_Input {
  const Project_Model& project;
  const Thermo_Base& thermo;
  const Run_Materials& materials;
  const Run_Enthalpies& enthalpies;
  // The solution: the quantity of each material, then blast, CO, CO2 and heat losses, per
  // unit of iron.
  const Vect_Reel& X;
  const Bed_Results& results;
  double marg_ret = 0.0;  // marginal value of the returns
  double avg_ret = 0.0;   // average value of the returns
  // Printed before material names; loading the template replaces them.
  Category_Labels& labels;
  // The sensitivity section, when given and valid.
  const Bed_Sensitivity* sensitivity = nullptr;
};

// One pivot-values run.
struct Pivot_Report_Input {
  const Project_Model& project;
  // The run's materials: their families and their places in the study.
  const Run_Materials& materials;
  // Column 1 the practical reference bed, column 1 + k its derivative for metallic material k.
  const Mat_Reel& piv_lits;
  // Material cost of the reference bed, then its derivative per metallic material.
  const Vect_Reel& piv_cout;
  // Pivot value of each metallic material.
  const Vect_Reel& piv_valeur;
  int ref = 1;  // the reference material
  Category_Labels& labels;
  // The full programme's price limit of each material and the limits the pivot programmes
  // leave out, when given.
  const Bed_Sensitivity* reference = nullptr;
  const std::vector<Study_Value>* left_out = nullptr;
};

// Content of element e in material j of the run; 0 outside the compositions.
double Content(const Run_Materials& materials, int j, int e);

// Name and price of material j of the run, read at its place in the study (a preselected name
// that no base holds is not in the run).
const std::string& Material_Name(const Project_Model& project, const Run_Materials& materials,
                                 int j);
double Material_Price(const Project_Model& project, const Run_Materials& materials, int j);
// Cost per tonne of the blast (g = 1), of CO (2) and of CO2 (3), after the material prices.
double Gas_Cost(const Project_Model& project, int g);

}  // namespace meltora
