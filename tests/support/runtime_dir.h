#pragma once
// A runtime folder laid out from the installation data set, its bases compiled by the program's
// own code: bases/ with the compiled bases and the templates, etudes/ with the example studies,
// "Mel_Def.OPT" with the relative folders of the installation and "Absolu.OPT" with absolute
// ones (for tests that do not change the current folder).
#include <string>
#include <vector>

#include "support/source_tree.h"
#include "support/temp_dir.h"

namespace meltora::testing {

class Runtime_Dir {
 public:
  Runtime_Dir();

  const std::string& Path() const { return dir_.Path(); }
  const std::string& Native() const { return dir_.Native(); }
  std::string Base(const std::string& name) const { return dir_.Path() + "bases/" + name; }
  std::string Study(const std::string& name) const { return dir_.Path() + "etudes/" + name; }
  // Windows-1252 path of the configuration with absolute folders.
  std::string Absolute_Config() const { return dir_.File("Absolu.OPT"); }

 private:
  Temp_Dir dir_;
};

// The example studies of the installation (file names).
std::vector<std::string> Example_Studies();

}  // namespace meltora::testing
