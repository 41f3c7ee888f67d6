/*
 * Loads a whole text file into memory and hands it out line by line, and writes lists of lines
 * back in one atomic replacement. A failed Open leaves the reader empty, so it is at its end at
 * once.
 */
#include "platform/text_file.h"

#include "platform/atomic_file.h"
#include "platform/file_services.h"
#include "platform/paths.h"

namespace meltora {

bool Text_Reader::Open(const std::string& path, std::size_t max_bytes) {
  auto bytes = Read_File_Bytes(path, max_bytes);
  pos_ = 0;
  if (!bytes) {
    bytes_.clear();
    return false;
  }
  bytes_ = std::move(*bytes);
  return true;
}

std::string Text_Reader::Read_Line() {
  const std::size_t end = bytes_.find('\n', pos_);
  std::size_t stop = end == std::string::npos ? bytes_.size() : end;
  const std::size_t next = end == std::string::npos ? bytes_.size() : end + 1;
  // The test against pos_ keeps the look-back inside this line. For "ab\r\ncd" stop goes from 3 to
  // 2, the line is "ab" and the next one starts at 4.
  if (stop > pos_ && bytes_[stop - 1] == '\r') --stop;
  std::string line = bytes_.substr(pos_, std::min(stop - pos_, kMaxLineLength));
  pos_ = next;
  return line;
}

bool Write_Text_Lines(const std::string& path, const std::vector<std::string>& lines) {
  std::string bytes;
  for (const auto& line : lines) {
    bytes += line;
    bytes += "\r\n";
  }
  return Write_File_Atomically(Native_Path(path), bytes);
}

}  // namespace meltora
