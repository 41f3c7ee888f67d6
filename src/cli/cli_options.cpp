#include "cli/cli_options.h"

#include <charconv>
#include <map>

namespace meltora {

const char* const kCliUsage =
    "usage: meltora-cli [OPTIONS] COMMAND ...\n"
    "  bed STUDY        optimal charge bed: writes the results file and prints it\n"
    "  pivot STUDY      pivot values: writes the results file and prints it\n"
    "  new STUDY        new study from the data template, saved as STUDY\n"
    "  refresh          take in the exported material files of the bases folder\n"
    "  lp STUDY FILE    the charge-bed programme of STUDY, in LP format\n"
    "options:\n"
    "  --config FILE    configuration file (default: Mel_Def.OPT in the current folder)\n"
    "  --detail 1|2|3   1 bed and detailed balances, 2 bed and summary (default), 3 bed only\n"
    "  --increment N    results named after the study's first 6 characters and N\n"
    "  --quiet          do not print the report\n"
    "  --help           this text\n"
    "exit status: 0 done, 1 error, 2 usage error, 3 no solution\n";

namespace {

bool Parse_Int(const std::string& text, int low, int high, int& value) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end && value >= low && value <= high;
}

const std::map<std::string, std::size_t>& Arities() {
  static const std::map<std::string, std::size_t> arities = {
      {"bed", 1}, {"pivot", 1}, {"new", 1}, {"refresh", 0}, {"lp", 2}};
  return arities;
}

}  // namespace

std::optional<Cli_Options> Parse_Cli(const std::vector<std::string>& args, std::string& error) {
  Cli_Options options;
  std::vector<std::string> positional;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool has_value = i + 1 < args.size();
    if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--quiet") {
      options.quiet = true;
    } else if (arg == "--config" || arg == "--detail" || arg == "--increment") {
      if (!has_value) {
        error = arg + " needs a value";
        return std::nullopt;
      }
      const std::string& value = args[++i];
      int number = 0;
      if (arg == "--config") {
        options.config = value;
      } else if (arg == "--detail") {
        if (!Parse_Int(value, 1, 3, number)) {
          error = "--detail takes 1, 2 or 3";
          return std::nullopt;
        }
        options.detail = number;
      } else {
        if (!Parse_Int(value, 0, 32767, number)) {
          error = "--increment takes a whole number from 0 to 32767";
          return std::nullopt;
        }
        options.increment = number;
      }
    } else if (arg.size() > 1 && arg[0] == '-') {
      error = "unknown option " + arg;
      return std::nullopt;
    } else {
      positional.push_back(arg);
    }
  }
  if (options.help) return options;
  if (positional.empty()) {
    error = "no command";
    return std::nullopt;
  }
  options.command = positional.front();
  options.arguments.assign(positional.begin() + 1, positional.end());
  const auto arity = Arities().find(options.command);
  if (arity == Arities().end()) {
    error = "unknown command " + options.command;
    return std::nullopt;
  }
  if (options.arguments.size() != arity->second) {
    error = options.command + " takes " + std::to_string(arity->second) + " argument(s)";
    return std::nullopt;
  }
  return options;
}

}  // namespace meltora
