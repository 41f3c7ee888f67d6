/*
 * Lays out a runtime folder from the repository's data files, opens the bases in it with the
 * program's own code, and reads studies and enthalpy tables for the tests. The constructor loads
 * the configuration, redirects its folders, copies the sources, converts the material files and
 * then opens the bases, each step needing the one before. Installed holds the single shared
 * result, from which Read_Study takes the material names. Fatal errors while opening or reading a
 * study become test failures.
 */
#include "data/installation.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>

#include "materials/mat_base.h"
#include "materials/read_mat_text.h"
#include "models/liste_pts.h"
#include "platform/encoding.h"
#include "platform/file_services.h"
#include "platform/paths.h"
#include "project/project_model.h"
#include "shell/standard_factory.h"
#include "text/line_list.h"
#include "text/name_list.h"
#include "text/words.h"
#include "thermo/compile_thermo.h"
#include "thermo/thermo_reading.h"

namespace meltora::testing {
namespace {

// A fatal report while a table is read for a test: the text files are broken.
const Read_Failure kTableFailure{"test", "table"};

// The assertion leaves only this helper: after an unreadable source the caller goes on with its
// next file.
void Copy_File(const std::string& from, const std::string& to) {
  const auto bytes = Read_File_Bytes(from);
  ASSERT_TRUE(bytes.has_value()) << Utf8(from);
  Write_Bytes(to, *bytes);
}

}  // namespace

std::unique_ptr<Line_List> Source_Lines(const std::string& relative) {
  bool not_found = true;
  auto lines = Read_Lines(Source_File(relative), 1, 0, not_found, &Standard_Factory());
  EXPECT_FALSE(not_found) << relative;
  return lines;
}

// FERRAILLES.BAS gives FERRAILLES.TXT.
std::string Exported_Name(const std::string& base_file) {
  return Before_First_Dot(base_file) + ".TXT";
}

Installation::Installation() : bases(Standard_Factory()) {
  EXPECT_TRUE(Rd_Config(Source_File("data/Mel_Def.OPT"), config));
  // The configured folders are relative to the folder the program runs in.
  config.Base_Dir = dir.Text() + config.Base_Dir;
  // The folder is joined by plain concatenation, with no separator added here. Only the bases
  // folder is created below.
  config.Work_Dir = dir.Text() + config.Work_Dir;
  std::filesystem::create_directories(Native_Path(Path_From_Text(config.Base_Dir)));

  const std::array<const std::string*, 3> base_files = {&config.Scrap_File, &config.Pig_File,
                                                        &config.Addition_File};
  std::vector<std::string> sources = {kThermoTextName, kGasTextName, config.Data_Template,
                                      config.Result_Template};
  for (const std::string* file : base_files) sources.push_back(Exported_Name(*file));
  for (const std::string& name : sources) Copy_File(Source_File("data/" + name), Base_File(name));

  for (const std::string* file : base_files) {
    const std::string text = Base_File(Exported_Name(*file));
    bool ok = false;
    auto base = Read_Mat_Text(Standard_Factory(), text, ok);
    EXPECT_TRUE(ok) << Utf8(text);
    if (ok) {
      // Save_File returns 0 on success.
      EXPECT_EQ(base->Save_File(Base_File(*file)), 0) << Utf8(*file);
    }
    // The text goes whether or not it was converted, so the opening below finds only the base
    // files.
    Delete_File(text);
  }

  // Messages shown during the opening are collected in ui, where tests can look at them
  // afterwards.
  Scoped_UI scope(ui);
  try {
    bases.Ouvre_Bases(config, true);
  } catch (const Fatal_Exit& exit) {
    ADD_FAILURE() << "fatal error: " << Utf8(exit.Message());
  }
}

std::string Installation::Base_File(const std::string& name) const {
  return Base_Path(config, name);
}

Base_Names Installation::Names() const {
  return {bases.Names(Base_Kind::Scrap), bases.Names(Base_Kind::Pig),
          bases.Names(Base_Kind::Addition)};
}

Writer_Sources Installation::Sources() const {
  // The result holds pointers into the loaded thermochemical data, so it must not outlive this
  // installation.
  return {Names(), {&Thermo().Class_Yield_Iron(), &Thermo().Elt_Names()}};
}

Installation& Installed() {
  // Built on the first call and shared by every later one; tests must leave it as they found it. A
  // failure during the layout is reported in the test that called first.
  static Installation installation;
  return installation;
}

int Element(const Thermo_Base& thermo, const std::string& name) {
  return thermo.Elt_Names().Find_Name(name, true);
}

int Gas(const Thermo_Base& thermo, const std::string& name) {
  return thermo.Gas_Names().Find_Name(name, true);
}

std::unique_ptr<Project_Model> Read_Study(const Line_List& text) {
  try {
    bool ok = false;
    auto model = MD(&Standard_Factory(), text, Installed().Names(), ok);
    // A reading that ends with ok false fails the test but still returns its model; only a fatal
    // error gives null.
    EXPECT_TRUE(ok);
    return model;
  } catch (const Fatal_Exit& exit) {
    ADD_FAILURE() << "fatal error: " << Utf8(exit.Message());
    return nullptr;
  }
}

std::vector<std::unique_ptr<Liste_Pts>> Element_Tables() {
  auto t = Read_Source(Standard_Factory(), Source_File("data/THERMO.txt"), kTableFailure);
  EXPECT_TRUE(Find_Registry(*t, {"Fe", "C", "Si"}));
  // The words are counted on the registry line, before Require_Key moves on to the tables. The
  // four tables are then consumed one after another, so the calls must keep this order.
  const int n = Word_Count(t->Current_Text(), kWordDelims);
  Require_Key(*t, "ENTHALPIE DES ELEMENTS SUIVANT TEMPERATURE", kTableFailure);
  std::vector<std::unique_ptr<Liste_Pts>> tables;
  for (int k = 1; k <= 4; ++k) tables.push_back(Consume_Table(*t, n, n + 1));
  return tables;
}

std::unique_ptr<Liste_Pts> Gas_Table() {
  auto g = Read_Source(Standard_Factory(), Source_File("data/GAZ.txt"), kTableFailure);
  EXPECT_TRUE(Find_Registry(*g, {"GAZ", "CO", "CO2"}));
  // The registry line: "GAZ" and the gas names.
  const int m = Word_Count(g->Current_Text(), kWordDelims) - 1;
  // With a registry line of GAZ, CO and CO2, three words are counted and m is 2.
  Require_Key(*g, "TEMPERATURE", kTableFailure);
  return Consume_Table(*g, m + 1, m + 1);
}

}  // namespace meltora::testing
