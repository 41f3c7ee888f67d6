#pragma once
// The exported text form of a material base: a header line of column names, then one line per
// material, its name in a field at the left and one number per column after it.
#include <memory>
#include <string>

namespace meltora {

class Mat_Base;
class Obj_Factory;

// The header line of an exported text file: it contains " Fe ", " C " and " Si ", in any case.
bool Is_Mat_Header(const std::string& line);

// Converts an exported text file into a base. ok is false, and the result null, when the file
// cannot be read, has no header line (one containing " Fe ", " C " and " Si " in any case), or
// has more materials than a name list holds.
std::unique_ptr<Mat_Base> Read_Mat_Text(Obj_Factory& factory, const std::string& text_path,
                                        bool& ok);

}  // namespace meltora
