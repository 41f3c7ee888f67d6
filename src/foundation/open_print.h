#pragma once
// Open_Print: one object sent to a destination of the shared text output.
#include <string>

namespace meltora {

class Obj_Base;

// Writes object.Print(255, 8, 3) to the destination `name`, replacing what it held.
// False when the destination could not be written.
bool Open_Print(const std::string& name, const Obj_Base& object);

}  // namespace meltora
