// Loads arbitrary bytes as one stored object record through the factory, the way the compiled
// thermochemical data bring back their function models, then uses what was loaded.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "foundation/obj_file.h"
#include "fuzz_support.h"
#include "models/fonc_reel.h"
#include "models/tab_poly.h"
#include "shell/standard_factory.h"

// Each input goes through a scratch file into the shared Obj_File. A 16-bit type code is read
// first, the factory makes an object of that type, and Load takes its fields from the same open
// file. Only an object whose status is still 0 afterwards is evaluated and then copied into a
// fresh object of its own type.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string path = meltora::fuzzing::Temp_Path("meltora_fuzz_models.bin");
  {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  meltora::Obj_File& file = meltora::Obj_File::Shared();
  meltora::Obj_Base outcome;
  file.Open(path, meltora::Obj_File::kRead, outcome);
  std::uint16_t code = 0;
  // An input too short for the code fails with the file already open. It is closed before
  // returning because the next input opens the same shared object.
  if (outcome.GetStatus() != 0 || !file.Read_U16(code)) {
    if (file.Is_Open()) file.Close(outcome);
    return 0;
  }
  auto object = meltora::Standard_Factory().NewOfType(code);
  object->Load();
  file.Close(outcome);
  if (object->GetStatus() != 0) return 0;
  if (auto* f = dynamic_cast<meltora::Fonc_Reel*>(object.get())) {
    f->Eval(0.5);
    f->Slope(0.5);
    if (auto d = f->Derivative()) d->Eval(0.5);
    if (auto p = f->Primitive(0.0, 1.0)) p->Eval(0.5);
  } else if (auto* set = dynamic_cast<meltora::Tab_Poly*>(object.get())) {
    std::vector<double> out(static_cast<std::size_t>(set->Count()));
    set->EvalAll(0.5, out);
    set->Derivatives();
  }
  auto copy = meltora::Standard_Factory().NewOfType(object->TypeCode());
  copy->Assign(*object);
  return 0;
}
