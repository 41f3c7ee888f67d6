#pragma once
// The command line of meltora-cli.
#include <optional>
#include <string>
#include <vector>

namespace meltora {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;  // a fatal error, or the command could not be done
inline constexpr int kExitUsage = 2;
inline constexpr int kExitNoSolution = 3;  // the programme has no solution

extern const char* const kCliUsage;

struct Cli_Options {
  std::string config;  // empty: the default configuration file
  std::string command;
  std::vector<std::string> arguments;  // UTF-8, as typed
  int detail = 2;
  std::optional<int> increment;
  bool quiet = false;
  bool sensitivity = false;
  bool help = false;
  // bed and pivot: the results also as JSON and as CSV (UTF-8 paths, as typed).
  std::string json_file;
  std::string csv_file;
  // sweep: what is swept, "price" (of the material sweep_name) or "target" (sweep_name "C" or
  // "Si"), and the range "FROM:TO:STEP" as typed.
  std::string sweep_kind;
  std::string sweep_name;
  std::string sweep_range;
  int threads = 0;  // compare and sweep: threads to run the studies on; 0 for the machine's
  bool version = false;
  bool csv = false;  // bases: a table for a spreadsheet
};

// The options, or nullopt with error set to what is wrong.
std::optional<Cli_Options> Parse_Cli(const std::vector<std::string>& args, std::string& error);

}  // namespace meltora
