// Reads arbitrary text as the two thermochemical source files (split at the first zero byte):
// the reader must end in a result or a fatal report, never in a crash.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "shell/standard_factory.h"
#include "thermo/mth.h"

namespace {

void Write(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  meltora::fuzzing::Install_Quiet_UI();
  static const std::string thermo = meltora::fuzzing::Temp_Path("THERMO.txt");
  static const std::string gas = meltora::fuzzing::Temp_Path("GAZ.txt");
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t cut = input.find('\0');
  Write(thermo, input.substr(0, cut));
  Write(gas, cut == std::string_view::npos ? std::string_view() : input.substr(cut + 1));
  try {
    bool ok = false;
    auto result = meltora::Mth(meltora::Standard_Factory(), thermo, gas, ok);
  } catch (const meltora::Fatal_Exit&) {
  }
  return 0;
}
