// The study check on the rich study fixture: each mistake found with its line, key and level,
// and nothing said about what is right.
#include <gtest/gtest.h>

#include "project/study_check.h"
#include "project_fixtures.h"

namespace meltora::testing {
namespace {

// Leaves the message out, so a test can compare a whole list of findings at once. The defaulted
// equality makes level, line and key count, and comparing vectors makes order and number count
// too.
struct Finding_Seen {
  Finding_Level level;
  int line;
  std::string key;
  bool operator==(const Finding_Seen&) const = default;
};

std::vector<Finding_Seen> Seen(const Study_Check& check) {
  std::vector<Finding_Seen> seen;
  for (const Study_Finding& f : check.findings) seen.push_back({f.level, f.line, f.key});
  return seen;
}

Study_Check Check_Lines(const std::vector<std::string>& lines) {
  const Test_Bases bases;
  return Check_Study(*Lines_Of(lines), bases.Get());
}

TEST(Study_Check, TheRichStudyHasOnlyItsTwoWarnings) {
  const std::vector<std::string> lines = Rich_Study_Lines();
  const Study_Check check = Check_Lines(lines);
  // Looked up by content, so adding lines to the rich study leaves the expectations valid. Line_Of
  // counts from 1, hence the - 1 wherever its result indexes the vector.
  const int unknown = Line_Of(lines, "MATIERE INCONNUE");
  const int losses = Line_Of(lines, "$_P ");
  EXPECT_EQ(Seen(check), (std::vector<Finding_Seen>{{Finding_Level::Warning, unknown, "$_M"},
                                                    {Finding_Level::Warning, losses, "$_P"}}));
  EXPECT_FALSE(check.Has_Errors());
  EXPECT_EQ(Utf8(check.findings[1].message),
            "10 MJ/tfl est hors de ce que voit un cubilot (de 50 à 1500 MJ/tfl)");
}

TEST(Study_Check, EachMistakeIsFound) {
  struct Case {
    const char* line_with;  // the line changed (Windows-1252 ASCII here)
    const char* becomes;    // UTF-8; empty: the line is deleted
    Finding_Level level;
    const char* key;
    const char* message;  // UTF-8, the message or its start
    bool no_line = false;
  };
  // Some messages quote data from outside the replacement: the 60 % maximum and the three FONTE
  // names come from the fixtures, so changing those changes these cases. The COKE line is one
  // limit short: after the price 2100.0 come 100.0, 160.0 and *, three where four are needed.
  const Case cases[] = {
      {"$_Tf", "", Finding_Level::Error, "$_Tf", "clé absente : Lecture températures impossible.",
       true},
      {"FERRAILLE LOURDE", "$_M ferraille lourde                     950.0  * * * *",
       Finding_Level::Error, "$_M",
       "« ferraille lourde » s'écrit « FERRAILLE LOURDE » dans la base"},
      {"FONTE HEMATITE",
       "$_M FONTE                               1800.0           *           *           *        "
       "10.0",
       Finding_Level::Error, "$_M",
       "« FONTE » désigne plusieurs matières (FONTE DE RECYCLAGE, FONTE HEMATITE, FONTE "
       "PHOSPHOREUSE) : écrivez le nom entier"},
      {"COKE  ",
       "$_M COKE                                2100.0       100.0       160.0           *",
       Finding_Level::Error, "$_M",
       "il faut le nom, le prix et quatre limites (nombre ou *) ; lu : « COKE "},
      {"Cr > 0.1", "$_Zx  0.3 < Cr < 0.1", Finding_Level::Error, "$_Zx",
       "mini 0.30 % au-dessus du maxi 0.10 %"},
      {"Cr > 0.1", "$_Zx  Cr < 150", Finding_Level::Error, "$_Zx",
       "« 150 » n'est pas un pourcentage de 0 à 100"},
      {"$_Ferm", "$_Ferm Taux mini de ferrailles :  70.0", Finding_Level::Error, "$_Ferm",
       "taux mini de ferrailles 70 % au-dessus du taux maxi 60 %"},
      {"$_Nf FERRO", "$_Nf FERRO SILICIUM 75                 1.2000         0.7000",
       Finding_Level::Warning, "$_Nf",
       "« 1.2000 » : un rendement est la fraction de l'élément qui passe dans la fonte, de 0 à 1"},
      {"$_Nf FERRO", "$_Nf CARBURE                           0.8000         0.7000",
       Finding_Level::Warning, "$_Nf",
       "« CARBURE » n'est ni une matière de l'étude ni FERRAILLES ou FONTES : ce rendement ne "
       "sert pas"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.becomes);
    // A fresh copy for each case, so that an earlier mistake cannot add to the findings of a later
    // one.
    std::vector<std::string> lines = Rich_Study_Lines();
    const int at = Line_Of(lines, c.line_with);
    // With at below 1, at - 1 would reach before the first line. ASSERT leaves the whole test, so
    // later cases do not run either.
    ASSERT_GT(at, 0);
    if (*c.becomes == '\0') {
      lines.erase(lines.begin() + (at - 1));
    } else {
      lines[static_cast<std::size_t>(at - 1)] = Ansi(c.becomes);
    }
    const Study_Check check = Check_Lines(lines);
    bool found = false;
    for (const Study_Finding& f : check.findings) {
      // Other findings are tolerated, since one changed line may bring several. Matching the start
      // of the message lets the COKE case stop before the rest of the echoed line.
      if (f.key != c.key || !Utf8(f.message).starts_with(c.message)) continue;
      found = true;
      EXPECT_EQ(f.level, c.level);
      // Replacing a line in place keeps its number, while an absent key has no line to point to
      // and is expected at 0.
      const int line =
          c.no_line ? 0 : (std::string(c.becomes).find('\r') != std::string::npos ? at + 1 : at);
      EXPECT_EQ(f.line, line);
    }
    // The streamed lambda runs on failure alone and lists what the check did find.
    EXPECT_TRUE(found) << [&] {
      std::string all;
      for (const Study_Finding& f : check.findings) all += Utf8(Finding_Text("", f)) + "\n";
      return all;
    }();
  }
}

TEST(Study_Check, ARepeatedKeyIsNamedAtItsSecondLine) {
  std::vector<std::string> lines = Rich_Study_Lines();
  const int first = Line_Of(lines, "$_Ci");
  // Since first counts from 1, begin() + first is the place just after the original: with the
  // original at 12, the copy lands at 13 and the message must still name 12.
  lines.insert(lines.begin() + first, "$_Ci   encore    :  50");
  const Study_Check check = Check_Lines(lines);
  ASSERT_FALSE(check.findings.empty());
  const auto repeated = std::find_if(check.findings.begin(), check.findings.end(),
                                     [](const Study_Finding& f) { return f.key == "$_Ci"; });
  ASSERT_NE(repeated, check.findings.end());
  EXPECT_EQ(repeated->line, first + 1);
  EXPECT_EQ(repeated->level, Finding_Level::Warning);
  EXPECT_EQ(Utf8(repeated->message),
            "clé répétée : seule la ligne " + std::to_string(first) + " compte");
}

TEST(Study_Check, AFreeBasicityIsNoWarning) {
  std::vector<std::string> lines = Rich_Study_Lines();
  lines[static_cast<std::size_t>(Line_Of(lines, "$_Li") - 1)] =
      "$_Li   Indice de basicite    :    -1";
  // Looping over the findings member keeps the temporary check alive until the loop ends.
  for (const Study_Finding& f : Check_Lines(lines).findings) EXPECT_NE(f.key, "$_Li");
  // The counterpart of the -1 above: without a value that does bring a finding, the test would
  // also pass if $_Li were never checked.
  lines[static_cast<std::size_t>(Line_Of(lines, "$_Li") - 1)] =
      "$_Li   Indice de basicite    :   3.5";
  const Study_Check check = Check_Lines(lines);
  EXPECT_TRUE(std::any_of(check.findings.begin(), check.findings.end(),
                          [](const Study_Finding& f) { return f.key == "$_Li"; }));
}

}  // namespace
}  // namespace meltora::testing
