#pragma once
// The bound thermochemical database: the loaded Thermo_Data with typed access to its items,
// the reference and working class matrices, and the element positions computed at binding.
#include <array>
#include <memory>

#include "thermo/thermo_items.h"

namespace meltora {

// Positions in Elt_Names of the elements, and in Gas_Names of the gases, that the engine
// looks up by name (without regard to case); 0 when absent.
struct Engine_Elements {
  int C = 0;
  int Si = 0;
  int O = 0;
  int Fe = 0;
  int X = 0;  // "X_?"
  int H = 0;
  int Al = 0, Ca = 0, Mn = 0, Mg = 0;
  int O2 = 0, N2 = 0, H2O = 0, H2 = 0, CO = 0, CO2 = 0;
};

class Thermo_Base {
 public:
  Thermo_Base();
  ~Thermo_Base();
  Thermo_Base(const Thermo_Base&) = delete;
  Thermo_Base& operator=(const Thermo_Base&) = delete;

  // Takes a loaded Thermo_Data and binds its items. False, and nothing held, when the list
  // does not have the layout (Bind_Items).
  bool Bind_Thermo(std::unique_ptr<Thermo_Data> data);
  // Releases the database and every working matrix.
  void Release();
  bool Bound() const { return data_ != nullptr; }

  // The accessors below need a bound database.
  const Thermo_Data& Data() const { return *data_; }
  int Elt_Count() const;
  int Gas_Count() const;
  int Class_Count() const;

  const Name_List& Class_Names() const { return *items_.Class_Names; }
  const Name_List& Elt_Names() const { return *items_.Elt_Names; }
  const Vect_Reel& Elt_Molar_Mass() const { return *items_.Elt_Molar_Mass; }
  const Vect_Reel& Elt_Oxide_Ratio() const { return *items_.Elt_Oxide_Ratio; }
  const Vect_Reel& Elt_Reduction_H() const { return *items_.Elt_Reduction_H; }
  const Vect_Reel& Elt_Dilution_H0() const { return *items_.Elt_Dilution_H0; }
  const Mat_Reel& Elt_Dilution_H12() const { return *items_.Elt_Dilution_H12; }
  // Enthalpy set k, 1..4.
  const Tab_Poly& Elt_Enthalpy(int k) const;
  const Vect_Bool& Elt_Gas_Flag() const { return *items_.Elt_Gas_Flag; }
  const Vect_Ent& Elt_Gas_1() const { return *items_.Elt_Gas_1; }
  const Vect_Ent& Elt_Gas_2() const { return *items_.Elt_Gas_2; }
  const Vect_Reel& Elt_Gas_Frac_1() const { return *items_.Elt_Gas_Frac_1; }
  const Vect_Reel& Elt_Gas_Frac_2() const { return *items_.Elt_Gas_Frac_2; }
  const Name_List& Gas_Names() const { return *items_.Gas_Names; }
  const Vect_Reel& Gas_Molar_Mass() const { return *items_.Gas_Molar_Mass; }
  const Vect_Reel& Gas_Pure_Content() const { return *items_.Gas_Pure_Content; }
  const Vect_Reel& Gas_PCS() const { return *items_.Gas_PCS; }
  const Tab_Poly& Gas_Enthalpy() const { return *items_.Gas_Enthalpy; }
  const Vect_Reel& Gas_Comburivore() const { return *items_.Gas_Comburivore; }
  const Vect_Ent& Gas_Formed_1() const { return *items_.Gas_Formed_1; }
  const Vect_Ent& Gas_Formed_2() const { return *items_.Gas_Formed_2; }
  const Vect_Reel& Gas_Formed_Frac_1() const { return *items_.Gas_Formed_Frac_1; }
  const Vect_Reel& Gas_Formed_Frac_2() const { return *items_.Gas_Formed_Frac_2; }

  // The class matrix read from the file.
  const Mat_Reel& Reference_Matrix(Class_Kind kind) const;
  // The matrix in use: the reference one, or the one a run installed.
  const Mat_Reel& Working_Matrix(Class_Kind kind) const;
  const Mat_Reel& Class_State() const { return Working_Matrix(Class_Kind::State); }
  const Mat_Reel& Class_Dissociation_H() const {
    return Working_Matrix(Class_Kind::Dissociation_H);
  }
  const Mat_Reel& Class_Yield_Iron() const { return Working_Matrix(Class_Kind::Yield_Iron); }
  const Mat_Reel& Class_Yield_Slag() const { return Working_Matrix(Class_Kind::Yield_Slag); }
  const Mat_Reel& Class_Yield_Gas() const { return Working_Matrix(Class_Kind::Yield_Gas); }

  // A run's own matrix takes the working place of `kind` (destroying one installed before);
  // the base owns it until Reset_Class_Matrices. Null puts the reference matrix back.
  Mat_Reel* Install_Working(Class_Kind kind, std::unique_ptr<Mat_Reel> matrix);
  // The matrix a run installed in the working place of `kind`; null while the reference one
  // is in use.
  Mat_Reel* Installed(Class_Kind kind);
  // Destroys every installed matrix; the working matrices are the reference ones again.
  void Reset_Class_Matrices();

  // Positions in Elt_Names of Group_Oxidised and Group_Volatile (0 for an absent member).
  const Vect_Ent& Oxidised_Positions() const { return *oxidised_; }
  const Vect_Ent& Volatile_Positions() const { return *volatile_; }
  const Engine_Elements& Positions() const { return positions_; }

 private:
  std::unique_ptr<Thermo_Data> data_;
  Thermo_Items items_;
  std::array<std::unique_ptr<Mat_Reel>, kClassKinds> installed_;
  std::unique_ptr<Vect_Ent> oxidised_;
  std::unique_ptr<Vect_Ent> volatile_;
  Engine_Elements positions_;
};

}  // namespace meltora
