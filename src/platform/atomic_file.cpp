/*
 * Replaces a file by writing a temporary beside it and renaming that over the target. The order is
 * Open, any number of Writes, then Commit; Abort or the destructor discards what was not
 * committed. An open descriptor marks a write in progress, and failed_ carries a write error
 * forward so that Commit refuses. Errors are recorded through Fail, and Injected_Failure can force
 * one at each step.
 */
#include "platform/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/file_error.h"

namespace meltora {
namespace {

std::string Folder_Of(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string Name_Of(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

mode_t Creation_Mode() {
  // The mask can be read only by setting it, so it is put back at once. A mask of 022 gives mode
  // 0644.
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// The temporaries of a file are ".NAME.PID.XXXXXX": the saving process is in the name.
std::string Temp_Prefix(const std::string& path) {
  return "." + Name_Of(path) + ".";
}

bool Process_Alive(pid_t pid) {
  // Signal 0 only tests for existence, and EPERM means the process exists but belongs to another
  // user. Zero and negative numbers are excluded because kill takes them as process groups.
  return pid > 0 && (kill(pid, 0) == 0 || errno == EPERM);
}

// Removes the temporaries that an interrupted save of the same file left behind.
void Remove_Leftovers(const std::string& path) {
  const std::string folder = Folder_Of(path);
  const std::string prefix = Temp_Prefix(path);
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return;
  std::vector<std::string> stale;
  while (const dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    if (name.rfind(prefix, 0) != 0) continue;
    const std::string rest = name.substr(prefix.size());  // PID.XXXXXX
    const auto dot = rest.find('.');
    // For "a.txt" the rest may be "123.AbCdEf": the dot is at 3 and 10 − 3 − 1 = 6 characters
    // follow. When saving "a", a temporary of "a.txt" also matches the prefix, but its rest
    // "txt.123.AbCdEf" has 10 characters after the first dot and is skipped.
    if (dot == std::string::npos || dot == 0 || rest.size() - dot - 1 != 6) continue;
    char* end = nullptr;
    const long pid = std::strtol(rest.c_str(), &end, 10);
    // The number must run exactly up to the dot, otherwise the name is not one of these
    // temporaries.
    if (end != rest.c_str() + dot) continue;
    if (!Process_Alive(static_cast<pid_t>(pid))) stale.push_back(name);
  }
  closedir(dir);
  // Deleting waits until the folder scan is over, so the listing does not change while it is being
  // read.
  for (const auto& name : stale) {
    const std::string full = folder + "/" + name;
    struct stat st {};
    if (lstat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode)) unlink(full.c_str());
  }
}

// A symbolic link is saved through: the file it names is replaced, the link stays.
std::string Link_Target(const std::string& path) {
  struct stat st {};
  if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
  char* real = realpath(path.c_str(), nullptr);
  if (real == nullptr) return path;
  std::string target = real;
  std::free(real);
  return target;
}

bool Fail(int error) {
  Set_File_Error(error);
  return false;
}

}  // namespace

Atomic_File::~Atomic_File() { Abort(); }

bool Atomic_File::Open(const std::string& link_or_path) {
  Abort();
  const std::string path = Link_Target(link_or_path);
  target_ = path;
  failed_ = false;
  struct stat existing {};
  const bool exists = stat(path.c_str(), &existing) == 0;
  if (exists && !S_ISREG(existing.st_mode)) return Fail(kErrorNotRegular);
  // A rename would replace a read-only file: it is refused as an ordinary write would be.
  if (exists && ((existing.st_mode & 0222) == 0 || access(path.c_str(), W_OK) != 0)) {
    return Fail(EACCES);
  }
  Remove_Leftovers(path);
  // The temporary goes in the folder of the resolved target, since rename works only within one
  // file system.
  std::string pattern =
      Folder_Of(path) + "/" + Temp_Prefix(path) + std::to_string(getpid()) + ".XXXXXX";
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (const int injected = Injected_Failure(File_Step::Create, path)) return Fail(injected);
  fd_ = mkstemp(buffer.data());
  if (fd_ < 0) return Fail(errno);
  temp_ = buffer.data();
  // mkstemp creates the file with mode 0600, so the mode of the replaced file, or the usual one
  // for a new file, is set explicitly.
  fchmod(fd_, exists ? (existing.st_mode & 07777) : Creation_Mode());
  return true;
}

bool Atomic_File::Write(std::string_view bytes) {
  if (fd_ < 0 || failed_) return false;
  const char* p = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    const int injected = Injected_Failure(File_Step::Write, target_);
    const ssize_t n = injected != 0 ? -1 : ::write(fd_, p, left);
    if (n < 0) {
      const int error = injected != 0 ? injected : errno;
      if (error == EINTR) continue;
      failed_ = true;
      return Fail(error);
    }
    // A write may take only part of the bytes: if 4 of 10 are taken, the next round offers the
    // remaining 6.
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

bool Atomic_File::Commit() {
  if (fd_ < 0) return false;
  bool ok = !failed_;
  if (ok) {
    const int injected = Injected_Failure(File_Step::Fsync, target_);
    // The data must reach the disk before the rename, or a crash could leave the target's name on
    // incomplete content.
    if (injected != 0 || fsync(fd_) != 0) ok = Fail(injected != 0 ? injected : errno);
  }
  const int close_injected = Injected_Failure(File_Step::Close, target_);
  // The descriptor is closed even after an earlier failure, but only the first error is recorded.
  if (::close(fd_) != 0 || close_injected != 0) {
    if (ok) ok = Fail(close_injected != 0 ? close_injected : errno);
  }
  fd_ = -1;
  if (ok) {
    const int injected = Injected_Failure(File_Step::Rename, target_);
    if (injected != 0 || std::rename(temp_.c_str(), target_.c_str()) != 0) {
      ok = Fail(injected != 0 ? injected : errno);
    }
  }
  if (!ok) std::remove(temp_.c_str());
  temp_.clear();
  return ok;
}

void Atomic_File::Abort() {
  if (fd_ < 0) return;
  ::close(fd_);
  fd_ = -1;
  std::remove(temp_.c_str());
  temp_.clear();
}

bool Write_File_Atomically(const std::string& native_path, std::string_view bytes) {
  Atomic_File file;
  // When Open or Write fails, Commit is skipped and the destructor removes any temporary.
  return file.Open(native_path) && file.Write(bytes) && file.Commit();
}

}  // namespace meltora
