#include "shell/standard_factory.h"

namespace meltora {

Obj_Factory& Standard_Factory() {
  static Obj_Factory factory;
  static const bool registered = [] {
    Register_Foundation_Types(factory);
    return true;
  }();
  (void)registered;
  return factory;
}

}  // namespace meltora
