#include "platform/process_run.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/program_launch.h"

extern char** environ;

namespace meltora {
namespace {

using Clock = std::chrono::steady_clock;

// This process's environment with the request's variables replacing or added to it.
std::vector<std::string> Child_Environment(const Run_Request& request) {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    bool replaced = false;
    for (const auto& [name, value] : request.environment) {
      replaced = replaced || entry.compare(0, name.size() + 1, name + "=") == 0;
    }
    if (!replaced) env.push_back(entry);
  }
  for (const auto& [name, value] : request.environment) env.push_back(name + "=" + value);
  return env;
}

std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (auto& s : strings) pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return pointers;
}

// In the child: own process group, empty input, both outputs to the pipe, then the program.
[[noreturn]] void Exec_Child(int out_fd, char** argv, char** envp) {
  setpgid(0, 0);
  const int in = open("/dev/null", O_RDONLY);
  if (in >= 0) dup2(in, STDIN_FILENO);
  dup2(out_fd, STDOUT_FILENO);
  dup2(out_fd, STDERR_FILENO);
  execvpe(argv[0], argv, envp);
  _exit(127);
}

int Remaining_Ms(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

constexpr std::size_t kKeptOutput = 1 << 20;

// Reads the pipe until it closes or the deadline passes (keeping the first kKeptOutput bytes);
// false at the deadline.
bool Drain(int fd, Clock::time_point deadline, std::string& output) {
  char buffer[4096];
  for (;;) {
    pollfd p{fd, POLLIN, 0};
    const int ready = poll(&p, 1, Remaining_Ms(deadline));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return false;
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return true;
    const std::size_t room = kKeptOutput - std::min(kKeptOutput, output.size());
    output.append(buffer, std::min(room, static_cast<std::size_t>(n)));
  }
}

// Waits for the child; at the deadline kills its whole group. False when it was killed so.
bool Reap(pid_t pid, Clock::time_point deadline, int& status) {
  for (;;) {
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) return true;
    if (done < 0 && errno != EINTR) return true;
    if (Clock::now() >= deadline) break;
    usleep(10000);
  }
  kill(-pid, SIGKILL);
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return false;
}

}  // namespace

Program_Run Run_Program(const Run_Request& request) {
  Program_Run outcome;
  if (request.argv.empty() || !Is_Executable(request.argv[0])) return outcome;
  std::vector<std::string> args = request.argv;
  std::vector<std::string> env = Child_Environment(request);
  auto argv = Pointers(args);
  auto envp = Pointers(env);
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return outcome;

  const auto start = Clock::now();
  const auto deadline = start + request.time_limit;
  const pid_t pid = fork();
  if (pid < 0) {
    close(fds[0]);
    close(fds[1]);
    return outcome;
  }
  if (pid == 0) Exec_Child(fds[1], argv.data(), envp.data());
  setpgid(pid, pid);  // also here, so that the group exists before any kill
  close(fds[1]);
  const bool drained = Drain(fds[0], deadline, outcome.output);
  close(fds[0]);
  int status = 0;
  // A program that closed its outputs still has until the deadline to end.
  const bool ended = Reap(pid, drained ? deadline : start, status) && drained;
  outcome.elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
  if (!ended) {
    outcome.end = Run_End::Timed_Out;
  } else if (WIFEXITED(status)) {
    outcome.end = Run_End::Exited;
    outcome.status = WEXITSTATUS(status);
  } else {
    outcome.end = Run_End::Killed;
  }
  return outcome;
}

}  // namespace meltora
