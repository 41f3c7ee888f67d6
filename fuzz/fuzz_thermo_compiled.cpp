// Loads arbitrary bytes as a compiled thermochemical file and binds it; a bound database is
// then read through every accessor the engine uses.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "foundation/matrices.h"
#include "foundation/obj_list.h"
#include "fuzz_support.h"
#include "models/tab_poly.h"
#include "shell/standard_factory.h"
#include "thermo/thermo_base.h"

// The target returns 0 for accepted and rejected input alike; only a crash or a sanitizer report
// counts as a finding.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string path = meltora::fuzzing::Temp_Path("meltora_fuzz_thermo.d");
  {
    // The inner block destroys the stream, which flushes and closes the file before CreateFromFile
    // opens the same path.
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  auto list = meltora::Obj_List::CreateFromFile(&meltora::Standard_Factory(), path, true);
  meltora::Thermo_Base base;
  // The status is tested first, so a list that failed to load is not moved into the base. Input
  // rejected at either step ends the run before any accessor is called.
  if (list->GetStatus() != 0 || !base.Bind_Thermo(std::move(list))) return 0;
  double sum = 0.0;
  for (int k = 1; k <= 4; ++k) {
    for (int e = 1; e <= base.Elt_Count(); ++e) sum += base.Elt_Enthalpy(k).Eval(e, 1500.0);
  }
  for (int g = 1; g <= base.Gas_Count(); ++g) {
    sum += base.Gas_Enthalpy().Eval(g, 200.0) + base.Gas_PCS().Get(g);
    sum += base.Gas_Formed_1().Get(g) + base.Gas_Formed_2().Get(g);
  }
  for (int e = 1; e <= base.Elt_Count(); ++e) {
    sum += base.Elt_Gas_1().Get(e) + base.Elt_Gas_Frac_2().Get(e);
    for (int c = 1; c <= base.Class_Count(); ++c) sum += base.Class_Yield_Gas().Get(e, c);
  }
  // The volatile write keeps the optimiser from dropping the sum and the reads behind it.
  volatile double sink = sum;
  (void)sink;
  return 0;
}
