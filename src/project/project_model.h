#pragma once
// The model of an open study: the list Project_Data with the selected material names attached,
// the side quantities beside it, and the references that Bind_Project finds by position.
//
// Items of Project_Data, in order: Gen_Data (8), Return_Data (4), z constraint pairs (a Name_List
// of element names, a Vect_Reel of coefficients followed by the bound), the Val_Chaine
// "$_THERMO", Temp_Data (6), Comb_Data (3), Quality_Data (5), Price_Data (H + 3), Low_Bound (H),
// High_Bound (H), then optionally Yield_Names, Yield_Columns and Yield_Matrix.
#include <memory>

#include "foundation/obj_list.h"
#include "foundation/vectors.h"

namespace meltora {

class Mat_Reel;
class Name_List;

inline constexpr char kThermoMarker[] = "$_THERMO";
// A minimum share that is not set, and the maximum share of a material without upper limit.
inline constexpr double kNoLowBound = -1.0;
inline constexpr double kNoHighBound = 1000000.0;
inline constexpr int kSelNamesWidth = 30;

class Project_Model {
 public:
  explicit Project_Model(Obj_Factory* factory);
  ~Project_Model();
  Project_Model(const Project_Model&) = delete;
  Project_Model& operator=(const Project_Model&) = delete;

  // The list itself. Bind_Project reads its items by position: change values through the
  // accessors and the structure only through the mutators below.
  Obj_List& Project_Data() { return data_; }
  const Obj_List& Project_Data() const { return data_; }

  // The attached names of the preselected materials, in file order (H of them).
  Name_List& Sel_Names();
  const Name_List& Sel_Names() const;
  int Material_Count() const;

  // The bound items; they throw std::logic_error while the model is not bound.
  Vect_Reel& Gen_Data() { return *Bound().gen; }
  const Vect_Reel& Gen_Data() const { return *Bound().gen; }
  Vect_Reel& Return_Data() { return *Bound().returns; }
  const Vect_Reel& Return_Data() const { return *Bound().returns; }
  Vect_Reel& Temp_Data() { return *Bound().temp; }
  const Vect_Reel& Temp_Data() const { return *Bound().temp; }
  Vect_Reel& Comb_Data() { return *Bound().comb; }
  const Vect_Reel& Comb_Data() const { return *Bound().comb; }
  Vect_Reel& Quality_Data() { return *Bound().quality; }
  const Vect_Reel& Quality_Data() const { return *Bound().quality; }
  // H prices, then the costs of blast, CO and CO2.
  Vect_Reel& Price_Data() { return *Bound().price; }
  const Vect_Reel& Price_Data() const { return *Bound().price; }
  Vect_Reel& Low_Bound() { return *Bound().low; }
  const Vect_Reel& Low_Bound() const { return *Bound().low; }
  Vect_Reel& High_Bound() { return *Bound().high; }
  const Vect_Reel& High_Bound() const { return *Bound().high; }

  // One-sided constraints k = 1 .. Constraint_Count(): sum of coefficient × content <= bound,
  // the bound being the last element of the coefficients.
  int Constraint_Count() const { return Bound().constraints; }
  const Name_List& Constraint_Names(int k) const;
  const Vect_Reel& Constraint_Coefs(int k) const;
  Vect_Reel& Constraint_Coefs(int k);

  // The yield items: line names (materials or families), column names (elements), and the
  // yields to the iron, one row per column name and one column per line name.
  bool Has_Yields() const { return Bound().yield_names != nullptr; }
  Name_List& Yield_Names() { return *Yields().yield_names; }
  const Name_List& Yield_Names() const { return *Yields().yield_names; }
  Name_List& Yield_Columns() { return *Yields().yield_columns; }
  const Name_List& Yield_Columns() const { return *Yields().yield_columns; }
  Mat_Reel& Yield_Matrix() { return *Yields().yield_matrix; }
  const Mat_Reel& Yield_Matrix() const { return *Yields().yield_matrix; }

