#pragma once
// The first step of the refresh of the material files: the sheets of the workbook that changed
// since their base was compiled are written as the exported text files that the refresh takes
// in.
#include "platform/sheet_conversion.h"

namespace meltora {

struct Config_Data;

enum class Workbook_Refresh {
  Unchanged,  // no workbook, or no base older than it
  Exported,   // every changed sheet written
  Failed,     // the conversion or a sheet failed; said in a message box
  Cancelled,  // the user stopped the refresh at the open-workbook question
};

// A base needs its sheet when the workbook is newer than its compiled file (or that is missing)
// and than its text file (when there is one). An open workbook is asked about first: Yes
// converts what is saved, No goes on without the workbook, Cancel stops the refresh.
Workbook_Refresh Export_Changed_Sheets(const Config_Data& config, const Sheet_Converter& converter);

}  // namespace meltora
