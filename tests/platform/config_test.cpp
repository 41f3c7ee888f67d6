/*
 * Checks reading, adjusting and writing the configuration file, in which a line's position alone
 * gives its meaning. Reading fills a Config_Data and completes some values on the way, such as a
 * missing ".EXE" or a final path separator; the Adjust functions hold those rules and are also
 * tested alone. Writing has to give back lines that read to the same values, and short or
 * malformed files still load, with empty texts and zeros.
 */
#include <gtest/gtest.h>

#include "platform/config_data.h"
#include "platform/paths.h"
#include "support/temp_dir.h"

namespace meltora {
namespace {

using namespace meltora::testing;

const std::initializer_list<std::string> kLines = {
    "EXCEL", "C:\\BASES", "", "CANEVAS.D", "CANEVAS.RES", "PROG", "P2", "P3.X", "P4", "P5",
    "FERR.BIN", "FONT.BIN", "ADD.BIN", "THERMO.D", "BASES.XLS", "D", "LIT", "PIV",
    "DejaVu Sans Mono", "8388608", "12"};

TEST(Config, ReadingAppliesTheAdjustments) {
  Temp_Dir dir;
  Write_Bytes(dir.File("Mel_Def.OPT"), Crlf(kLines));
  Config_Data c;
  ASSERT_TRUE(Rd_Config(dir.File("Mel_Def.OPT"), c));
  EXPECT_EQ(c.Excel_Cmd, "EXCEL.EXE");
  EXPECT_EQ(c.Base_Dir, "C:\\BASES\\");
  EXPECT_EQ(c.Work_Dir, "");
  EXPECT_EQ(c.Reserved_Prog[0], "PROG.EXE");
  // A reserved program gets ".EXE" even when its name has a dot, unlike the spreadsheet command.
  EXPECT_EQ(c.Reserved_Prog[2], "P3.X.EXE");
  EXPECT_EQ(c.Thermo_File, "THERMO.D");
  EXPECT_EQ(c.Data_Ext, ".D");
  EXPECT_EQ(c.Pivot_Ext, ".PIV");
  // Blue is the third byte: 128 x 65536 = 8388608.
  EXPECT_EQ(c.Font_Color, 8388608);  // RGB(0, 0, 128)
  EXPECT_EQ(c.Font_Size, 12);
  EXPECT_TRUE(c.Data_File_Name.empty());
}

TEST(Config, FirstThreeLineRules) {
  struct Case {
    std::string in, excel, base, work;
  };
  // Each input goes through all three rules. A dot anywhere, even in a folder name like OFFICE.4,
  // stops ".EXE" from being added. Folders gain a backslash unless they already end in a
  // separator; only the work folder may stay empty.
  const Case cases[] = {
      {"C:\\EXCEL\\EXCEL.EXE", "C:\\EXCEL\\EXCEL.EXE", "C:\\EXCEL\\EXCEL.EXE\\",
       "C:\\EXCEL\\EXCEL.EXE\\"},
      {"C:\\OFFICE.4\\EXCEL", "C:\\OFFICE.4\\EXCEL", "C:\\OFFICE.4\\EXCEL\\",
       "C:\\OFFICE.4\\EXCEL\\"},
      {"bases/", "bases/.EXE", "bases/", "bases/"},
      {"", ".EXE", "./", ""},  // an empty folder is the current one, never the root
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Adjust_Excel_Cmd(c.in), c.excel) << c.in;
    EXPECT_EQ(Adjust_Base_Dir(c.in), c.base) << c.in;
    EXPECT_EQ(Adjust_Work_Dir(c.in), c.work) << c.in;
  }
}

TEST(Config, AnEmptyBasesFolderIsTheConfigurationFilesFolder) {
  Temp_Dir dir;
  std::string text = Crlf(kLines);
  // Removes the 8 characters of the folder but keeps its line end, so the later lines hold their
  // positions.
  text.replace(text.find("C:\\BASES"), 8, "");
  Write_Bytes(dir.File("Mel_Def.OPT"), text);
  Config_Data c;
  ASSERT_TRUE(Rd_Config(dir.File("Mel_Def.OPT"), c));
  EXPECT_EQ(c.Base_Dir, Directory_Part(dir.File("Mel_Def.OPT")));
  EXPECT_EQ(Adjust_Base_Dir("", "etc\\Mel_Def.OPT"), "etc\\");
  // A folder that is given wins, and the configuration file's path is then ignored.
  EXPECT_EQ(Adjust_Base_Dir("bases", "etc/Mel_Def.OPT"), "bases\\");
}

TEST(Config, RoundTripGivesTheSameLines) {
  Temp_Dir dir;
  const std::initializer_list<std::string> lines = {
      "localc", "bases/", "travail/", "CANEVAS.D", "CANEVAS.RES", "PROG", "P2", "P3", "P4",
      "P5", "FERR.BIN", "FONT.BIN", "ADD.BIN", "THERMO.D", "BASES.XLS", "D", "LIT", "PIV",
      "DejaVu Sans Mono", "0", "10"};
  Write_Bytes(dir.File("a.opt"), Crlf(lines));
  Config_Data c;
  ASSERT_TRUE(Rd_Config(dir.File("a.opt"), c));
  ASSERT_TRUE(Wr_Config(dir.File("b.opt"), c));
  std::initializer_list<std::string> expected = lines;
  std::vector<std::string> want(expected);
  // The other additions must be undone on writing: PROG is held as PROG.EXE and D as .D, yet both
  // go out as they came in.
  want[0] = "localc.EXE";  // the reader's adjustment is kept, as held
  std::string bytes;
  for (const auto& l : want) bytes += l + "\r\n";
  EXPECT_EQ(Read_Bytes(dir.File("b.opt")), bytes);
  // The second trip shows that the adjustment settles: localc.EXE already has a dot and gains
  // nothing more.
  Config_Data again;
  ASSERT_TRUE(Rd_Config(dir.File("b.opt"), again));
  ASSERT_TRUE(Wr_Config(dir.File("c.opt"), again));
  EXPECT_EQ(Read_Bytes(dir.File("c.opt")), bytes);
}

TEST(Config, ShortFilesAndBadNumbers) {
  Temp_Dir dir;
  // Two lines with bare LF ends: the remaining values read as empty, so the data extension is just
  // its added dot.
  Write_Bytes(dir.File("short.opt"), "EXCEL\nbases\n");
  Config_Data c;
  ASSERT_TRUE(Rd_Config(dir.File("short.opt"), c));
  EXPECT_EQ(c.Base_Dir, "bases\\");
  EXPECT_EQ(c.Scrap_File, "");
  EXPECT_EQ(c.Data_Ext, ".");
  EXPECT_EQ(c.Font_Color, 0);
  Write_Bytes(dir.File("bad.opt"),
              Crlf({"", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
                    "", "bleu", "12pt"}));
  ASSERT_TRUE(Rd_Config(dir.File("bad.opt"), c));
  EXPECT_EQ(c.Font_Color, 0);
  // "12pt" gives 0, not 12: the number has to fill the line.
  EXPECT_EQ(c.Font_Size, 0);
  EXPECT_FALSE(Rd_Config(dir.File("missing.opt"), c));
  EXPECT_FALSE(Wr_Config(dir.File("no folder/x.opt"), c));
}

}  // namespace
}  // namespace meltora
