/*
 * Answers questions about files and reads them whole, converting each path to its native form just
 * before the system call. Reading examines the opened descriptor rather than the name, so the kind
 * and size tested belong to the very file that is read. Only reading records a reason through
 * Set_File_Error; the other functions report failure by their result alone.
 */
#include "platform/file_services.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>

#include "platform/file_error.h"
#include "platform/paths.h"

namespace meltora {
namespace {

// The whole file, or nullopt when a read fails or the file grows past the limit meanwhile.
std::optional<std::string> Read_Up_To(int fd, std::size_t max_bytes) {
  std::string bytes;
  char chunk[65536];
  for (;;) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n == 0) return bytes;
    if (n < 0) {
      if (errno == EINTR) continue;
      Set_File_Error(errno);
      return std::nullopt;
    }
    // Tested before the append, so bytes never holds more than max_bytes; a file of exactly that
    // size passes.
    if (bytes.size() + static_cast<std::size_t>(n) > max_bytes) {
      Set_File_Error(kErrorTooLarge);
      return std::nullopt;
    }
    bytes.append(chunk, static_cast<std::size_t>(n));
  }
}

}  // namespace

bool File_Readable(const std::string& path) {
  const std::string native = Native_Path(path);
  struct stat st {};
  // stat follows links, so a link to a regular file counts as one.
  return stat(native.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(native.c_str(), R_OK) == 0;
}

bool Path_Exists(const std::string& path) {
  struct stat st {};
  // lstat does not follow links, so a link whose target is gone still exists here.
  return lstat(Native_Path(path).c_str(), &st) == 0;
}

// On POSIX, remove also deletes an empty folder, and takes a link itself rather than its target.
bool Delete_File(const std::string& path) { return std::remove(Native_Path(path).c_str()) == 0; }

bool Same_File(const std::string& a, const std::string& b) {
  struct stat sa {
  }, sb{};
  // Inode numbers are unique only within one device, so both must match; a missing file on either
  // side gives false.
  return stat(Native_Path(a).c_str(), &sa) == 0 && stat(Native_Path(b).c_str(), &sb) == 0 &&
         sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

std::optional<std::string> Read_File_Bytes(const std::string& path, std::size_t max_bytes) {
  const std::string native = Native_Path(path);
  // Non-blocking, so that a pipe without a writer does not hold the program.
  const int fd = ::open(native.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    Set_File_Error(errno);
    return std::nullopt;
  }
  std::optional<std::string> bytes;
  struct stat st {};
  if (fstat(fd, &st) != 0) {
    Set_File_Error(errno);
  } else if (!S_ISREG(st.st_mode)) {
    Set_File_Error(S_ISDIR(st.st_mode) ? EISDIR : kErrorNotRegular);
  } else if (static_cast<std::uintmax_t>(st.st_size) > max_bytes) {
    Set_File_Error(kErrorTooLarge);
  } else {
    bytes = Read_Up_To(fd, max_bytes);
  }
  ::close(fd);
  return bytes;
}

std::optional<std::uint32_t> Dos_Date_Time(const std::string& path) {
  struct stat st {};
  if (stat(Native_Path(path).c_str(), &st) != 0) return std::nullopt;
  std::tm local {};
  const std::time_t when = st.st_mtime;
  if (localtime_r(&when, &local) == nullptr) return std::nullopt;
  const int year = local.tm_year + 1900;
  // A year before 1980 is stored as 1980, with its month and day kept; tm_mon counts from 0, hence
  // the + 1.
  const std::uint32_t date = (static_cast<std::uint32_t>(year < 1980 ? 0 : year - 1980) << 9) |
                             (static_cast<std::uint32_t>(local.tm_mon + 1) << 5) |
                             static_cast<std::uint32_t>(local.tm_mday);
  // 14:30:11 packs as 28672 + 960 + 5 = 29637, the same as 14:30:10.
  const std::uint32_t time = (static_cast<std::uint32_t>(local.tm_hour) << 11) |
                             (static_cast<std::uint32_t>(local.tm_min) << 5) |
                             static_cast<std::uint32_t>(local.tm_sec / 2);
  return (date << 16) | time;
}

}  // namespace meltora
