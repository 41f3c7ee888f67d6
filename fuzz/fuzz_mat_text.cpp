// Converts arbitrary text as an exported material base, then extracts every material of it.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "foundation/obj_list.h"
#include "fuzz_support.h"
#include "materials/extract_materials.h"
#include "materials/mat_base.h"
#include "materials/read_mat_text.h"
#include "shell/standard_factory.h"
#include "text/name_list.h"

// The converted base serves as all three bases of the extraction, and its own name list is the
// selection, so every name asked for comes from the input itself.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string path = meltora::fuzzing::Temp_Path("meltora_fuzz_base.TXT");
  {
    // The inner scope closes the stream, which flushes the bytes before Read_Mat_Text opens the
    // path.
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  bool ok = false;
  auto base = meltora::Read_Mat_Text(meltora::Standard_Factory(), path, ok);
  // Only a null base stops here. One that is returned is extracted whatever ok says.
  if (base == nullptr) return 0;
  meltora::Name_List elements;
  elements.SetSize(4, 3);
  elements.Put(1, "Fe");
  elements.Put(2, "C");
  elements.Put(3, "Si");
  elements.Put(4, "X_?");
  auto extracted = meltora::Extract_Materials(*base, *base, *base, base->Names(), elements,
                                              meltora::Standard_Factory());
  return 0;
}
