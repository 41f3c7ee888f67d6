#pragma once
// A test fixture that runs the real meltora-cli in a laid-out runtime folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/run_process.h"
#include "support/runtime_dir.h"

namespace meltora::testing {

class E2e_Runtime : public ::testing::Test {
 protected:
  // meltora-cli with args (UTF-8), in the runtime folder.
  Process_Result Cli(const std::vector<std::string>& args) const {
    std::vector<std::string> argv = {MELTORA_CLI_PATH};
    argv.insert(argv.end(), args.begin(), args.end());
    return Run_Process(argv, runtime_.Native());
  }

  Runtime_Dir runtime_;
};

}  // namespace meltora::testing
