/*
 * Runs a program in a forked child whose output and error go to two unlinked temporary files, then
 * reads both back once the child has ended. Since files take the output rather than pipes, a child
 * that writes a great deal never blocks while the parent waits.
 */
#include "support/run_process.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace meltora::testing {
namespace {

// An unlinked temporary file: its descriptor, or -1.
int Scratch_File() {
  char name[] = "/tmp/meltora-run-XXXXXX";
  const int fd = mkstemp(name);
  if (fd >= 0) unlink(name);
  return fd;
}

std::string Read_All(int fd) {
  std::string text;
  // The child shares this file offset and its writes moved it, so reading must go back to the
  // start.
  lseek(fd, 0, SEEK_SET);
  char buffer[65536];
  ssize_t n = 0;
  while ((n = read(fd, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<size_t>(n));
  close(fd);
  return text;
}

}  // namespace

Process_Result Run_Process(const std::vector<std::string>& argv, const std::string& native_cwd) {
  Process_Result result;
  const int out = Scratch_File();
  const int err = Scratch_File();
  std::vector<char*> pointers;
  for (const auto& a : argv) pointers.push_back(const_cast<char*>(a.c_str()));
  pointers.push_back(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    const int in = open("/dev/null", O_RDONLY);
    // Set-up failures end the child here, and the caller sees them as status 127, just like a
    // failed execv.
    if (in < 0 || out < 0 || err < 0 || chdir(native_cwd.c_str()) != 0) _exit(127);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    execv(pointers[0], pointers.data());
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  // A child killed by a signal, or a failed fork, leaves status at -1.
  if (child > 0 && wait4(child, &status, 0, &usage) == child && WIFEXITED(status)) {
    result.status = WEXITSTATUS(status);
  }
  result.cpu_seconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                       1e-6 * static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
  if (out >= 0) result.out = Read_All(out);
  if (err >= 0) result.err = Read_All(err);
  return result;
}

}  // namespace meltora::testing
