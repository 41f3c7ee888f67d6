// Makes a new study from arbitrary bytes as the data template, through the command "new" of the
// main window on real bases, then saves it and opens it again.
#include <cstdint>

#include "fuzz_support.h"
#include "platform/file_services.h"
#include "thermo/loaded_bases.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static meltora::testing::Runtime_Dir& runtime = meltora::fuzzing::Runtime();
  static meltora::Main_Win win(meltora::Standard_Factory(), runtime.Absolute_Config());
  // The template is read at each opening of the bases.
  meltora::fuzzing::Write_File(runtime.Base("DONNEES.CAN"), meltora::fuzzing::Bytes(data, size));
  static const std::string study = meltora::fuzzing::Temp_Path("NOUVELLE.D");
  try {
    win.Modified = false;
    win.Bases().Ouvre_Bases(win.Config(), win.Data_Menus_On);
    if (win.Bases().Data_Template() == nullptr) return 0;
    win.Cmd_New();
    meltora::Delete_File(study);
    if (win.Save_As(study)) win.Open_Study(study);
  } catch (const meltora::Fatal_Exit&) {
  }
  return 0;
}
