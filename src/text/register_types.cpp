/*
 * Registers the maker of Name_List with the factory under code 8.
 */
#include "text/register_types.h"

#include "text/name_list.h"

namespace meltora {

void Register_Text_Types(Obj_Factory& factory) {
  factory.Register(8, Maker_Of<Name_List>());
}

}  // namespace meltora
