#pragma once
// A fresh folder per test, under a parent whose name holds a space and an accent, so that
// every path the tests use exercises both.
#include <string>

namespace meltora::testing {

class Temp_Dir {
 public:
  Temp_Dir();
  ~Temp_Dir();
  Temp_Dir(const Temp_Dir&) = delete;
  Temp_Dir& operator=(const Temp_Dir&) = delete;

  // Windows-1252 path of the folder, ending with "/".
  const std::string& Path() const { return ansi_; }
  // Windows-1252 path of a file inside it.
  std::string File(const std::string& name) const { return ansi_ + name; }
  // Native (UTF-8) path of the folder.
  const std::string& Native() const { return native_; }

 private:
  std::string ansi_;
  std::string native_;
};

// Writes raw bytes to a Windows-1252 path.
void Write_Bytes(const std::string& ansi_path, const std::string& bytes);
// Reads raw bytes of a Windows-1252 path ("" when missing).
std::string Read_Bytes(const std::string& ansi_path);
// Lines joined with CR LF, each one ended.
std::string Crlf(std::initializer_list<std::string> lines);

}  // namespace meltora::testing
