// Reads arbitrary bytes as the CSV of a workbook sheet; a sheet that reads is written as its
// exported text file, which must read back with as many materials.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "materials/base_sheet.h"
#include "materials/mat_base.h"
#include "materials/mat_text_writer.h"
#include "materials/read_mat_text.h"
#include "platform/text_file.h"
#include "shell/standard_factory.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string csv(reinterpret_cast<const char*>(data), size);
  meltora::Sheet_Error error;
  const auto sheet = meltora::Read_Base_Sheet(meltora::Csv_Rows(csv), error);
  // A table too wide for the reader's lines is refused before it is written.
  if (!sheet || meltora::Mat_Table_Width(*sheet) > meltora::kMaxLineLength) return 0;
  static const std::string path =
      (std::filesystem::temp_directory_path() / "meltora_fuzz_sheet.TXT").string();
  {
    std::ofstream out(path, std::ios::binary);
    out << meltora::Mat_Text(*sheet, "Titre");
  }
  bool ok = false;
  const auto base = meltora::Read_Mat_Text(meltora::Standard_Factory(), path, ok);
  if (!ok || base->Count() != static_cast<int>(sheet->materials.size())) std::abort();
  return 0;
}
