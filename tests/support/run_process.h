#pragma once
// Runs a program as a process and waits for it, capturing what it writes.
#include <string>
#include <vector>

namespace meltora::testing {

struct Process_Result {
  int status = -1;           // exit status; -1 when it did not exit normally
  std::string out;           // standard output
  std::string err;           // standard error
  double cpu_seconds = 0.0;  // the child's own user and system time
};

// argv[0] is a path; native_cwd the folder it runs in. Standard input is empty.
Process_Result Run_Process(const std::vector<std::string>& argv, const std::string& native_cwd);

}  // namespace meltora::testing
