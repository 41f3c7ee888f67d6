/*
 * Runs whole bed and pivot reports, from template file to written file, mostly against the
 * installed SORTIES.CAN. The template's own texts serve as the expectation: Lines_Of_Installed
 * extracts them, and Expect_In_Order looks for them one after the other in the report, so a
 * section that took the wrong label shows up as a text out of order. Run_Bed collects the report
 * lines, page breaks and file bytes for one level of detail, and the tests compare what each level
 * prints.
 */
#include "report/report_runs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>

#include "report_fixture.h"
#include "text/string_edit.h"

namespace meltora {
namespace {

using namespace meltora::testing;

const std::string kInstalledTemplate = std::string(MELTORA_SOURCE_DIR) + "/data/SORTIES.CAN";

// The texts of the installed template's lines from the one holding `from` to the one holding
// `to`, with the tag of each line and its line number.
struct Template_Line {
  std::string tag, text;
};
std::vector<Template_Line> Lines_Of_Installed(const std::string& from, const std::string& to) {
  bool not_found = true;
  auto lines = Read_Lines(Ansi(kInstalledTemplate), 1, 0, not_found, &Standard_Factory());
  EXPECT_FALSE(not_found);
  std::vector<Template_Line> body;
  bool inside = false;
  for (const std::string& ansi : Utf8_Texts(*lines)) {
    // Both end lines are included, and the reading stops at the first line from there on that
    // holds the closing text.
    if (ansi.find(from) != std::string::npos) inside = true;
    if (!inside) continue;
    // The first five bytes are the tag; a line that is no longer than that has no text.
    const std::string text = ansi.size() > 5 ? ansi.substr(5) : "";
    body.push_back({ansi.substr(0, std::min<std::size_t>(5, ansi.size())), text});
    if (ansi.find(to) != std::string::npos) break;
  }
  return body;
}

// Each template text (but those of the tags in `unprinted`) appears in the report, in order:
// every section took its key and labels where the template has them. Two texts may share a
// line (a label and the one that follows it).
void Expect_In_Order(const std::vector<Template_Line>& body, const std::vector<std::string>& report,
                     const std::vector<std::string>& unprinted) {
  // These two form a cursor that never moves back: after a match the next text is sought from just
  // behind it, on the same line first, then on later ones.
  std::size_t at = 0;
  std::size_t column = 0;
  for (const Template_Line& line : body) {
    std::string text = Trimmed(line.text);
    if (text.empty()) continue;
    if (std::find(unprinted.begin(), unprinted.end(), Trimmed(line.tag)) != unprinted.end()) {
      continue;
    }
    // Only the first 15 bytes are compared, since a label can be cut to its column width. A cut
    // inside an accented letter still matches, because the report holds the same bytes.
    text = text.substr(0, std::min<std::size_t>(text.size(), 15));
    for (; at < report.size(); ++at, column = 0) {
      const std::size_t pos = report[at].find(text, column);
      if (pos != std::string::npos) {
        column = pos + text.size();
        break;
      }
    }
    ASSERT_LT(at, report.size()) << "\"" << text << "\" missing or out of order";
  }
}

void Expect_Readable(const std::vector<std::string>& report) {
  // The word must stand alone, between blanks, a minus sign or the ends of the line, so longer
  // words containing "inf" do not count.
  const std::regex not_a_number("(^|[ -])(nan|inf)( |$)");
  for (const std::string& line : report) {
    EXPECT_FALSE(std::regex_search(line, not_a_number)) << line;
    EXPECT_EQ(line.find("$_"), std::string::npos) << line;
  }
}

struct Bed_Run_Result {
  std::vector<std::string> lines;
  std::vector<std::int16_t> page_breaks;
  std::string file;
  std::string written;
};

Bed_Run_Result Run_Bed(int level) {
  Hand_Study study = Heat_Case::Study();
  study.valuation = {40, 12, 20};
  Heat_Case c(study);
  c.run.marg_ret = -150.3;
  c.run.avg_ret = -120.7;
  // This label and the page break 99 below are leftovers that the run must replace, hence the
  // check on label 1 at the end and the exact break counts in the tests.
  c.run.labels.Set_Value(1, "avant le canevas");
  Temp_Dir dir;
  Line_List report(&Standard_Factory());
  Vect_Ent page_breaks;
  page_breaks.Insert(1, 99);
  const std::string destination = dir.File("résultats.lit");
  Write_Bed_Report(Standard_Factory(), Ansi(kInstalledTemplate), level, c.run.Input(), report,
                   page_breaks, destination);
  Bed_Run_Result result{Utf8_Texts(report), page_breaks.Elements(), Read_Bytes(destination), ""};
  // The expected file is rebuilt from the raw report lines, not from their UTF-8 copies, because
  // the file keeps the ANSI bytes.
  for (std::int32_t i = 1; i <= report.GetCount(); ++i)
    result.written += report.Line_Text(i) + "\r\n";
  EXPECT_EQ(c.run.labels.Get(1), "Ferraille ");
  return result;
}

TEST(BedReportRun, TheFullLevelConsumesEverySectionOfTheInstalledTemplate) {
  const Bed_Run_Result r = Run_Bed(kDetailFull);
  ASSERT_FALSE(r.lines.empty());
  EXPECT_EQ(r.lines.front(), "LIT DE FUSION OPTIMAL");
  Expect_In_Order(Lines_Of_Installed("$_OUT", "$_63"), r.lines, {"$_50"});
  Expect_Readable(r.lines);
  EXPECT_EQ(r.file, r.written);
  // A page break is the number, counted from 1, of the last line before the split, so index break
  // - 1 is that line.
  ASSERT_EQ(r.page_breaks.size(), 2u);
  // The printout splits after the top gas and after the element and gas tables.
  EXPECT_NE(r.lines[static_cast<std::size_t>(r.page_breaks[0] - 1)].find("Poussières"),
            std::string::npos);
  EXPECT_EQ(r.lines[static_cast<std::size_t>(r.page_breaks[1] - 1)].substr(0, 8), "   Total");
  EXPECT_NE(r.lines.back().find("Total des sorties"), std::string::npos);
}

TEST(BedReportRun, ShorterLevelsStopEarlier) {
  const Bed_Run_Result summary = Run_Bed(kDetailSummary);
  Expect_In_Order(Lines_Of_Installed("$_OUT", "Poussi"), summary.lines, {});
  ASSERT_EQ(summary.page_breaks.size(), 1u);
  EXPECT_EQ(static_cast<std::size_t>(summary.page_breaks[0]), summary.lines.size());

  const Bed_Run_Result bed = Run_Bed(kDetailBedOnly);
  Expect_In_Order(Lines_Of_Installed("$_OUT", "Valeur moyenne"), bed.lines, {});
  EXPECT_TRUE(bed.page_breaks.empty());
  EXPECT_NE(bed.lines.back().find("Valeur moyenne des retours"), std::string::npos);
  // Every material is listed at this level: six rows between the returns and the totals.
  const auto total = std::find_if(bed.lines.begin(), bed.lines.end(), [](const std::string& l) {
    return l.find("Total de la charge") != std::string::npos;
  });
  const auto returns = std::find_if(bed.lines.begin(), bed.lines.end(), [](const std::string& l) {
    return l.find("Retours de fabrication") != std::string::npos;
  });
  // The distance of 8 leaves seven lines between the two: the six material rows and one more.
  EXPECT_EQ(total - returns, 8);
}

TEST(BedReportRun, ATemplateWithoutItsSectionsGivesBlankLabels) {
  Heat_Case c;
  Temp_Dir dir;
  Lines all = Template_Head();
  Append(all, {"$_OUTLIT", "     sans sections"});
  Write_Lines(dir.File("canevas.txt"), all);
  Line_List report(&Standard_Factory());
  Vect_Ent page_breaks;
  Write_Bed_Report(Standard_Factory(), dir.File("canevas.txt"), kDetailFull, c.run.Input(), report,
                   page_breaks, dir.File("lit.txt"));
  const std::vector<std::string> lines = Utf8_Texts(report);
  // The first copy takes every line; each label after it is empty.
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], "LIT");
  EXPECT_EQ(lines[1], "sans sections");
  // The 41 columns before the units stay blank, so the units keep their places.
  EXPECT_EQ(lines[2], S(41) + "     (EUR/t)    (kg/tfl)   (EUR/tfl)");
  Expect_Readable(lines);
  // The breaks do not depend on the template having its sections: a full report still has two.
  EXPECT_EQ(page_breaks.GetCount(), 2);
}

TEST(PivotReportRun, ConsumesEverySectionOfThePivotLines) {
  Pivot_Case c;
  Temp_Dir dir;
  Line_List report(&Standard_Factory());
  const std::string destination = dir.File("pivot.piv");
  Write_Pivot_Report(Standard_Factory(), Ansi(kInstalledTemplate), c.Input(), report, destination);
  const std::vector<std::string> lines = Utf8_Texts(report);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "VALEURS PIVOT");
  Expect_In_Order(Lines_Of_Installed("$_MRG", "$_75"), lines, {});
  Expect_Readable(lines);
  // Each line counts for two more bytes in the file, its CR and LF.
  EXPECT_EQ(Read_Bytes(destination).size(), [&] {
    std::size_t n = 0;
    for (std::int32_t i = 1; i <= report.GetCount(); ++i) n += report.Line_Text(i).size() + 2;
    return n;
  }());
}

}  // namespace
}  // namespace meltora
