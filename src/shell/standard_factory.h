#pragma once
#include "foundation/obj_factory.h"

namespace meltora {

// The program's one factory, holding every subsystem's classes; built on first use.
Obj_Factory& Standard_Factory();

}  // namespace meltora
