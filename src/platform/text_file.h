#pragma once
// Windows-1252 text files, read line by line (CR LF or LF ends) and written with CR LF.
#include <string>
#include <vector>

#include "platform/file_services.h"

namespace meltora {

inline constexpr std::size_t kMaxLineLength = 255;

class Text_Reader {
 public:
  // False when the file cannot be opened, is not a regular file or is larger than max_bytes.
  bool Open(const std::string& path, std::size_t max_bytes = kMaxTextBytes);
  // Reads from bytes already in memory.
  void Open_Bytes(std::string bytes) {
    bytes_ = std::move(bytes);
    pos_ = 0;
  }
  // Reads the next line (at most kMaxLineLength characters kept, the rest skipped) and its
  // line end. At the end of the file it gives an empty line.
  std::string Read_Line();
  // True once every byte has been read.
  bool At_End() const { return pos_ >= bytes_.size(); }

 private:
  std::string bytes_;
  std::size_t pos_ = 0;
};

// Writes the lines, each followed by CR LF, replacing the file atomically.
bool Write_Text_Lines(const std::string& path, const std::vector<std::string>& lines);

}  // namespace meltora
