#pragma once
// Writes a file so that its previous content survives any failure: the bytes go to a
// temporary file in the same folder, which is flushed to disk and then renamed over the target.
#include <string>
#include <string_view>

namespace meltora {

class Atomic_File {
 public:
  Atomic_File() = default;
  ~Atomic_File();  // abandons an uncommitted write
  Atomic_File(const Atomic_File&) = delete;
  Atomic_File& operator=(const Atomic_File&) = delete;

  // path is a native path (see Native_Path).
  bool Open(const std::string& path);
  bool Write(std::string_view bytes);
  // Flushes, closes and renames; false (and the target untouched) on any failure so far.
  bool Commit();
  void Abort();
  bool Is_Open() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
  bool failed_ = false;
  std::string target_;
  std::string temp_;
};

// The whole content at once.
bool Write_File_Atomically(const std::string& native_path, std::string_view bytes);

}  // namespace meltora
