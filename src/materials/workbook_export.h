#pragma once
// The material workbook turned into the exported text files of its bases: a headless
// conversion of its sheets to CSV, then each sheet read and written in fixed columns.
#include <string>
#include <vector>

#include "materials/base_sheet.h"
#include "platform/sheet_conversion.h"

namespace meltora {

struct Workbook_Sheet {
  std::string sheet;      // the sheet's name in the workbook
  std::string text_path;  // its exported text file (Windows-1252 path)
};

enum class Sheet_State { Written, Missing, Wrong, Not_Written };

struct Sheet_Result {
  Sheet_State state = Sheet_State::Missing;
  Sheet_Error error;  // when Wrong
};

struct Workbook_Export {
  Program_Run run;                   // the conversion
  bool converted = false;            // it ran and wrote the sheets
  std::vector<Sheet_Result> sheets;  // one per sheet asked, in order; empty when not converted
};

// workbook: Windows-1252 path. A sheet that is missing or wrong leaves its text file alone.
Workbook_Export Export_Workbook(const Sheet_Converter& converter, const std::string& workbook,
                                const std::vector<Workbook_Sheet>& sheets);

// The user's messages (Windows-1252): why the conversion failed, and why one sheet gave no
// text file.
std::string Conversion_Failure_Text(const Workbook_Export& result, const Sheet_Converter& converter,
                                    const std::string& workbook);
std::string Sheet_Failure_Text(const Sheet_Result& result, const std::string& workbook,
                               const Workbook_Sheet& sheet);

// The lock file that the spreadsheet keeps beside a workbook while it is open:
// ".~lock.<name>#" (Windows-1252 path).
std::string Workbook_Lock_Path(const std::string& workbook);

}  // namespace meltora
