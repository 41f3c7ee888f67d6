#pragma once
// The installation data set of the repository (data/, examples/) as the program reads it: the
// files themselves, and a runtime folder laid out from them with the bases compiled by the
// program's own code.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/config_data.h"
#include "project/project_writer.h"
#include "support/scripted_ui.h"
#include "support/source_tree.h"
#include "support/temp_dir.h"
#include "thermo/loaded_bases.h"

namespace meltora {

class Line_List;
class Liste_Pts;
class Project_Model;

namespace testing {

// Every line of a text file of the repository; the list stands at its first line.
std::unique_ptr<Line_List> Source_Lines(const std::string& relative);

// The exported text file of a base file: its name up to the first "." followed by ".TXT".
std::string Exported_Name(const std::string& base_file);

// A runtime folder: the default configuration with its folders inside a temporary folder, the
// sources copied into the bases folder, each exported material file converted and saved over
// its base file and deleted (as the refresh command does), then the bases opened.
struct Installation {
  Installation();

  Temp_Dir dir;
  Config_Data config;
  Scripted_UI ui;  // what the layout showed
  Loaded_Bases bases;

  std::string Base_File(const std::string& name) const;
  const Thermo_Base& Thermo() const { return bases.Thermo(); }
  const Mat_Base& Base(Base_Kind kind) const { return *bases.Base(kind); }
  Base_Names Names() const;
  Writer_Sources Sources() const;
};

// One installation per test program, laid out on first use.
Installation& Installed();

// Tests on the opened installation: each stops at once when it could not be opened.
class Installed_Test : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(installation.bases.Bases_Ok()) << "installation not opened"; }

  Installation& installation = Installed();
  const Thermo_Base& thermo = installation.Thermo();
};

// The element or gas number of a name (exact, any case); 0 when absent.
int Element(const Thermo_Base& thermo, const std::string& name);
int Gas(const Thermo_Base& thermo, const std::string& name);

// The model of a study read with the installation's bases; null, with a test failure, when the
// reading ends in a fatal error.
std::unique_ptr<Project_Model> Read_Study(const Line_List& text);

// The rows of the element enthalpy tables 1 to 4 and of the gas enthalpy table, taken from the
// text files by the block reader as the compiler takes them.
std::vector<std::unique_ptr<Liste_Pts>> Element_Tables();
std::unique_ptr<Liste_Pts> Gas_Table();

}  // namespace testing
}  // namespace meltora
