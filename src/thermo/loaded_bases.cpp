/*
 * Loads the three material bases, the thermochemical data and the data template, and holds them
 * for its callers. Open_Copy releases what was held, lets Compile_Thermo renew the compiled data
 * and then runs the loaders in turn. A loader that fails shows a message and clears bases_ok_, but
 * the next ones still run, so one opening shows the failures of all of them. Ouvre_Bases finally
 * sets the computing commands from that flag.
 */
#include "thermo/loaded_bases.h"

#include "platform/config_data.h"
#include "platform/encoding.h"
#include "platform/file_error.h"
#include "platform/file_services.h"
#include "platform/paths.h"
#include "platform/user_interface.h"
#include "text/line_list.h"
#include "thermo/compile_thermo.h"

namespace meltora {
namespace {

constexpr const char* kCaption = "Erreur / Ouvre_Bases";

// Maps kinds numbered from 1 to array slots from 0; a kind of value 0 would wrap round to a huge
// index.
std::size_t Slot(Base_Kind kind) {
  return static_cast<std::size_t>(kind) - 1;
}

// What the message of a base that fails its checksum adds: how to make it again.
std::string Base_Damage(const Config_Data& config, const std::string& base_file) {
  // The advice depends on the error left by the load that has just failed, so it is tested before
  // the path checks below. Any other error adds nothing to the message.
  if (Last_File_Error() != kErrorDamaged) return {};
  std::string text = Ansi(" : fichier endommagé.");
  const std::string exported = Exported_Text_Path(config, base_file);
  const std::string workbook = Base_Path(config, config.Excel_Workbook);
  // The exported text is preferred, as it needs one step less than the workbook. When neither
  // exists, the message only says that the file is damaged.
  if (Path_Exists(exported)) {
    text += Ansi(" « Rafraichir fichiers matières » le refait depuis ") + Path_Text(exported) + ".";
  } else if (!config.Excel_Workbook.empty() && Path_Exists(workbook)) {
    text += Ansi(" Exportez les bases du classeur ") + Path_Text(workbook) +
            Ansi(" puis lancez « Rafraichir fichiers matières ».");
  }
  return text;
}

}  // namespace

Loaded_Bases::Loaded_Bases(Obj_Factory& factory) : factory_(factory) {}

Loaded_Bases::~Loaded_Bases() = default;

// Pointers obtained earlier from Base or Names no longer point to live objects after this call.
void Loaded_Bases::Release() {
  for (auto& base : bases_) base.reset();
  thermo_.Release();
  template_.reset();
  bases_ok_ = false;
}

const Mat_Base* Loaded_Bases::Base(Base_Kind kind) const {
  return bases_[Slot(kind)].get();
}

const Name_List* Loaded_Bases::Names(Base_Kind kind) const {
  const Mat_Base* base = Base(kind);
  return base != nullptr ? &base->Names() : nullptr;
}

void Loaded_Bases::Report(const std::string& text) {
  UI().Message_Box(kCaption, text, Msg_Buttons::Ok, Msg_Icon::None);
  // Clearing the flag here means that every reported failure also keeps the computing commands
  // off.
  bases_ok_ = false;
}

void Loaded_Bases::Load_Bases(const Config_Data& config) {
  struct File {
    Base_Kind kind;
    const std::string* name;
    const char* failure;
  };
  const std::array<File, 3> files = {{
      {Base_Kind::Scrap, &config.Scrap_File, "Lecture fichier FERRAILLES impossible"},
      {Base_Kind::Pig, &config.Pig_File, "Lecture fichier FONTES impossible"},
      {Base_Kind::Addition, &config.Addition_File, "Lecture fichier ADDITIONS impossible"},
  }};
  for (const File& file : files) {
    // Clears an error left by an earlier file, so that Base_Damage judges this load alone.
    Set_File_Error(0);
    bases_[Slot(file.kind)] = Mat_Base::Load_File(factory_, Base_Path(config, *file.name));
    if (bases_[Slot(file.kind)] == nullptr) Report(file.failure + Base_Damage(config, *file.name));
  }
}

void Loaded_Bases::Load_Thermo(const Config_Data& config) {
  Set_File_Error(0);
  auto data =
      Obj_List::CreateFromFile(&factory_, Base_Path(config, config.Thermo_File), true, true);
  // The status is tested first, so only a list read with status 0 is handed over to Bind_Thermo,
  // which can still refuse it. Both cases end in the same message.
  if (data->GetStatus() != 0 || !thermo_.Bind_Thermo(std::move(data))) {
    std::string text = Ansi("Lecture Fichier données THERMOPHYSIQUES impossible");
    if (Last_File_Error() == kErrorDamaged) {
      text += Ansi(
          " : fichier endommagé. Placez THERMO.txt et GAZ.txt dans le dossier des bases : "
          "le prochain démarrage le refait.");
    }
    Report(text);
  }
}

void Loaded_Bases::Load_Template(const Config_Data& config) {
  bool not_found = true;
  template_ = Read_Lines(Base_Path(config, config.Data_Template), 1, 0, not_found, &factory_);
  // The flag decides, not the returned list, which is dropped on failure so that template_ is
  // null.
  if (not_found) {
    template_.reset();
    Report(Ansi("Lecture Fichier canevas de données"));
  }
}

void Set_Computing_Commands(bool enabled) {
  for (int id : {kCommandOptimalBed, kCommandPivotValues, kCommandSweep}) {
    UI().Set_Command_Enabled(id, enabled);
  }
}

void Loaded_Bases::Ouvre_Bases(const Config_Data& config, bool data_menus_on) {
  Open_Copy(config);
  // The commands need both a complete opening and the caller's consent, so data_menus_on cannot
  // enable them after a failed load.
  Set_Computing_Commands(bases_ok_ && data_menus_on);
}

void Loaded_Bases::Open_Copy(const Config_Data& config) {
  // Comes first so that no data of the previous opening is still held while the compiled file is
  // replaced and the loaders run.
  Release();
  const Compile_Outcome compiled = Compile_Thermo(config, factory_);
  // The failure is recorded but does not stop the opening: the loaders below still try the files
  // that are there.
  if (compiled == Compile_Outcome::Not_Written) compile_failed_ = true;
  if (compiled == Compile_Outcome::Compiled) {
    UI().Message_Box("Compilation Thermo.d",
                     Ansi("Nouvelles données thermochimiques prises en compte"), Msg_Buttons::Ok,
                     Msg_Icon::None);
  }
  // Must stand after Release, which clears the flag, and before the loaders, which can only lower
  // it.
  bases_ok_ = true;
  Load_Bases(config);
  Load_Thermo(config);
  // The template is read before the commands are set, so that a missing template grays them.
  Load_Template(config);
}

}  // namespace meltora
