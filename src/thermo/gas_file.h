#pragma once
// The gas file "GAZ.txt": gas names, constants, enthalpy table, oxygen demand and the gases
// formed by combustion.
#include <array>
#include <memory>
#include <string>

#include "foundation/obj_base.h"

namespace meltora {

class Name_List;
class Obj_Factory;

struct Gas_Items {
  int m = 0;  // gases
  int u = 0;  // label words before the entries of the "GAZ 1 FORME" line
  // Gas_Names, Gas_Molar_Mass, … Gas_Formed_Frac_2, in item order.
  std::array<std::unique_ptr<Obj_Base>, 10> items;

  const Name_List& Names() const;
};

// Reads the gas file; every failure is a fatal error.
Gas_Items Read_Gas_File(Obj_Factory& factory, const std::string& gas_path);

// Degree of the polynomials fitted to a gas enthalpy table of r rows: 2 × ⌊r / 6⌋, at most 12.
int Gas_Degree(int rows);

}  // namespace meltora
