/*
 * Gives each Temp_Dir a folder of its own, named from the process id and a shared counter, and
 * deletes it on destruction.
 */
#include "support/temp_dir.h"

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/encoding.h"
#include "platform/paths.h"

namespace meltora::testing {
namespace {
std::atomic<int> counter{0};
}

Temp_Dir::Temp_Dir() {
  const std::string parent = std::filesystem::temp_directory_path().string() +
                             "/meltora tests \xC3\xA9t\xC3\xA9-" + std::to_string(getpid());
  native_ = parent + "/case " + std::to_string(counter++) + "/";
  // An earlier process with the same id may have left this folder behind.
  std::filesystem::remove_all(native_);
  std::filesystem::create_directories(native_);
  ansi_ = native_;
}

Temp_Dir::~Temp_Dir() {
  std::error_code ignored;
  std::filesystem::remove_all(native_, ignored);
  // The first parent_path only drops the final slash, the second reaches the per-process parent.
  // Removing that fails quietly while another case folder is still in it.
  std::filesystem::remove(std::filesystem::path(native_).parent_path().parent_path(), ignored);
}

std::string Temp_Dir::Text() const {
  return Ansi(native_);
}

void Write_Bytes(const std::string& ansi_path, const std::string& bytes) {
  std::ofstream out(Native_Path(ansi_path), std::ios::binary);
  out << bytes;
}

std::string Read_Bytes(const std::string& ansi_path) {
  std::ifstream in(Native_Path(ansi_path), std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string Crlf(std::initializer_list<std::string> lines) {
  std::string out;
  // For example, {"a", "b"} gives "a\r\nb\r\n".
  for (const auto& l : lines) out += l + "\r\n";
  return out;
}

}  // namespace meltora::testing
