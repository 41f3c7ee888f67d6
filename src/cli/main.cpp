/*
 * Parses the arguments, answers help and version requests directly, and passes other commands to
 * Run_Cli with a console interface installed.
 */
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli_help.h"
#include "cli/cli_options.h"
#include "cli/cli_run.h"
#include "cli/console_ui.h"

int main(int argc, char** argv) {
  using namespace meltora;
  std::string error;
  const std::vector<std::string> args(argv + 1, argv + argc);
  const auto options = Parse_Cli(args, error);
  if (!options) {
    std::cerr << "meltora-cli : " << error << '\n' << Usage_For(args);
    return kExitUsage;
  }
  if (options->help) {
    std::cout << kCliUsage;
    return kExitOk;
  }
  if (options->version) {
    std::cout << Version_Text();
    return kExitOk;
  }
  if (options->command == "help") {
    const std::string help = Help_Text(options->arguments);
    // An empty text means an unknown command, and front() then needs at least one argument.
    if (help.empty()) {
      std::cerr << "meltora-cli : commande inconnue " << options->arguments.front() << '\n'
                << kCliUsage;
      return kExitUsage;
    }
    std::cout << help;
    return kExitOk;
  }
  Console_UI ui(std::cerr);
  Set_UI(&ui);
  int status = kExitFailure;
  try {
    status = Run_Cli(*options);
  } catch (const Fatal_Exit&) {
    status = kExitFailure;
  }
  // ui is a local object, so the registered pointer is cleared before it goes out of scope, also
  // after a Fatal_Exit.
  Set_UI(nullptr);
  return status;
}
