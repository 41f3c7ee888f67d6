// Opens arbitrary bytes as a study on real bases and runs both computing commands on it: the
// engine, then the report writers, which write the results files.
#include <cstdint>

#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  meltora::Main_Win& win = meltora::fuzzing::Window();
  static const std::string study = meltora::fuzzing::Temp_Path("CALCUL.D");
  meltora::fuzzing::Write_File(study, meltora::fuzzing::Bytes(data, size));
  try {
    win.Modified = false;
    if (!win.Open_Study(study)) return 0;
    win.Cmd_Optimal_Bed();
    win.Cmd_Pivot_Values();
  } catch (const meltora::Fatal_Exit&) {
  }
  return 0;
}
