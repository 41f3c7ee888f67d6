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

  // Path of the folder, ending with "/" (the system's bytes: UTF-8).
  const std::string& Path() const { return ansi_; }
  // Path of a file inside it.
  std::string File(const std::string& name) const { return ansi_ + name; }
  // The same path as Path(), for the calls that want the system's form.
  const std::string& Native() const { return native_; }
  // The folder as the configuration file writes it (Windows-1252 text).
  std::string Text() const;

 private:
  std::string ansi_;
  std::string native_;
};

// Writes raw bytes to a path.
void Write_Bytes(const std::string& ansi_path, const std::string& bytes);
// Reads raw bytes of a path ("" when missing).
std::string Read_Bytes(const std::string& ansi_path);
// Lines joined with CR LF, each one ended.
std::string Crlf(std::initializer_list<std::string> lines);

}  // namespace meltora::testing
