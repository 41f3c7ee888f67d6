/*
 * Ties type codes to makers of the foundation classes, so that a factory can create the right
 * object from a code found in a stored file.
 */
#include "foundation/matrices.h"
#include "foundation/obj_factory.h"
#include "foundation/obj_list.h"
#include "foundation/object_stacks.h"
#include "foundation/values.h"
#include "foundation/vectors.h"

namespace meltora {

void Register_Foundation_Types(Obj_Factory& factory) {
  factory.Register(1, Maker_Of<Val_Reel>());
  factory.Register(2, Maker_Of<Val_Ent>());
  factory.Register(3, Maker_Of<Val_Chaine>());
  factory.Register(4, Maker_Of<Vect_Reel>());
  factory.Register(5, Maker_Of<Vect_Ent>());
  factory.Register(6, Maker_Of<Vect_Octet>());
  factory.Register(7, Maker_Of<Mat_Reel>());
  factory.Register(9, Maker_Of<Vect_Bool>());
  // A list creates its elements through its factory while loading and fails without one, hence the
  // different maker.
  factory.Register(11, Maker_With_Factory<Obj_List>());
  factory.Register(12, Maker_Of<Pile_Obj>());
  factory.Register(13, Maker_Of<Pile_Obj>());  // the variant with a spare link field
  factory.Register(14, Maker_Of<Tab_Obj>());
  factory.Register(17, Maker_Of<Mat_Ent>());
}

}  // namespace meltora
