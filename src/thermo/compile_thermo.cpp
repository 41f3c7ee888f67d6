/*
 * Turns a pair of text files into the compiled data file and removes the texts once the result is
 * saved. Compile_Thermo checks that both are there, has Mth build the data, backs up the current
 * compiled file, overwrites it and only then deletes the texts. A failed write returns before that
 * deletion, so the texts remain for another call.
 */
#include "thermo/compile_thermo.h"

#include "platform/config_data.h"
#include "platform/encoding.h"
#include "platform/file_services.h"
#include "platform/paths.h"
#include "platform/user_interface.h"
#include "thermo/mth.h"

namespace meltora {
namespace {

// Keeps the compiled file as it is now in the backup; false when the backup cannot be written.
bool Back_Up(Obj_Factory& factory, const std::string& compiled, const std::string& backup) {
  auto previous = Obj_List::CreateFromFile(&factory, compiled, true, true);
  // A missing (or unreadable) compiled file leaves the list empty: nothing is written.
  return previous->SaveToFile(backup, true, true) == 0;
}

}  // namespace

std::string Base_Path(const Config_Data& config, const std::string& name) {
  return Path_From_Text(config.Base_Dir + name);
}

std::string Exported_Text_Path(const Config_Data& config, const std::string& compiled_name) {
  return Before_First_Dot(Base_Path(config, compiled_name)) + ".TXT";
}

Compile_Outcome Compile_Thermo(const Config_Data& config, Obj_Factory& factory) {
  const std::string thermo_text = Base_Path(config, kThermoTextName);
  const std::string gas_text = Base_Path(config, kGasTextName);
  const bool has_thermo = File_Readable(thermo_text);
  const bool has_gas = File_Readable(gas_text);
  // When the two flags differ, exactly one file is present, and has_thermo tells which one to
  // delete.
  if (has_thermo != has_gas) Delete_File(has_thermo ? thermo_text : gas_text);
  if (!has_thermo || !has_gas) return Compile_Outcome::Nothing_New;

  bool ok = false;
  auto data = Mth(factory, thermo_text, gas_text, ok);
  const std::string compiled = Base_Path(config, config.Thermo_File);
  // The order of the two tests matters: a failed backup skips the second, so the compiled file is
  // overwritten only once its old content has been kept. Either failure shows the same message.
  if (!Back_Up(factory, compiled, Base_Path(config, kThermoBackupName)) ||
      data->SaveToFile(compiled, true, true) != 0) {
    UI().Message_Box("Erreur / Ouvre_Bases",
                     Ansi("Ecriture fichier données THERMOPHYSIQUES impossible"), Msg_Buttons::Ok,
                     Msg_Icon::None);
    return Compile_Outcome::Not_Written;
  }
  data.reset();
  Delete_File(thermo_text);
  Delete_File(gas_text);
  return ok ? Compile_Outcome::Compiled : Compile_Outcome::Not_Written;
}

}  // namespace meltora
