#include <iostream>
#include <string>
#include <vector>

#include "cli/cli_options.h"
#include "cli/cli_run.h"
#include "cli/console_ui.h"

int main(int argc, char** argv) {
  using namespace meltora;
  std::string error;
  const auto options = Parse_Cli(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!options) {
    std::cerr << "meltora-cli : " << error << '\n' << kCliUsage;
    return kExitUsage;
  }
  if (options->help) {
    std::cout << kCliUsage;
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
  Set_UI(nullptr);
  return status;
}
