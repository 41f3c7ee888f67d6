#include <array>
#include <filesystem>
#include <iostream>
#include <optional>

#include "cli/cli_commands.h"
#include "platform/encoding.h"
#include "platform/paths.h"
#include "shell/main_win.h"
#include "shell/spreadsheet.h"
#include "thermo/compile_thermo.h"

namespace meltora {
namespace {

std::optional<std::filesystem::file_time_type> Written_At(const std::string& path) {
  std::error_code ec;
  const auto time = std::filesystem::last_write_time(Native_Path(path), ec);
  if (ec) return std::nullopt;
  return time;
}

}  // namespace

int Refresh_Command(Main_Win& win) {
  const Config_Data& config = win.Config();
  const std::array<const std::string*, 3> files = {&config.Scrap_File, &config.Pig_File,
                                                   &config.Addition_File};
  // A base was compiled when it was rewritten, or when its exported file was taken in (a
  // rewrite within the file system's clock tick keeps the time).
  std::array<std::optional<std::filesystem::file_time_type>, 3> before;
  std::array<bool, 3> exported{};
  for (std::size_t i = 0; i < files.size(); ++i) {
    before[i] = Written_At(Base_Path(config, *files[i]));
    exported[i] = Written_At(Exported_Text_Path(config, *files[i])).has_value();
  }
  win.Setup_Window();
  // A start-up refresh that failed has said why already.
  const bool refreshed = !win.Mat_Files_Current || win.Cmd_Refresh();
  std::string compiled;
  for (std::size_t i = 0; i < files.size(); ++i) {
    const auto after = Written_At(Base_Path(config, *files[i]));
    const bool taken_in = exported[i] && !Written_At(Exported_Text_Path(config, *files[i]));
    if (after && (after != before[i] || taken_in)) {
      compiled += (compiled.empty() ? "" : ", ") + *files[i];
    }
  }
  if (compiled.empty()) {
    std::cout << "Aucun fichier matières exporté dans " << Utf8(config.Base_Dir)
              << " : les bases restent telles quelles\n";
  } else {
    std::cout << "Bases compilées : " << Utf8(compiled) << '\n';
  }
  // A workbook that did not come in whole leaves the material files pending.
  return refreshed && win.Bases_Ok() && win.Mat_Files_Current ? kExitOk : kExitFailure;
}

}  // namespace meltora