  // Side quantities: the four limits as read (-1 when not set), the valuation of section 3,
  // the number of materials found in each base, the reference material (1-based).
  Vect_Reel& Min_Ratio() { return min_ratio_; }
  const Vect_Reel& Min_Ratio() const { return min_ratio_; }
  Vect_Reel& Max_Ratio() { return max_ratio_; }
  const Vect_Reel& Max_Ratio() const { return max_ratio_; }
  Vect_Reel& Min_Mass() { return min_mass_; }
  const Vect_Reel& Min_Mass() const { return min_mass_; }
  Vect_Reel& Max_Mass() { return max_mass_; }
  const Vect_Reel& Max_Mass() const { return max_mass_; }
  Vect_Reel& Valor_Data() { return valor_data_; }
  const Vect_Reel& Valor_Data() const { return valor_data_; }
  Vect_Ent& Cat_Counts() { return cat_counts_; }
  const Vect_Ent& Cat_Counts() const { return cat_counts_; }
  int Ref_Index() const { return ref_index_; }
  void Set_Ref_Index(int index) { ref_index_ = index; }

  // The carbon and silicon targets of the iron (set by Bind_Project).
  double Carbon_Target() const { return carbon_target_; }
  double Silicon_Target() const { return silicon_target_; }
  void Set_Targets(double carbon, double silicon);

  // Replaces the preselection: the names, their prices (H, the gas costs are kept) and their
  // four limits, then recomputes the bounds. False, and nothing changed, when the counts differ.
  bool Set_Materials(const Name_List& names, const Vect_Reel& prices, const Vect_Reel& min_ratio,
                     const Vect_Reel& max_ratio, const Vect_Reel& min_mass,
                     const Vect_Reel& max_mass);
  // Low_Bound and High_Bound from the four limits and the annual production Gen_Data[1].
  void Compute_Bounds();
  // The costs of blast, CO and CO2 at the end of Price_Data, from Valor_Data.
  void Compute_Gas_Costs();
  // Appends the yield items, or replaces them when the model has some. False, and nothing
  // changed, unless the matrix has one row per column name (at least one) and one column per
  // line name.
  bool Set_Yields(std::unique_ptr<Name_List> names, std::unique_ptr<Name_List> columns,
                  std::unique_ptr<Mat_Reel> matrix);

  friend bool Bind_Project(Project_Model& model);

 private:
  struct Refs {
    Vect_Reel* gen = nullptr;
    Vect_Reel* returns = nullptr;
    int constraints = 0;
    Vect_Reel* temp = nullptr;
    Vect_Reel* comb = nullptr;
    Vect_Reel* quality = nullptr;
    Vect_Reel* price = nullptr;
    Vect_Reel* low = nullptr;
    Vect_Reel* high = nullptr;
    Name_List* yield_names = nullptr;
    Name_List* yield_columns = nullptr;
    Mat_Reel* yield_matrix = nullptr;
  };
  const Refs& Bound() const;
  const Refs& Yields() const;

  Obj_List data_;
  Refs refs_;
  bool bound_ = false;
  Vect_Reel min_ratio_;
  Vect_Reel max_ratio_;
  Vect_Reel min_mass_;
  Vect_Reel max_mass_;
  Vect_Reel valor_data_{0.0, 0.0, 0.0};
  Vect_Ent cat_counts_{0, 0, 0};
  int ref_index_ = 1;
  double carbon_target_ = 0.0;
  double silicon_target_ = 0.0;
};

// Finds the items by position: z = (position of the first string item - 3) / 2, the items after
// the marker, the yield items when present; checks their kinds and sizes and sets the carbon
// target Quality_Data[4] + Gen_Data[2] × (Quality_Data[3] - Quality_Data[4]) and the silicon
// target Quality_Data[5]. False, and the model unbound, when the list is not a project model.
bool Bind_Project(Project_Model& model);

// Destroys the model with its attached names and side quantities.
void Free_Project(std::unique_ptr<Project_Model>& model);

// The minimum and maximum share (t per t of iron) of one material from its four limits (-1 when
// not set) and the annual production fq (0.1 when <= 0).
double Low_Share(double min_ratio, double min_mass, double fq);
double High_Share(double max_ratio, double max_mass, double fq);

}  // namespace meltora
