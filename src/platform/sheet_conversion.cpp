/*
 * Runs the converter program once in a scratch folder and collects the CSV files it leaves there.
 * Export_Sheets_Csv points both the output and the user profile into that folder, then looks for
 * one file per requested sheet and loads it into memory. The texts must be read before the
 * function returns, because the Scratch_Folder destructor deletes the files.
 */
#include "platform/sheet_conversion.h"

#include <stdlib.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace meltora {
namespace {

namespace fs = std::filesystem;

// ";" separated, '"' quoted, UTF-8, unformatted values, every sheet.
constexpr const char* kCsvFilter =
    "csv:Text - txt - csv (StarCalc):59,34,76,1,,0,false,true,false,false,false,-1";

// Owns one temporary directory. Copying is disabled because two owners would both remove the same
// tree.
class Scratch_Folder {
 public:
  Scratch_Folder() {
    std::string pattern = (fs::temp_directory_path() / "meltora-classeur-XXXXXX").string();
    // mkdtemp replaces the X characters in place; on failure path_ stays empty, which the caller
    // tests and the destructor skips.
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~Scratch_Folder() {
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
  }
  Scratch_Folder(const Scratch_Folder&) = delete;
  Scratch_Folder& operator=(const Scratch_Folder&) = delete;
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

// A file URL of a local path: bytes outside the unreserved set are %-escaped.
std::string File_Url(const std::string& path) {
  static const char* const kHex = "0123456789ABCDEF";
  std::string url = "file://";
  // The unsigned type keeps both hex digits within 0 to 15: a byte C3 gives 12 and 3, written
  // "%C3", and a space becomes "%20".
  for (const unsigned char c : path) {
    if (std::isalnum(c) != 0 || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      url += static_cast<char>(c);
    } else {
      url += '%';
      url += kHex[c >> 4];
      url += kHex[c & 15];
    }
  }
  return url;
}

std::string Read_Whole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

Sheet_Export Export_Sheets_Csv(const Sheet_Converter& converter, const std::string& workbook,
                               const std::vector<std::string>& sheets) {
  Sheet_Export result;
  Scratch_Folder scratch;
  if (scratch.Path().empty()) return result;
  const fs::path out = scratch.Path() / "csv";
  const fs::path profile = scratch.Path() / "profil";
  Run_Request request;
  request.argv = {converter.program, "-env:UserInstallation=" + File_Url(profile.string()),
                  "--headless",      "--norestore",
                  "--convert-to",    kCsvFilter,
                  "--outdir",        out.string(),
                  workbook};
  request.environment = {{"LC_ALL", "C.UTF-8"}};
  request.time_limit = converter.time_limit;
  result.run = Run_Program(request);
  if (!result.run.Succeeded()) return result;
  const std::string stem = fs::path(workbook).stem().string();
  for (const std::string& sheet : sheets) {
    // The file name joins the workbook's stem and the sheet: "charge.xlsx" with sheet "Four" is
    // looked up as "charge-Four.csv". A sheet without such a file gets no entry in the map.
    const fs::path csv = out / (stem + "-" + sheet + ".csv");
    if (fs::is_regular_file(csv)) result.csv[sheet] = Read_Whole(csv);
  }
  return result;
}

}  // namespace meltora
