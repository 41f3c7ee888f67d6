#pragma once
// The reader of the thermochemical text files: "THERMO.txt" (elements in solids and liquids,
// material classes) and "GAZ.txt" (gases), compiled into one Thermo_Data.
#include <memory>
#include <string>

#include "thermo/thermo_items.h"

namespace meltora {

class Obj_Factory;

// Reads both files into the 30 items with the class names attached. ok is set only when both
// were read to the end; every failure, a result that breaks the layout included, is a fatal
// error, so a caller that gets control back always has ok true.
std::unique_ptr<Thermo_Data> Mth(Obj_Factory& factory, const std::string& thermo_path,
                                 const std::string& gas_path, bool& ok);

// Degree of the polynomials fitted to element enthalpy table k (1..4) of r rows.
int Element_Degree(int table, int rows);

}  // namespace meltora
