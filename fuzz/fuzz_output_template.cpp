// Reads arbitrary bytes as an output template, for both results, and consumes it the way the
// report writers do: every section key in order, with labels of every width and mode.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz_support.h"
#include "report/category_labels.h"
#include "report/output_template.h"
#include "shell/standard_factory.h"
#include "text/line_list.h"

namespace {

// One input is written to a file and consumed twice, first as a bed template and then as a pivot
// template, each pass with its own key table, labels, report and output file. The order of the
// keys matters, since the template is read section by section in that order.
const char* const kBedKeys[] = {"$_04", "$_05", "$_ins", "$_06", "$_07", "$_08", "$_12", "$_13",
                                "$_20", "$_25", "$_15",  "$_27", "$_30", "$_34", "$_40", "$_41",
                                "$_45", "$_46", "$_50",  "$_51", "$_52", "$_57", "$_58", "$_63"};
const char* const kPivotKeys[] = {"$_70", "$_71", "$_72", "$_Ins", "$_73", "$_75"};

template <std::size_t N>
void Consume(const std::string& path, const std::string& out, bool for_bed,
             const char* const (&keys)[N]) {
  meltora::Category_Labels labels;
  meltora::Output_Template tpl;
  meltora::Line_List report(&meltora::Standard_Factory());
  // The exception is caught inside each pass, so a template that is fatal for the bed still goes
  // through the pivot pass.
  try {
    tpl.Out_Init(meltora::Standard_Factory(), path, for_bed, labels);
    int mode = 0;
    for (const char* key : keys) {
      tpl.Out_Copy(report, key);
      for (int i = 0; i < 3; ++i) {
        meltora::Out_Line(report, tpl.Out_Label(11 * i + mode, mode) + labels.Get(i + 1));
        // The mode carries over from key to key and wraps from 39 to 0. The first key asks for
        // widths 0, 12 and 24 with modes 0, 1 and 2.
        mode = (mode + 1) % 40;
      }
      // The mode grows by 3 per key, so it is first a multiple of 7 after the seventh key, at 21.
      // The six pivot keys end at 18 and never skip.
      if (mode % 7 == 0) tpl.Skip_Through("$_12");
    }
    tpl.Out_Write(report, out);
  } catch (const meltora::Fatal_Exit&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  meltora::fuzzing::Install_Quiet_UI();
  static const std::string dir = meltora::fuzzing::Temp_Path("canevas");
  std::filesystem::create_directories(dir);
  const std::string path = dir + "/canevas.txt";
  // The temporary stream is destroyed at the end of this statement, so the file is complete before
  // Consume reads it.
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  Consume(path, dir + "/lit.txt", true, kBedKeys);
  Consume(path, dir + "/pivot.txt", false, kPivotKeys);
  return 0;
}
