// Opens arbitrary bytes as a study file (zero bytes and CR as they are on disk) in the main
// window on real bases, then brings its preselection in line with the bases.
#include <cstdint>

#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  meltora::Main_Win& win = meltora::fuzzing::Window();
  static const std::string study = meltora::fuzzing::Temp_Path("ETUDE.D");
  meltora::fuzzing::Write_File(study, meltora::fuzzing::Bytes(data, size));
  try {
    win.Modified = false;
    if (win.Open_Study(study)) win.Resync_Bases();
  } catch (const meltora::Fatal_Exit&) {
  }
  return 0;
}
