#pragma once
// Captures what an object prints on the shared print output.
#include <string>

#include "foundation/obj_base.h"
#include "output/print_output.h"
#include "support/temp_dir.h"

namespace meltora::testing {

inline std::string Printed(const Obj_Base& object, std::uint8_t line_width, std::uint8_t width,
                           std::uint8_t decimals) {
  Temp_Dir dir;
  const std::string path = dir.File("print.txt");
  Print_Output& out = Print_Output::Shared();
  out.Open(path);
  object.Print(line_width, width, decimals);
  out.Close();
  return Read_Bytes(path);
}

}  // namespace meltora::testing
