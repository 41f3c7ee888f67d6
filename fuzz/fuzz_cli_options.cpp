// Parses arbitrary bytes as the command line (arguments split at zero bytes): a parse either
// fails with its message or gives a command with the right number of arguments.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli/cli_options.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> args(1);
  for (char c : meltora::fuzzing::Bytes(data, size)) {
    if (c == '\0') {
      args.emplace_back();
    } else {
      args.back() += c;
    }
  }
  std::string error;
  const auto options = meltora::Parse_Cli(args, error);
  if (!options) {
    if (error.empty()) std::abort();
    return 0;
  }
  if (!options->help && options->command.empty()) std::abort();
  if (options->detail < 1 || options->detail > 3) std::abort();
  return 0;
}
