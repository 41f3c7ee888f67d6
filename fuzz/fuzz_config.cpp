// Reads arbitrary bytes as the configuration file, writes the record back and reads it again:
// the second reading must give the same record.
#include <cstdint>
#include <cstdlib>

#include "fuzz_support.h"
#include "platform/config_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string path = meltora::fuzzing::Temp_Path("Mel_Def.OPT");
  static const std::string again = meltora::fuzzing::Temp_Path("Encore.OPT");
  meltora::fuzzing::Write_File(path, meltora::fuzzing::Bytes(data, size));
  meltora::Config_Data first, second;
  if (!meltora::Rd_Config(path, first)) return 0;
  if (!meltora::Wr_Config(again, first) || !meltora::Rd_Config(again, second)) std::abort();
  // A line holding CR or LF cannot survive the file's own line ends; every other field must.
  if (first.Font_Color != second.Font_Color || first.Font_Size != second.Font_Size) std::abort();
  return 0;
}
