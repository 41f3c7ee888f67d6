/*
 * Checks how a report template is loaded from a text file, cut into report lines and labels, and
 * written out. Most tests build a small template with Loaded_Template, whose constructor runs
 * Out_Init, then let Out_Copy, Out_Label and Skip_Through take lines from the front and compare
 * what is left with what reached the report. A line carries a five-character tag that is dropped
 * when its text is used, so the order of calls decides which text each call gets.
 */
#include "report/output_template.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/paths.h"
#include "report/category_labels.h"
#include "report_fixture.h"
#include "support/scripted_ui.h"

namespace meltora {
namespace {

using namespace meltora::testing;
using ::testing::ElementsAre;

struct Fatal_Shown {
  std::string caption;
  std::string text;
};

// Out_Init on `lines` (or on a missing file when lines is empty); what its fatal report showed.
Fatal_Shown Init_Fatal(const Lines& lines, bool for_bed) {
  Scripted_UI ui;
  Scoped_UI scope(ui);
  Temp_Dir dir;
  const std::string path = dir.File("canevas.txt");
  // With no file written, Out_Init is given a path that does not exist, which is the read failure
  // case.
  if (!lines.empty()) Write_Lines(path, lines);
  Output_Template tpl;
  Category_Labels labels;
  try {
    tpl.Out_Init(Standard_Factory(), path, for_bed, labels);
  } catch (const Fatal_Exit&) {
    EXPECT_EQ(ui.messages.size(), 2u);
    if (ui.messages.size() == 2u) {
      EXPECT_EQ(ui.messages[1].text, "Quittez l application");
      // The message, then the file it concerns.
      const std::string where = "\nFichier : " + Path_Text(path);
      const std::string& text = ui.messages[0].text;
      EXPECT_TRUE(text.ends_with(where)) << text;
      // The file part depends on the Temp_Dir path, so it is cut off and the cases compare only
      // the fixed text.
      return {Utf8(ui.messages[0].caption), text.substr(0, text.size() - where.size())};
    }
  }
  ADD_FAILURE() << "no fatal error";
  return {};
}

TEST(OutInit, EachMissingPieceIsFatal) {
  Lines whole = Template_Head();
  Append(whole, {"$_OUTLIT", "$_MRGPIVOT"});
  struct Case {
    Lines lines;
    bool for_bed;
    std::string caption;
    std::string text;
  };
  const std::string unit = "Erreur fatale, unité Mel_Out / Out_Init";
  // A bed template is tried without $_02 and $_OUT, a pivot one without $_03 and $_MRG; each pair
  // gives the same number, 1 or 3. The $_81 caption ends with one more blank, and the comparison
  // is exact.
  const std::vector<Case> cases = {
      {{}, true, unit, "Lecture fichier canevas sorties impossible."},
      {Without(whole, "$_02"), true, unit, "Fichier canevas sorties incomplet. 1."},
      {Without(whole, "$_03"), false, unit, "Fichier canevas sorties incomplet. 1."},
      {Without(whole, "$_81"), true, unit + " ", "Fichier canevas sorties incomplet. 2."},
      {Without(whole, "$_OUT"), true, unit, "Fichier canevas sorties incomplet. 3."},
      {Without(whole, "$_MRG"), false, unit, "Fichier canevas sorties incomplet. 3."},
  };
  for (const Case& c : cases) {
    const Fatal_Shown shown = Init_Fatal(c.lines, c.for_bed);
    EXPECT_EQ(shown.caption, c.caption) << c.text;
    EXPECT_EQ(shown.text, c.text);
  }
}

TEST(OutInit, TakesUnitWordsAndCategoryLabelsFromTheirValues) {
  Category_Labels labels;
  Temp_Dir dir;
  // A value is what follows the first colon: the 25 digits of $_01 are cut to 20, the 33 of $_81
  // to 29 plus a closing blank. A line without a colon, or with nothing after it, gives an empty
  // string, with no blank added.
  Write_Lines(dir.File("c.txt"),
              {"$_01 Monnaie : 1234567890123456789012345", "$_02 Fonte liquide : tfl :x",
               "$_03 Matière sans deux-points", "$_80 Préfixe : Acier ",
               "$_81 Préfixe : 123456789012345678901234567890123", "$_82:", "$_OUTLIT"});
  Output_Template tpl;
  tpl.Out_Init(Standard_Factory(), dir.File("c.txt"), true, labels);
  EXPECT_EQ(tpl.Unit(1), "12345678901234567890");
  EXPECT_EQ(tpl.Unit(2), "tfl");
  EXPECT_EQ(tpl.Unit(3), "");
  EXPECT_EQ(labels.Get(1), "Acier ");
  EXPECT_EQ(labels.Get(2), "12345678901234567890123456789 ");
  EXPECT_EQ(labels.Get(3), "");
}

TEST(OutInit, StartsAtTheMarkerOfItsResults) {
  const Lines body = {"     avant", "$_MRGVALEURS PIVOT", "$_70 pivot", "$_OUTLIT DE FUSION",
                      "$_04 lit"};
  // For a bed, the lines before $_OUT are dropped, the pivot lines among them, and $_OUT itself
  // loses only its tag when copied.
  Loaded_Template bed(body, true);
  EXPECT_THAT(bed.Left(), ElementsAre("$_OUTLIT DE FUSION", "$_04 lit"));
  bed.tpl.Out_Copy(bed.report, "$_04");
  EXPECT_THAT(bed.Report(), ElementsAre("LIT DE FUSION"));

  // The pivot lines come first here: the bed lines after them are never reached.
  Loaded_Template pivot(body, false);
  EXPECT_THAT(pivot.Left(),
              ElementsAre("$_MRGVALEURS PIVOT", "$_70 pivot", "$_OUTLIT DE FUSION", "$_04 lit"));
}

TEST(OutCopy, MovesTheLinesBeforeTheKeyWithoutTheirTags) {
  Loaded_Template t(
      {"$_OUTLIT", "     titre", "abc", "", "xx   libellé $_13 pris pour clé", "$_13 vraie clé"});
  t.tpl.Out_Copy(t.report, "$_13");
  // Lines shorter than the tag give empty texts; a key counts anywhere in a line.
  EXPECT_THAT(t.Report(), ElementsAre("LIT", "titre", "", ""));
  EXPECT_THAT(t.Left(), ElementsAre("xx   libellé $_13 pris pour clé", "$_13 vraie clé"));
  // The line that stopped the copy stays in front, so the next label comes from it; width 0
  // returns its whole text.
  EXPECT_EQ(Utf8(t.tpl.Out_Label(0, 0)), "libellé $_13 pris pour clé");
}

TEST(OutCopy, KeysAreCaseSensitive) {
  Loaded_Template t({"$_OUTLIT", "$_Ins pivot", "$_ins lit"});
  t.tpl.Out_Copy(t.report, "$_ins");
  EXPECT_THAT(t.Report(), ElementsAre("LIT", " pivot"));
  EXPECT_THAT(t.Left(), ElementsAre("$_ins lit"));
}

// With one line left, Out_Copy moves nothing even though the key is missing; with several lines, a
// missing key moves them all, as the next test shows.
TEST(OutCopy, CopiesNothingFromTheLastLine) {
  Loaded_Template t({"$_OUTLIT"});
  t.tpl.Out_Copy(t.report, "$_04");
  EXPECT_TRUE(t.Report().empty());
  EXPECT_THAT(t.Left(), ElementsAre("$_OUTLIT"));
}

TEST(OutLabel, AMissingKeyMovesEveryLineAndLeavesEmptyLabels) {
  Loaded_Template t({"$_OUTLIT", "     a", "     b"});
  t.tpl.Out_Copy(t.report, "$_99");
  EXPECT_THAT(t.Report(), ElementsAre("LIT", "a", "b"));
  EXPECT_TRUE(t.Left().empty());
  EXPECT_EQ(t.tpl.Out_Label(0, 0), "");
  EXPECT_EQ(t.tpl.Out_Label(12, 2), S(12));
  // On an emptied template, further copies and skips change nothing, so the report keeps its 3
  // lines.
  t.tpl.Out_Copy(t.report, "$_04");
  t.tpl.Skip_Line();
  t.tpl.Skip_Through("$_12");
  EXPECT_EQ(t.Report().size(), 3u);
}

TEST(OutLabel, FitsTheTextByWidthAndMode) {
  struct Case {
    int width, mode;
    std::string label;
  };
  // Width 0 returns the text as it stands. Otherwise the result has exactly width characters: mode
  // 0 aligns left, 2 right, and 3, 7 and 34 put that many blanks first, so width 10 with mode 7
  // leaves room for "Mas" only.
  const std::vector<Case> cases = {
      {0, 0, "  Masse  "},   {10, 0, "Masse     "},
      {10, 1, "  Masse   "}, {10, 2, "     Masse"},
      {10, 3, "   Masse  "}, {10, 7, "       Mas"},
      {3, 2, "Mas"},         {55, 34, S(34) + "Masse" + S(16)},
  };
  for (const Case& c : cases) {
    Loaded_Template t({"$_OUT  Masse  "});
    EXPECT_EQ(t.tpl.Out_Label(c.width, c.mode), c.label) << c.width << " " << c.mode;
    EXPECT_TRUE(t.Left().empty());
  }
}

TEST(OutLabel, SkipThroughDropsTheLinesUpToTheKeyLine) {
  Loaded_Template t({"$_OUT", "     a", "$_12 b", "     c"});
  t.tpl.Skip_Through("$_99");
  EXPECT_EQ(t.Left().size(), 4u);
  t.tpl.Skip_Through("$_12");
  EXPECT_THAT(t.Left(), ElementsAre("     c"));
}

TEST(OutWrite, WritesTheReportAndReleasesTheTemplate) {
  Loaded_Template t({"$_OUTLIT", "     Matière", "$_04"});
  t.tpl.Out_Copy(t.report, "$_04");
  Out_Line(t.report);
  const std::string path = t.dir.File("résultats.txt");
  t.tpl.Out_Write(t.report, path);
  // The file holds ANSI text with CR LF line ends, not the UTF-8 of the test source.
  EXPECT_EQ(Read_Bytes(path), Crlf({"LIT", Ansi("Matière"), ""}));
  EXPECT_EQ(t.tpl.Template_Lines(), nullptr);
  EXPECT_EQ(t.tpl.Unit_Labels().GetCount(), 0);
  EXPECT_EQ(t.labels.Get(1), "Ferraille ");  // the labels outlive the run
}

TEST(OutWrite, ADestinationThatCannotBeWrittenIsFatal) {
  Scripted_UI ui;
  Scoped_UI scope(ui);
  Loaded_Template t({"$_OUTLIT"});
  const std::string path = t.dir.File("absent/résultats.txt");
  EXPECT_THROW(t.tpl.Out_Write(t.report, path), Fatal_Exit);
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_EQ(Utf8(ui.messages[0].caption), "Erreur fatale, unité Mel_Out / Out_Write");
  EXPECT_EQ(ui.messages[0].text, Ansi("Ecriture des résultats impossible : ") + Ansi(path));
  EXPECT_EQ(t.tpl.Template_Lines(), nullptr);
}

TEST(CategoryLabels, StartAsTheFamilyLabels) {
  Category_Labels labels;
  EXPECT_EQ(labels.Get(1), "Ferraille ");
  EXPECT_EQ(labels.Get(2), "Fonte ");
  EXPECT_EQ(labels.Get(3), "");
  EXPECT_EQ(labels.Get(4), "");
  // Leading blanks go and one closing blank stays; Reset brings back the starting labels, here an
  // empty one.
  labels.Set_Value(3, "  Divers ");
  EXPECT_EQ(labels.Get(3), "Divers ");
  labels.Reset();
  EXPECT_EQ(labels.Get(3), "");
}

}  // namespace
}  // namespace meltora
