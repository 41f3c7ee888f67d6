#pragma once
// Reading a results file back: its lines, the lines found by their template label, and the
// numbers in their fixed columns.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/encoding.h"

namespace meltora::testing {

class Results_File {
 public:
  // Windows-1252 bytes; every line must end with CR LF.
  explicit Results_File(const std::string& bytes) {
    std::size_t start = 0;
    while (start < bytes.size()) {
      const std::size_t end = bytes.find("\r\n", start);
      if (end == std::string::npos) {
        ADD_FAILURE() << "a line without CR LF: " << bytes.substr(start);
        break;
      }
      lines_.push_back(bytes.substr(start, end - start));
      start = end + 2;
    }
  }

  const std::vector<std::string>& Lines() const { return lines_; }

  // Index of the first line at or after `from` holding the UTF-8 label; nullopt when none.
  std::optional<std::size_t> Find(const std::string& utf8_label, std::size_t from = 0) const {
    const std::string label = Ansi(utf8_label);
    for (std::size_t i = from; i < lines_.size(); ++i) {
      if (lines_[i].find(label) != std::string::npos) return i;
    }
    return std::nullopt;
  }

  // The line holding the label (a failure, and "", when there is none).
  const std::string& Line(const std::string& utf8_label) const {
    static const std::string none;
    const auto i = Find(utf8_label);
    if (!i) {
      ADD_FAILURE() << "no line " << utf8_label;
      return none;
    }
    return lines_[*i];
  }

  // The number in the last `width` characters of the labelled line.
  double Last_Number(const std::string& utf8_label, std::size_t width = 12) const {
    const std::string& line = Line(utf8_label);
    return line.size() < width ? 0.0 : Number(line.substr(line.size() - width));
  }

  // A number field; a failure when it is not one.
  static double Number(const std::string& field) {
    std::size_t used = 0;
    double value = 0.0;
    try {
      value = std::stod(field, &used);
    } catch (const std::exception&) {
      ADD_FAILURE() << "not a number: [" << field << "]";
    }
    return value;
  }

 private:
  std::vector<std::string> lines_;
};

}  // namespace meltora::testing
