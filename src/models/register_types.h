#pragma once
#include "foundation/obj_factory.h"

namespace meltora {

// The function models, point tables and polynomial sets (codes 15, 16, 20 to 29, 100 to 300).
void Register_Model_Types(Obj_Factory& factory);

}  // namespace meltora
