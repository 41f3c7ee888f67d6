/*
 * Writes the results of the last bed or pivot computation to the JSON and CSV files named in the
 * options. Export_Results selects the result with its bed flag, renders it for each requested
 * format and hands the text to Write, which reports a failure.
 */
#include "cli/cli_export.h"

#include <iostream>

#include "platform/atomic_file.h"
#include "platform/encoding.h"
#include "platform/paths.h"
#include "report/results_export.h"
#include "shell/main_win.h"

namespace meltora {
namespace {

bool Write(const std::string& utf8_path, const std::string& text) {
  if (Write_File_Atomically(utf8_path, text)) return true;
  std::cerr << "meltora-cli : écriture impossible de " << utf8_path << '\n';
  return false;
}

}  // namespace

int Export_Results(const Main_Win& win, const Cli_Options& options, bool bed) {
  // With no file asked for, this succeeds without looking at the results.
  if (options.json_file.empty() && options.csv_file.empty()) return kExitOk;
  const Computed_Results& computed = win.Computed();
  const std::string& study = options.arguments[0];
  if (bed ? computed.bed == nullptr : computed.pivot == nullptr) {
    std::cerr << "meltora-cli : pas de résultats à écrire\n";
    return kExitFailure;
  }
  // The &= form still calls Write after an earlier failure, so a JSON file that cannot be written
  // does not prevent the CSV one.
  bool ok = true;
  if (!options.json_file.empty()) {
    ok &= Write(options.json_file,
                bed ? Bed_Json(*computed.bed, study) : Pivot_Json(*computed.pivot, study));
  }
  if (!options.csv_file.empty()) {
    ok &= Write(options.csv_file,
                bed ? Bed_Csv(*computed.bed, study) : Pivot_Csv(*computed.pivot, study));
  }
  return ok ? kExitOk : kExitFailure;
}

}  // namespace meltora
