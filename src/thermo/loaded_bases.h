#pragma once
// What the calculations read from the bases directory, kept from one opening to the next: the
// three material bases with their name lists, the bound thermochemical database and the data
// template.
#include <array>
#include <memory>
#include <string>

#include "materials/mat_base.h"
#include "thermo/thermo_base.h"

namespace meltora {

struct Config_Data;
class Line_List;
class Obj_Factory;

// The commands that need the bases.
inline constexpr int kCommandOptimalBed = 201;
inline constexpr int kCommandPivotValues = 202;
inline constexpr int kCommandSweep = 203;

// Enables or grays every command that needs the bases.
void Set_Computing_Commands(bool enabled);

class Loaded_Bases {
 public:
  explicit Loaded_Bases(Obj_Factory& factory);
  ~Loaded_Bases();
  Loaded_Bases(const Loaded_Bases&) = delete;
  Loaded_Bases& operator=(const Loaded_Bases&) = delete;

  // Releases what was loaded, compiles new thermochemical text files when present, then loads
  // the scrap, pig-iron and additions bases, the compiled thermochemical data and the data
  // template, showing one message for each file that cannot be read. Bases_Ok is set when all
  // five were read; the computing commands are then enabled when data_menus_on, and grayed
  // otherwise. A fatal error in new text files ends the program.
  void Ouvre_Bases(const Config_Data& config, bool data_menus_on);
  // The same opening for a working copy of the bases: the commands are left as they are.
  void Open_Copy(const Config_Data& config);
  void Release();

  bool Bases_Ok() const { return bases_ok_; }
  // New thermochemical text files could not be compiled at some opening: the loaded data are
  // the previous ones.
  bool Compile_Failed() const { return compile_failed_; }
  // Null when that base is not loaded.
  const Mat_Base* Base(Base_Kind kind) const;
  const Name_List* Names(Base_Kind kind) const;
  Thermo_Base& Thermo() { return thermo_; }
  const Thermo_Base& Thermo() const { return thermo_; }
  // Null when it is not loaded. The writer moves its current line.
  Line_List* Data_Template() const { return template_.get(); }

 private:
  void Load_Bases(const Config_Data& config);
  void Load_Thermo(const Config_Data& config);
  void Load_Template(const Config_Data& config);
  void Report(const std::string& text);

  Obj_Factory& factory_;
  std::array<std::unique_ptr<Mat_Base>, 3> bases_;
  Thermo_Base thermo_;
  std::unique_ptr<Line_List> template_;
  bool bases_ok_ = false;
  bool compile_failed_ = false;
};

}  // namespace meltora
