#pragma once
// A small thermochemical database (9 elements, 6 gases, 6 material classes) and a small study
// of two scraps, one pig iron, a coke and a flux, with hand-set per-material data, for the
// engine's tests.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/charge_programme.h"
#include "engine/result_quantities.h"
#include "engine/run_results.h"
#include "project/project_model.h"
#include "thermo/thermo_base.h"

namespace meltora::testing {

// Element and gas numbers of the small database.
enum Element_Number { kFe = 1, kC, kSi, kMn, kCa, kAl, kH, kO, kX };
inline constexpr int kElements = 9;
enum Gas_Number { kCO = 1, kCO2, kN2, kO2, kH2O, kH2 };
inline constexpr int kGases = 6;
// Classes: Ferrailles, Fontes, Coke, Ferro-silicium, Carbure de silicium, Fondants.
inline constexpr int kClasses = 6;

// Enthalpy of element e in table k (1..4) at temperature t, and of gas g: exact quadratics.
double Table_H(int k, int e, double t);
double Gas_Table_H(int g, double t);

// The text lines of the database, in UTF-8.
std::vector<std::string> Small_Thermo_Lines();
std::vector<std::string> Small_Gas_Lines();

// The database compiled by Mth from those lines (or from the given ones) and bound.
std::unique_ptr<Thermo_Base> Small_Thermo(const std::vector<std::string>& thermo_lines =
                                              Small_Thermo_Lines());

// A study line "$_M" with the name in its 29-character field, then the five numbers.
std::string Material_Line(const std::string& name, const std::string& numbers, bool ref = false);
// The small study: scraps "Acier A", "Acier B", pig iron "Fonte F", additions "Coke C" and
// "Castine", with a yield section unless without_yields.
std::vector<std::string> Small_Study_Lines(bool with_yields = true);
std::unique_ptr<Project_Model> Read_Small_Study(const std::vector<std::string>& lines);

// A composition or a column: values by element number, the others 0.
using Element_Values = std::vector<std::pair<int, double>>;
void Put_Values(Vect_Reel& v, int count, const Element_Values& values);

// The run list of materials: one composition per material, the names attached.
std::unique_ptr<Obj_List> Compositions(const std::vector<std::string>& names,
                                       const std::vector<Element_Values>& values);

// The title and message of the fatal report that action ends with; empty when it does not.
struct Fatal_Report_Shown {
  std::string title;
  std::string message;
};
Fatal_Report_Shown Fatal_Of(const std::function<void()>& action);

// The optimum that GLPK finds for an LP file (native path); NaN when it finds none.
double Glpk_Optimum(const std::string& native_path);
// GLPK's optimal solution of an LP file, one value per column; empty when it finds none.
std::vector<double> Glpk_Solution(const std::string& native_path);

// Expects the two programmes to hold the same numbers and names, bit for bit.
void Expect_Same_Programme(const Charge_Programme& a, const Charge_Programme& b);

// The small study with hand-set per-material data (these matrices also serve as the working
// ones) and enthalpies.
struct Small_Bed {
  Small_Bed();
  Programme_Inputs Inputs() const;
  Result_Inputs Results() const;

  std::unique_ptr<Thermo_Base> thermo;
  std::unique_ptr<Project_Model> model;
  Run_Materials run;
  Run_Enthalpies h;
};

}  // namespace meltora::testing
