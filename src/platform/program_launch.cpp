/*
 * Launches other programs in two ways, both taking their argument array from Argv_Pointers.
 * Start_Program checks the name with Is_Executable, forks twice and returns while the program
 * runs, so its result covers the check and the forks, not what the program does later.
 * Run_With_Input spawns with a pipe as standard input, writes the input, closes the pipe and waits
 * for the exit status.
 */
#include "platform/program_launch.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

extern char** environ;

namespace meltora {
namespace {

// The pointers borrow the strings of argv, which must stay alive and unchanged until the exec or
// spawn call; the extra slot holds the null that ends the array.
std::vector<char*> Argv_Pointers(const std::vector<std::string>& argv) {
  std::vector<char*> pointers;
  pointers.reserve(argv.size() + 1);
  for (const auto& a : argv) pointers.push_back(const_cast<char*>(a.c_str()));
  pointers.push_back(nullptr);
  return pointers;
}

bool Executable_File(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
}

}  // namespace

bool Is_Executable(const std::string& name) {
  if (name.empty()) return false;
  if (name.find('/') != std::string::npos) return Executable_File(name);
  const char* path = std::getenv("PATH");
  std::string dirs = path != nullptr ? path : "/usr/bin:/bin";
  std::size_t start = 0;
  while (start <= dirs.size()) {
    const std::size_t colon = dirs.find(':', start);
    const std::string dir = dirs.substr(start, colon == std::string::npos ? std::string::npos
                                                                          : colon - start);
    // Empty PATH entries are skipped, so they do not stand for the current directory here.
    if (!dir.empty() && Executable_File(dir + "/" + name)) return true;
    if (colon == std::string::npos) break;
    start = colon + 1;
  }
  return false;
}

bool Start_Program(const std::vector<std::string>& argv) {
  // A failed execvp ends in the grandchild's _exit(127), whose status is not collected here, so a
  // wrong name has to be caught before forking.
  if (argv.empty() || !Is_Executable(argv[0])) return false;
  auto pointers = Argv_Pointers(argv);
  // Double fork: the program runs on its own, and no zombie is left behind.
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    setsid();
    const pid_t grandchild = fork();
    if (grandchild == 0) {
      execvp(pointers[0], pointers.data());
      _exit(127);
    }
    // The status tells the parent whether the second fork worked; _exit skips the exit handlers
    // and stdio buffers copied from the parent.
    _exit(grandchild > 0 ? 0 : 1);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool Run_With_Input(const std::vector<std::string>& argv, std::string_view input) {
  if (argv.empty()) return false;
  int pipe_fds[2];
  if (pipe(pipe_fds) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_fds[0], STDIN_FILENO);
  // A program holding its own copy of the write end would not see the end of its input.
  posix_spawn_file_actions_addclose(&actions, pipe_fds[1]);
  auto pointers = Argv_Pointers(argv);
  pid_t pid = 0;
  const int rc =
      posix_spawnp(&pid, argv[0].c_str(), &actions, nullptr, pointers.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipe_fds[0]);
  if (rc != 0) {
    close(pipe_fds[1]);
    return false;
  }
  // A reader that exits early must not kill us with SIGPIPE.
  struct sigaction ignore {}, previous {};
  // Done after the spawn because an ignored signal stays ignored across exec. The setting is
  // process-wide, hence the restore after the writes.
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGPIPE, &ignore, &previous);
  bool written = true;
  const char* p = input.data();
  std::size_t left = input.size();
  while (left > 0) {
    const ssize_t n = write(pipe_fds[1], p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      written = false;
      break;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  // Must come before the wait: a program reading to the end of its input would otherwise not exit.
  close(pipe_fds[1]);
  sigaction(SIGPIPE, &previous, nullptr);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return written && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace meltora
