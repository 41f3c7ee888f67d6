/*
 * Prints one object to a named destination through the shared output, reporting the result of
 * closing it.
 */
#include "foundation/open_print.h"

#include "foundation/obj_base.h"
#include "output/print_output.h"

namespace meltora {

bool Open_Print(const std::string& name, const Obj_Base& object) {
  Print_Output& output = Print_Output::Shared();
  output.Open(name);
  object.Print(255, 8, 3);
  return output.Close();
}

}  // namespace meltora
