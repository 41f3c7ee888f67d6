// The default configuration, and a runtime folder laid out from the installation sources and
// opened by the program.
#include <gtest/gtest.h>

#include "data/installation.h"
#include "platform/encoding.h"
#include "platform/file_services.h"
#include "support/temp_dir.h"
#include "text/line_list.h"
#include "thermo/compile_thermo.h"

namespace meltora {
namespace {

using namespace meltora::testing;

// Pins the values of the default configuration file: an intended change to data/Mel_Def.OPT must
// be repeated here.
TEST(DefaultConfiguration, NamesTheInstallationFiles) {
  Config_Data config;
  ASSERT_TRUE(Rd_Config(Source_File("data/Mel_Def.OPT"), config));
  EXPECT_EQ(config.Excel_Cmd, "localc.EXE");
  // The folders are relative; the Installation constructor puts its temporary folder in front of
  // them.
  EXPECT_EQ(config.Base_Dir, "bases/");
  EXPECT_EQ(config.Work_Dir, "etudes/");
  EXPECT_EQ(config.Data_Template, "DONNEES.CAN");
  EXPECT_EQ(config.Result_Template, "SORTIES.CAN");
  for (const std::string& prog : config.Reserved_Prog) EXPECT_EQ(prog, "NEANT.EXE");
  EXPECT_EQ(config.Scrap_File, "FERRAILLES.BAS");
  EXPECT_EQ(config.Pig_File, "FONTES.BAS");
  EXPECT_EQ(config.Addition_File, "ADDITIONS.BAS");
  EXPECT_EQ(config.Thermo_File, "THERMO.DAT");
  EXPECT_EQ(config.Excel_Workbook, "MATIERES.fods");
  EXPECT_EQ(config.Data_Ext, ".D");
  EXPECT_EQ(config.Bed_Ext, ".LIT");
  EXPECT_EQ(config.Pivot_Ext, ".PIV");
  EXPECT_EQ(config.Font_Face, "DejaVu Sans Mono");
  EXPECT_EQ(config.Font_Color, 0);
  EXPECT_EQ(config.Font_Size, 10);
  // Each base's exported file is one of the sources.
  for (const std::string* base : {&config.Scrap_File, &config.Pig_File, &config.Addition_File})
    EXPECT_TRUE(File_Readable(Source_File("data/" + Exported_Name(*base)))) << *base;
}

// Reads the file, writes it elsewhere and compares bytes, so a lost line, a changed order or
// another line ending fails even when the values survive.
TEST(DefaultConfiguration, WritesBackToTheSameBytes) {
  Config_Data config;
  ASSERT_TRUE(Rd_Config(Source_File("data/Mel_Def.OPT"), config));
  Temp_Dir dir;
  ASSERT_TRUE(Wr_Config(dir.File("Mel_Def.OPT"), config));
  EXPECT_EQ(Read_Bytes(dir.File("Mel_Def.OPT")), Read_Bytes(Source_File("data/Mel_Def.OPT")));
}

TEST(RuntimeFolder, OpensWithEveryBaseCompiledFromTheSources) {
  const Installation& installation = Installed();
  EXPECT_TRUE(installation.bases.Bases_Ok());
  // The collected messages are those of the layout itself. Exactly one is expected, so an
  // additional warning or error while the bases open fails here.
  ASSERT_EQ(installation.ui.messages.size(), 1u);
  EXPECT_EQ(installation.ui.messages[0].caption, "Compilation Thermo.d");
  // The whole map is compared: a missing command, an additional one or a false state fails.
  EXPECT_EQ(installation.ui.commands, (std::map<int, bool>{{201, true}, {202, true}, {203, true}}));

  const Config_Data& config = installation.config;
  for (const std::string* compiled :
       {&config.Thermo_File, &config.Scrap_File, &config.Pig_File, &config.Addition_File})
    EXPECT_TRUE(File_Readable(installation.Base_File(*compiled))) << *compiled;
  // The constructor deletes the three material texts but not the two thermochemical ones, so the
  // absence of those two shows that the opening removed them after compiling.
  for (const std::string& text :
       {std::string(kThermoTextName), std::string(kGasTextName), Exported_Name(config.Scrap_File),
        Exported_Name(config.Pig_File), Exported_Name(config.Addition_File)})
    EXPECT_FALSE(Path_Exists(installation.Base_File(text))) << text;

  ASSERT_NE(installation.bases.Data_Template(), nullptr);
  // The template held in memory must have as many lines as its source, so none was dropped or
  // added in reading.
  EXPECT_EQ(installation.bases.Data_Template()->GetCount(),
            Source_Lines("data/DONNEES.CAN")->GetCount());
}

}  // namespace
}  // namespace meltora
