#pragma once
// Running another program to its end: by an argument vector (never through a shell), with a
// time limit, and with what it writes captured.
#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace meltora {

struct Run_Request {
  std::vector<std::string> argv;  // native strings; argv[0] is looked up on PATH
  // Variables set for the program on top of this process's environment.
  std::vector<std::pair<std::string, std::string>> environment;
  std::chrono::milliseconds time_limit{60000};
};

enum class Run_End {
  Exited,       // ended by itself; see status
  Not_Started,  // argv[0] is not an executable, or no process could be made
  Timed_Out,    // killed, with everything it started, at the time limit
  Killed,       // ended by a signal it did not get from us
};

struct Program_Run {
  Run_End end = Run_End::Not_Started;
  int status = -1;     // exit status when Exited
  std::string output;  // standard output and standard error as written (the first MiB)
  std::chrono::milliseconds elapsed{0};
  bool Succeeded() const { return end == Run_End::Exited && status == 0; }
};

// Runs the program in a process group of its own, standard input empty, and waits for it.
Program_Run Run_Program(const Run_Request& request);

}  // namespace meltora
