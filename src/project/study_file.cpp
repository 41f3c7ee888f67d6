/*
 * Reads a study file into Windows-1252 lines and writes such lines back; the encoding that
 * Read_Study reports is meant for Write_Study, so that the file keeps its form.
 */
#include "project/study_file.h"

#include <vector>

#include "foundation/open_print.h"
#include "platform/encoding.h"
#include "platform/file_services.h"
#include "platform/text_file.h"
#include "text/line_list.h"

namespace meltora {

std::unique_ptr<Line_List> Read_Study(const std::string& path, Obj_Factory* factory,
                                      bool& not_found, Study_Encoding& encoding) {
  encoding = Study_Encoding::Windows_1252;
  std::optional<std::string> bytes =
      path.empty() ? std::nullopt : Read_File_Bytes(path, kMaxTextBytes);
  not_found = !bytes;
  // The caller gets a list rather than null even here, and an empty path counts as not found.
  if (!bytes) return std::make_unique<Line_List>(factory);
  if (!Is_Utf8_Text(*bytes)) return Text_Lines(std::move(*bytes), factory);
  encoding = Study_Encoding::Utf8;
  return Text_Lines(Ansi(*bytes), factory);
}

bool Write_Study(const std::string& path, const Line_List& text, Study_Encoding encoding) {
  if (encoding == Study_Encoding::Windows_1252) return Open_Print(path, text);
  std::vector<std::string> lines;
  // Converted line by line into a copy, so the caller's text stays Windows-1252.
  for (std::int32_t n = 1; n <= text.GetCount(); ++n) lines.push_back(Utf8(text.Line_Text(n)));
  return Write_Text_Lines(path, lines);
}

}  // namespace meltora
