/*
 * Reads the configuration as lines in a fixed order and writes it back in the same order. Reading
 * adds what the file leaves out, such as the program ending, the dot of an extension and the
 * closing separator of a folder. Writing takes the ending and the dot off again. A change to one
 * order must therefore be made in the other, or every later field shifts.
 */
#include "platform/config_data.h"

#include <charconv>
#include <vector>

#include "platform/paths.h"
#include "platform/text_file.h"

namespace meltora {
namespace {

// Count of the "."-separated words (runs of characters other than ".").
int Dot_Words(const std::string& s) {
  // A word starts at the first character after a dot or at the beginning, so "EXCEL" counts 1,
  // "EXCEL.EXE" 2 and ".EXE" 1.
  int words = 0;
  bool in_word = false;
  for (char c : s) {
    if (c == '.') {
      in_word = false;
    } else if (!in_word) {
      in_word = true;
      ++words;
    }
  }
  return words;
}

template <class Int>
Int Integer_Of(const std::string& text) {
  Int value = 0;
  const char* begin = text.data();
  const char* end = begin + text.size();
  const auto [ptr, ec] = std::from_chars(begin, end, value);
  // The whole text must be a number that fits the type: "12pt" gives 0, and so does "70000" for a
  // 16-bit field.
  if (ec != std::errc() || ptr != end) return 0;
  return value;
}

std::string Without_Last(const std::string& s, std::size_t n) {
  return s.size() > n ? s.substr(0, s.size() - n) : std::string();
}

std::string Without_First(const std::string& s) { return s.empty() ? s : s.substr(1); }

}  // namespace

std::string Adjust_Excel_Cmd(std::string value) {
  // One word means no extension: "EXCEL" becomes "EXCEL.EXE", while "EXCEL.COM" stays as it is.
  if (Dot_Words(value) < 2) value += ".EXE";
  return value;
}

std::string Adjust_Base_Dir(std::string value, const std::string& config_path) {
  if (value.empty()) {
    const std::string folder = Directory_Part(config_path);
    return folder.empty() ? "./" : folder;
  }
  if (!Ends_With_Separator(value)) value += '\\';
  return value;
}

std::string Adjust_Work_Dir(std::string value) {
  if (!value.empty() && !Ends_With_Separator(value)) value += '\\';
  return value;
}

bool Rd_Config(const std::string& path, Config_Data& config) {
  // The three current file names are cleared too, and this happens even when the file then cannot
  // be opened.
  config = Config_Data{};
  Text_Reader reader;
  if (!reader.Open(path, kMaxConfigBytes)) return false;
  // A missing line reads as empty text.
  auto line = [&reader]() { return reader.At_End() ? std::string() : reader.Read_Line(); };
  config.Excel_Cmd = Adjust_Excel_Cmd(line());
  config.Base_Dir = Adjust_Base_Dir(line(), path);
  config.Work_Dir = Adjust_Work_Dir(line());
  config.Data_Template = line();
  config.Result_Template = line();
  // A missing line still gets the ending, so the field holds ".EXE" and not an empty text.
  for (auto& prog : config.Reserved_Prog) prog = line() + ".EXE";
  config.Scrap_File = line();
  config.Pig_File = line();
  config.Addition_File = line();
  config.Thermo_File = line();
  config.Excel_Workbook = line();
  config.Data_Ext = "." + line();
  config.Bed_Ext = "." + line();
  config.Pivot_Ext = "." + line();
  config.Font_Face = line();
  config.Font_Color = Integer_Of<std::int32_t>(line());
  config.Font_Size = Integer_Of<std::int16_t>(line());
  return true;
}

bool Wr_Config(const std::string& path, const Config_Data& config) {
  std::vector<std::string> lines = {config.Excel_Cmd, config.Base_Dir, config.Work_Dir,
                                    config.Data_Template, config.Result_Template};
  // The last four characters are cut without looking at them, so the field must hold its ".EXE":
  // "CALC.EXE" is written as "CALC".
  for (const auto& prog : config.Reserved_Prog) lines.push_back(Without_Last(prog, 4));
  for (const auto* field : {&config.Scrap_File, &config.Pig_File, &config.Addition_File,
                            &config.Thermo_File, &config.Excel_Workbook}) {
    lines.push_back(*field);
  }
  for (const auto* ext : {&config.Data_Ext, &config.Bed_Ext, &config.Pivot_Ext}) {
    lines.push_back(Without_First(*ext));
  }
  lines.push_back(config.Font_Face);
  lines.push_back(std::to_string(config.Font_Color));
  lines.push_back(std::to_string(config.Font_Size));
  // That makes 5 + 5 + 5 + 3 + 3 = 21 lines; the current file names are not stored.
  return Write_Text_Lines(path, lines);
}

}  // namespace meltora
