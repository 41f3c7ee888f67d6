#include "foundation/obj_factory.h"
#include "models/liste_pts.h"
#include "models/register_types.h"

namespace meltora {

void Register_Model_Types(Obj_Factory& factory) {
  factory.Register(15, [](Obj_Factory&) -> std::unique_ptr<Obj_Base> {
    return std::make_unique<Liste_Pts>(15);
  });
  factory.Register(16, [](Obj_Factory&) -> std::unique_ptr<Obj_Base> {
    return std::make_unique<Liste_Pts>(16);
  });
}

}  // namespace meltora
