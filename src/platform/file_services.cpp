#include "platform/file_services.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>

#include "platform/paths.h"

namespace meltora {

bool File_Readable(const std::string& path) {
  const std::string native = Native_Path(path);
  struct stat st {};
  return stat(native.c_str(), &st) == 0 && !S_ISDIR(st.st_mode) &&
         access(native.c_str(), R_OK) == 0;
}

bool Path_Exists(const std::string& path) {
  struct stat st {};
  return lstat(Native_Path(path).c_str(), &st) == 0;
}

bool Delete_File(const std::string& path) { return std::remove(Native_Path(path).c_str()) == 0; }

std::optional<std::string> Read_File_Bytes(const std::string& path) {
  const std::string native = Native_Path(path);
  struct stat st {};
  if (stat(native.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return std::nullopt;
  std::ifstream in(native, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return bytes.str();
}

std::optional<std::uint32_t> Dos_Date_Time(const std::string& path) {
  struct stat st {};
  if (stat(Native_Path(path).c_str(), &st) != 0) return std::nullopt;
  std::tm local {};
  const std::time_t when = st.st_mtime;
  if (localtime_r(&when, &local) == nullptr) return std::nullopt;
  const int year = local.tm_year + 1900;
  const std::uint32_t date = (static_cast<std::uint32_t>(year < 1980 ? 0 : year - 1980) << 9) |
                             (static_cast<std::uint32_t>(local.tm_mon + 1) << 5) |
                             static_cast<std::uint32_t>(local.tm_mday);
  const std::uint32_t time = (static_cast<std::uint32_t>(local.tm_hour) << 11) |
                             (static_cast<std::uint32_t>(local.tm_min) << 5) |
                             static_cast<std::uint32_t>(local.tm_sec / 2);
  return (date << 16) | time;
}

}  // namespace meltora
