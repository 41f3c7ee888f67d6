// Loads arbitrary bytes as a stored object list, the form of every compiled base file.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "foundation/obj_list.h"
#include "fuzz_support.h"
#include "shell/standard_factory.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string path = meltora::fuzzing::Temp_Path("meltora_fuzz_object.bin");
  {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  auto whole = meltora::Obj_List::CreateFromFile(&meltora::Standard_Factory(), path, true);
  auto parts = meltora::Obj_List::CreateFromFile(&meltora::Standard_Factory(), path, false);
  return 0;
}
