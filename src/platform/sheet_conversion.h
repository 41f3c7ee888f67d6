#pragma once
// The sheets of a spreadsheet workbook as CSV text, by a headless LibreOffice run.
#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "platform/process_run.h"

namespace meltora {

struct Sheet_Converter {
  std::string program = "soffice";  // a path, or a name looked up on PATH
  std::chrono::milliseconds time_limit{60000};
};

struct Sheet_Export {
  Program_Run run;
  // Sheet name -> its CSV text (UTF-8, ";" between fields, '"' around texts that need it),
  // for each sheet asked for that the workbook has.
  std::map<std::string, std::string> csv;
};

// Converts the saved workbook (native path) with a private profile of its own, so that it
// works while the user has the workbook open; numbers are written unformatted, "." as decimal
// point. The profile and the CSV files live in a temporary folder removed afterwards.
Sheet_Export Export_Sheets_Csv(const Sheet_Converter& converter, const std::string& workbook,
                               const std::vector<std::string>& sheets);

}  // namespace meltora
