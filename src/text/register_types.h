#pragma once
#include "foundation/obj_factory.h"

namespace meltora {

// The name list (code 8).
void Register_Text_Types(Obj_Factory& factory);

}  // namespace meltora
