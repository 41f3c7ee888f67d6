#pragma once
// The shared text output through which objects print themselves, to a destination chosen by
// name: the empty name is the console (standard output), exactly "prn" or "PRN" the system
// print spooler, any other name a disk file.
#include <string>
#include <string_view>

namespace meltora {

class Print_Output {
 public:
  static Print_Output& Shared();

  enum class Destination { Console, Printer, File };
  static Destination Destination_Of(const std::string& name);

  // Writes go nowhere while the output is closed.
  bool Is_Open() const { return open_; }
  void Write(std::string_view ansi_text);
  void Line_End();

  void Open(const std::string& name);
  // Delivers what was written; false when the destination could not take it (a file keeps
  // its previous content then).
  bool Close();

 private:
  Print_Output() = default;
  bool open_ = false;
  Destination destination_ = Destination::File;
  std::string name_;
  std::string buffer_;
};

// Shorthands for the Print operations of the data objects.
void Print_Text(std::string_view ansi_text);
void Print_Line_End();

}  // namespace meltora
