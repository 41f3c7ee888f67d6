/*
 * Patches the text of the scrap file in memory by fixed substrings, not by columns, and gives up
 * with an empty string as soon as one expected piece is absent.
 */
#include "support/edited_scrap_file.h"

#include "support/source_tree.h"
#include "support/temp_dir.h"

namespace meltora::testing {
namespace {

// line is the offset of the CRLF before the row, so the search for the row's end starts 2 further
// on.
bool Replace_In_Line(std::string& file, std::size_t line, const std::string& from,
                     const std::string& to) {
  const std::size_t end = file.find("\r\n", line + 2);
  const std::size_t at = file.find(from, line);
  if (at == std::string::npos || end == std::string::npos || at + from.size() > end) return false;
  file.replace(at, from.size(), to);
  return true;
}

}  // namespace

std::string Scrap_File_With_E3(const std::string& fe_c_si, const std::string& o_gangue) {
  std::string file = Read_Bytes(Source_File("data/FERRAILLES.TXT"));
  const std::size_t line = file.find("\r\nE3 lourde ");
  if (line == std::string::npos ||
      !Replace_In_Line(file, line, "97.588   0.180   0.200", fe_c_si) ||
      !Replace_In_Line(file, line, "0.300   0.500   0.100", o_gangue + "   0.100")) {
    return {};
  }
  return file;
}

}  // namespace meltora::testing
