// Checks arbitrary bytes as a study text, reads them, then rewrites it with itself as the data template and
// reads the result again.
#include <cstdint>
#include <memory>
#include <string>

#include "fuzz_support.h"
#include "project/project_model.h"
#include "project/project_reader.h"
#include "project/project_writer.h"
#include "project/study_check.h"
#include "shell/standard_factory.h"
#include "text/line_list.h"

namespace {

// Turns raw bytes into the line list that the checker, reader and writer work on. LF ends a line,
// CR and zero bytes are dropped, and a line of 300 characters keeps its first 255. The target then
// checks the text, reads it into a model, rewrites it and reads it again.
std::unique_ptr<meltora::Line_List> Lines_Of(const std::uint8_t* data, std::size_t size) {
  auto lines = std::make_unique<meltora::Line_List>(&meltora::Standard_Factory());
  std::string line;
  for (std::size_t i = 0; i < size; ++i) {
    const char c = static_cast<char>(data[i]);
    if (c == '\n') {
      meltora::Add_Line(*lines, line);
      line.clear();
    } else if (c != '\r' && c != '\0' && line.size() < 255) {
      line += c;
    }
  }
  // The last line needs no LF, and empty input still gives one empty line.
  meltora::Add_Line(*lines, line);
  lines->First();
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  meltora::fuzzing::Install_Quiet_UI();
  meltora::Obj_Factory* factory = &meltora::Standard_Factory();
  auto text = Lines_Of(data, size);
  // A second list is built from the same bytes so that the text and its template are separate
  // objects.
  auto data_template = Lines_Of(data, size);
  meltora::Check_Study(*text, {});
  try {
    bool ok = false;
    auto model = meltora::MD(factory, *text, {}, ok);
    // The rewrite needs a model that was read with ok set, and the second reading needs a rewrite
    // that succeeded.
    if (ok && meltora::Mk_Text_Data(factory, false, text, model, *data_template, {})) {
      meltora::MD(factory, *text, {}, ok);
    }
  } catch (const meltora::Fatal_Exit&) {
  }
  return 0;
}
