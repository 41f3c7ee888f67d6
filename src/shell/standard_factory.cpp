/*
 * Creates the shared factory and registers the foundation, text and model types in it before the
 * first caller receives it.
 */
#include "shell/standard_factory.h"

#include "models/register_types.h"
#include "text/register_types.h"

namespace meltora {

Obj_Factory& Standard_Factory() {
  static Obj_Factory factory;
  // Initialising a static runs the registration exactly once, even when several threads make the
  // first call together.
  static const bool registered = [] {
    Register_Foundation_Types(factory);
    Register_Text_Types(factory);
    Register_Model_Types(factory);
    return true;
  }();
  (void)registered;
  return factory;
}

}  // namespace meltora
