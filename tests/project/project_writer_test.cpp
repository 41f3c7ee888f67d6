/*
 * Checks that a study can be rewritten from its model, or made new from the template, and that the
 * resulting text reads back as the same model. Open_Study holds a text, the model read from it,
 * the template and the sources; a test changes one of these, calls Rewrite, then inspects the
 * lines or compares the model with Reread. Some tests compare exact columns, since the reader
 * depends on them. The failure cases show what remains of the text when the study or the template
 * lacks a line the writer looks for.
 */
#include <gtest/gtest.h>

#include <map>

#include "project/project_fixtures.h"

namespace meltora {
namespace {

using namespace meltora::testing;

// A study opened from its lines, ready to be rewritten.
struct Open_Study {
  explicit Open_Study(const std::vector<std::string>& lines, bool with_bases = true)
      : text(Lines_Of(lines)),
        model(Read_Study(*text, with_bases ? sources.bases.Get() : Base_Names{})) {}

  bool Rewrite() {
    // The false asks for an update of the existing text and model; true, used further down, builds
    // a new study and replaces both.
    return Mk_Text_Data(&Standard_Factory(), false, text, model, *data_template, sources.Get());
  }
  std::vector<std::string> Lines() const { return Texts(*text); }
  // The model read again from the text.
  std::unique_ptr<Project_Model> Reread() const { return Read_Study(*text, sources.bases.Get()); }

  // Members are built in this order, whatever the constructor lists: the model is read from text
  // with the names held by sources, so both must be declared before it.
  Study_Sources sources;
  std::unique_ptr<Line_List> data_template = Lines_Of(Template_Lines());
  std::unique_ptr<Line_List> text;
  std::unique_ptr<Project_Model> model;
};

std::string Line_With(const std::vector<std::string>& lines, const std::string& key) {
  const int n = Line_Of(lines, key);
  return n > 0 ? lines[static_cast<std::size_t>(n - 1)] : "(none)";
}

std::vector<std::string> Lines_Between(const std::vector<std::string>& lines,
                                       const std::string& after, const std::string& before) {
  // Both marked lines are left out: the 1-based position of the first serves as the offset of the
  // line below it. Both keys must be present, with the first above the second, or the range is
  // invalid.
  const int from = Line_Of(lines, after);
  const int to = Line_Of(lines, before);
  return std::vector<std::string>(lines.begin() + from, lines.begin() + (to - 1));
}

int Count_Holding(const std::vector<std::string>& lines, const std::string& key) {
  return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
    return l.find(key) != std::string::npos;
  }));
}

TEST(ProjectWriter, ARewrittenRichStudyReadsBackAsTheSameModel) {
  Open_Study study(Rich_Study_Lines());
  ASSERT_TRUE(study.Rewrite());
  Expect_Same_Model(*study.model, *study.Reread());
  // A second rewrite starts from the writer's own output and must change nothing, so that repeated
  // saves do not make the text drift.
  const std::vector<std::string> once = study.Lines();
  ASSERT_TRUE(study.Rewrite());
  EXPECT_EQ(study.Lines(), once);
  // The comment lines and the constraint block stay as they were.
  const std::vector<std::string> rich = Rich_Study_Lines();
  EXPECT_EQ(std::vector<std::string>(once.begin(), once.begin() + 2),
            std::vector<std::string>(rich.begin(), rich.begin() + 2));
  EXPECT_EQ(
      Lines_Between(once, "$_ZI", "$_FerQ"),
      (std::vector<std::string>{
          "", " CONTRAINTES optionnelles sur OLIGOELEMENTS (en %)", "   mini < expression < maxi",
          "$_Zx  Cr + 2 Mo < 0.5", "$_Zx  Cr > 0.1", " contraintes du client",
          "$_Zx  0.05 < Ni - 0,5 Cu < 0.3", "$_Zx  0.2 > Sn + Sb > 0.01", "$_Zx  0.02 < V", ""}));
}

// Values changed in the model, as the dialogs change them, come back from the text.
TEST(ProjectWriter, ChangedValuesReadBackFromTheRewrittenText) {
  Open_Study study(Rich_Study_Lines());
  Project_Model& m = *study.model;
  m.Gen_Data().Put(1, 55);
  m.Gen_Data().Put(2, 1.0);  // 100.0 fills its field
  m.Gen_Data().Put(5, 0.0125);
  m.Gen_Data().Put(6, -1);
  m.Return_Data().Put(1, 0.15);
  m.Quality_Data().Put(2, -1);
  m.Quality_Data().Put(1, 1.35);
  m.Temp_Data().Put(1, 550);
  m.Comb_Data().Put(2, 0);
  m.Comb_Data().Put(3, 0.025);
  m.Valor_Data().Put(1, 1234.5);
  m.Valor_Data().Put(3, 0);
  // Gas costs are derived from the values just changed and stored behind the material prices.
  // Reading the text computes them afresh, so the model must be brought up to date before the
  // comparison.
  m.Compute_Gas_Costs();
  m.Price_Data().Put(3, 1750.5);
  m.Min_Ratio().Put(1, 25.5);
  m.Max_Ratio().Put(2, -1);
  m.Min_Mass().Put(3, 1.5);
  m.Max_Mass().Put(2, 0);
  // Called after the last limit is changed, since the bounds depend on these limits and on the
  // annual tonnage, now 55.
  m.Compute_Bounds();
  m.Set_Ref_Index(2);
  m.Yield_Matrix().Put(2, 3, 0.6125);
  ASSERT_TRUE(study.Rewrite());
  const std::vector<std::string> lines = study.Lines();
  // The colon is at offset 52, so the value field starts at 53.
  EXPECT_EQ(Line_With(lines, "$_FerQ").substr(53), " 100.0");
  EXPECT_EQ(Line_With(lines, "$_Vv").substr(53), " 1234.5");
  Expect_Same_Model(m, *study.Reread());
}

// The value lines of the keys, in their exact layout.
TEST(ProjectWriter, WritesValueLinesAsLabelColonAndRightAlignedValue) {
  Open_Study study(Template_Lines());
  Project_Model& m = *study.model;
  m.Return_Data().Put(1, 0.25);
  m.Comb_Data().Put(2, 0.0285);
  m.Gen_Data().Put(4, -1);
  m.Gen_Data().Put(2, 0.3);
  m.Gen_Data().Put(7, 1234567);
  ASSERT_TRUE(study.Rewrite());
  const std::vector<std::string> lines = study.Lines();
  EXPECT_EQ(Line_With(lines, "$_RT"),
            "$_RT   Taux de retours dans la charge         %     : 25.00");
  // 0.0285 * 1000 / 1.4267 is 19.98, written without decimals as 20. Reading it back would give
  // 0.028534, so this value is checked in the text and not in the model.
  EXPECT_EQ(Line_With(lines, "$_Co"),
            Ansi("$_Co   Quantité d'oxygène pur injecté     Nm3/tfl   :    20"));
  // An unset value, -1 in the model, leaves nothing after the colon, and the reader turns that
  // back into -1.
  EXPECT_EQ(Line_With(lines, "$_ZCr"),
            Ansi("$_ZCr  Manganèse équivalent maxi              %     :"));
  EXPECT_EQ(Line_With(lines, "$_FerQ"),
            "$_FerQ Taux maxi de ferrailles                %     :  30.0");
  // Values are right-aligned in six columns with at least one blank after the colon. Seven digits
  // do not fit, so the line grows instead of cutting the number.
  EXPECT_EQ(Line_With(lines, "$_H "),
            "$_H    Temps de production                    h     : 1234567");
  auto again = study.Reread();
  EXPECT_DOUBLE_EQ(again->Gen_Data().Get(4), -1);
  EXPECT_DOUBLE_EQ(again->Gen_Data().Get(7), 1234567);
}

std::vector<std::string> Rich_Study_Without(const std::string& key) {
  std::vector<std::string> lines = Rich_Study_Lines();
  // Drops each line holding the key, unlike Without, which removes the first one; a study has
  // several "$_Zx" lines.
  std::erase_if(lines, [&](const std::string& l) { return l.find(key) != std::string::npos; });
  return lines;
}

TEST(ProjectWriter, WritesMaterialLinesUnderTheirFamilies) {
  Open_Study study(Rich_Study_Lines());
  ASSERT_TRUE(study.Rewrite());
  const std::vector<std::string> lines = study.Lines();
  const std::string acier = Line_With(lines, "ACIER");
  EXPECT_EQ(acier, "$_MrACIER" + std::string(25, ' ') + "      1200.0           *       300.0" +
                       "           *           *");
  // Four columns of mark, 30 of name and five numbers of 12 columns: 4 + 30 + 60 = 94.
  EXPECT_EQ(acier.size(), 94u);
  EXPECT_EQ(Line_With(lines, "LOURDE"),
            "$_M FERRAILLE LOURDE                     950.0        50.0       400.0         2.5"
            "        20.0");
  const std::vector<std::string> section = Lines_Between(lines, "(* :", "3 - ");
  EXPECT_EQ(std::vector<std::string>(section.begin(), section.begin() + 7),
            (std::vector<std::string>{"", "FERRAILLES", "", acier, Line_With(lines, "LOURDE"), "",
                                      "FONTES"}));
  EXPECT_EQ(section[8].substr(0, 18), "$_M FONTE HEMATITE");
  EXPECT_EQ(section[10], "AUTRES MATIERES");
  EXPECT_EQ(section[12].substr(0, 8), "$_M COKE");
  // No base counts this material, yet it is written at the end of the last family and not lost.
  EXPECT_EQ(section[15].substr(0, 20), "$_M MATIERE INCONNUE");
  // Then the template's lines after the one that follows "(* :".
  EXPECT_EQ(section[16].substr(0, 10), " Exemple :");
}

TEST(ProjectWriter, MarksTheReferenceOnlyAmongScrapsAndPigIrons) {
  Open_Study study(Rich_Study_Lines());
  study.model->Set_Ref_Index(3);
  ASSERT_TRUE(study.Rewrite());
  EXPECT_EQ(Line_With(study.Lines(), "HEMATITE").substr(0, 18), "$_MrFONTE HEMATITE");
  EXPECT_EQ(Count_Holding(study.Lines(), "$_Mr"), 1);
  // Material 4 is COKE, an addition, so no line gets the mark. Such a text would read back with
  // material 1 as its reference.
  study.model->Set_Ref_Index(4);
  ASSERT_TRUE(study.Rewrite());
  EXPECT_EQ(Count_Holding(study.Lines(), "$_Mr"), 0);
}

// When the bases do not count every material (not loaded, or a name no longer in them), the
// materials keep the families of the text and the reference keeps its mark.
TEST(ProjectWriter, KeepsFamiliesAndReferenceThatTheBasesDoNotCount) {
  for (const bool with_bases : {false, true}) {
    Open_Study study(Rich_Study_Lines(), with_bases);
    // Renaming this entry leaves FERRAILLE LOURDE uncounted. The model is read again below because
    // the counts are taken at reading: 1, 1, 3 with the bases and zeros without. Cut by the first
    // set of counts, the second material would fall under FONTES and the third, the reference,
    // among the additions, where it would lose its mark.
    study.sources.bases.scrap->Put(2, "FERRAILLE LEGERE");
    study.model = Read_Study(*study.text, with_bases ? study.sources.bases.Get() : Base_Names{});
    study.model->Set_Ref_Index(3);
    ASSERT_TRUE(study.Rewrite());
    const std::vector<std::string> lines = study.Lines();
    const std::vector<std::string> section = Lines_Between(lines, "(* :", "3 - ");
    EXPECT_EQ(std::vector<std::string>(section.begin(), section.begin() + 10),
              (std::vector<std::string>{"", "FERRAILLES", "", Line_With(lines, "$_M ACIER"),
                                        Line_With(lines, "LOURDE"), "", "FONTES", "",
                                        Line_With(lines, "HEMATITE"), ""}))
        << with_bases;
    EXPECT_EQ(Line_With(lines, "HEMATITE").substr(0, 18), "$_MrFONTE HEMATITE");
    EXPECT_EQ(section[10], "AUTRES MATIERES");
    // Read with the same bases as the model, since the comparison includes the category counts.
    auto again = Read_Study(*study.text, with_bases ? study.sources.bases.Get() : Base_Names{});
    Expect_Same_Model(*study.model, *again);
    EXPECT_EQ(again->Ref_Index(), 3);
  }
}

// A name is kept to 29 characters, so that the text reads back as the model and the families
// are still counted by the bases.
TEST(ProjectWriter, AThirtyCharacterNameReadsBackAsWritten) {
  const std::string name = "FERRAILLE LOURDE DE DEMOLITION";
  ASSERT_EQ(name.size(), 30u);
  Open_Study study(Rich_Study_Lines());
  study.sources.bases.scrap->Put(2, name);
  study.model->Sel_Names().Put(2, name);
  ASSERT_TRUE(study.Rewrite());
  // The name field has 30 columns, the last of which stays blank to separate the name from the
  // price.
  EXPECT_EQ(Line_With(study.Lines(), "LOURDE").substr(0, 34), "$_M " + name.substr(0, 29) + " ");
  auto again = study.Reread();
  EXPECT_EQ(again->Sel_Names().Get(2), name.substr(0, 29));
  // Still two scraps: the name read back has 29 characters and the base entry 30, so the match
  // cannot depend on the last one.
  EXPECT_EQ(again->Cat_Counts().Elements(), (std::vector<std::int16_t>{2, 1, 3}));
}

TEST(ProjectWriter, AStudyWithoutMaterialsKeepsTheSectionOfTheTemplate) {
  Open_Study study(Rich_Study_Lines());
  Name_List none;
  none.SetSize(0, 30);
  const Vect_Reel empty;
  // Empty lists are accepted because their lengths agree with the zero names.
  ASSERT_TRUE(study.model->Set_Materials(none, empty, empty, empty, empty, empty));
  ASSERT_TRUE(study.Rewrite());
  EXPECT_EQ(Lines_Between(study.Lines(), "$_Ferm", "$_Vv"),
            Lines_Between(Template_Lines(), "$_Ferm", "$_Vv"));
  EXPECT_EQ(study.Reread()->Material_Count(), 0);
}

TEST(ProjectWriter, AStudyWithoutConstraintLinesGetsNoneFromTheTemplate) {
  Open_Study study(Rich_Study_Without("$_Zx"));
  ASSERT_EQ(study.model->Constraint_Count(), 0);
  // The second pass works on a text already rewritten without constraint lines, which must not
  // bring in those of the template either.
  for (int pass = 0; pass < 2; ++pass) {
    ASSERT_TRUE(study.Rewrite());
    EXPECT_EQ(Count_Holding(study.Lines(), "$_Zx"), 0);
    EXPECT_EQ(Lines_Between(study.Lines(), "$_ZI", "$_FerQ"),
              (std::vector<std::string>{"", " CONTRAINTES optionnelles sur OLIGOELEMENTS (en %)",
                                        "   mini < expression < maxi", ""}));
  }
}

TEST(ProjectWriter, ATextWhoseFirstLineIsTheHeadingCannotBeRewritten) {
  std::vector<std::string> lines = Rich_Study_Lines();
  // Drops the two comment lines, which leaves the heading first. The rewrite then refuses before
  // changing a line, as it does below for a template cut in the same way.
  lines.erase(lines.begin(), lines.begin() + 2);
  Open_Study study(lines);
  EXPECT_FALSE(study.Rewrite());
  EXPECT_EQ(study.Lines(), lines);

  Open_Study with_bad_template(Rich_Study_Lines());
  std::vector<std::string> bad = Template_Lines();
  bad.erase(bad.begin(), bad.begin() + 3);
  with_bad_template.data_template = Lines_Of(bad);
  EXPECT_FALSE(with_bad_template.Rewrite());
  EXPECT_EQ(with_bad_template.Lines(), Rich_Study_Lines());
}

// A failing step leaves the lines rewritten so far, then the old lines; the model is unchanged.
TEST(ProjectWriter, StopsAtAMissingKeyLineWithTheOldLinesAfterIt) {
  std::vector<std::string> lines = Rich_Study_Lines();
  Open_Study study(lines);
  // The model comes from the complete study, but the text to rewrite lacks "$_Tf". The writer
  // therefore succeeds on the earlier "$_Tv" line and stops at the missing one.
  study.text = Lines_Of(Rich_Study_Without("$_Tf"));
  study.model->Temp_Data().Put(1, 600);
  EXPECT_FALSE(study.Rewrite());
  const std::vector<std::string> after = study.Lines();
  EXPECT_EQ(Line_With(after, "$_Tv").substr(53), "   600");
  const int tl = Line_Of(lines, "$_Tl");
  // The tail runs from "$_Tl" to the end, which is size - tl + 1 lines. It must equal the original
  // lines, as the removed one stood above it.
  EXPECT_EQ(std::vector<std::string>(after.end() - (static_cast<int>(lines.size()) - tl + 1),
                                     after.end()),
            std::vector<std::string>(lines.begin() + (tl - 1), lines.end()));
  EXPECT_DOUBLE_EQ(study.model->Temp_Data().Get(1), 600);
  EXPECT_TRUE(study.model->Has_Yields());
}

TEST(ProjectWriter, FailsBeforeTouchingTheMaterialsWhenTheTemplateLacksItsMarker) {
  Open_Study study(Rich_Study_Lines());
  std::vector<std::string> bad = Template_Lines();
  // The line stays in place without its marker, so the number of template lines does not change.
  bad[static_cast<std::size_t>(Line_Of(bad, "(* :") - 1)] = " (non imposé)";
  study.data_template = Lines_Of(bad);
  EXPECT_FALSE(study.Rewrite());
  EXPECT_EQ(Lines_Between(study.Lines(), "$_Ferm", "$_Vv"),
            Lines_Between(Rich_Study_Lines(), "$_Ferm", "$_Vv"));
}

TEST(ProjectWriter, ATemplateWithoutConstraintLinesFailsForATextWithoutThem) {
  Open_Study study(Rich_Study_Without("$_Zx"));
  std::vector<std::string> bad = Template_Lines();
  // The template's constraint lines matter when the text has none of its own, where their absence
  // makes the rewrite fail. A text that has its own is rewritten without them, as the second study
  // shows.
  std::erase_if(bad, [](const std::string& l) { return l.starts_with("$_Zx"); });
  study.data_template = Lines_Of(bad);
  EXPECT_FALSE(study.Rewrite());

  Open_Study with_constraints(Rich_Study_Lines());
  with_constraints.data_template = Lines_Of(bad);
  EXPECT_TRUE(with_constraints.Rewrite());
}

// A hand-written study without yield lines gets the default ones, in the text and the model.
TEST(ProjectWriter, UpdateModeGivesAModelWithoutYieldsTheDefaultYields) {
  std::vector<std::string> lines = Rich_Study_Lines();
  // Keeps the heading of section 5 and removes what follows it, down to the end.
  lines.erase(lines.begin() + Line_Of(lines, "5 - "), lines.end());
  Open_Study study(lines);
  ASSERT_FALSE(study.model->Has_Yields());
  ASSERT_TRUE(study.Rewrite());
  ASSERT_TRUE(study.model->Has_Yields());
  EXPECT_EQ(Entries(study.model->Yield_Names()),
            (std::vector<std::string>{"FERRAILLES", "FONTES"}));
  // The defaults come from the thermodynamic table: FONTES takes the second class, 0.96 for Si and
  // 0.88 for Mn. The elements are found although the table names them "SI" and "mn".
  EXPECT_THAT(Values(study.model->Yield_Matrix().Column(2)), Near_All({0.96, 0.88}));
  EXPECT_EQ(Count_Holding(study.Lines(), "$_Nf"), 2);
  Expect_Same_Model(*study.model, *study.Reread());
}

// A new study: the template with its key lines valued, then the default section 5.
TEST(ProjectWriter, MakesANewStudyFromTheTemplate) {
  Study_Sources sources;
  auto data_template = Lines_Of(Template_Lines());
  auto text = Lines_Of({"ancienne étude"});
  auto model = std::make_unique<Project_Model>(&Standard_Factory());
  ASSERT_TRUE(Mk_Text_Data(&Standard_Factory(), true, text, model, *data_template, sources.Get()));

  // Keys are matched on the first five characters of a line, so the short ones are padded with
  // blanks. A template line whose key is not listed here must come out unchanged.
  const std::map<std::string, std::string> values = {
      {"$_FQ ", "     0"}, {"$_H  ", "     0"}, {"$_Db ", "     0"}, {"$_RT ", "  0.00"},
      {"$_RC ", "  0.00"}, {"$_RSi", "  0.00"}, {"$_RG ", "  0.00"}, {"$_XCt", "  0.00"},
      {"$_XSi", "  0.00"}, {"$_Tv ", "     0"}, {"$_Ts ", "     0"}, {"$_Tf ", "     0"},
      {"$_Tl ", "     0"}, {"$_Tgg", "     0"}, {"$_Ci ", "     0"}, {"$_Co ", "     0"},
      {"$_P  ", "     0"}, {"$_Li ", "  0.00"}};
  std::vector<std::string> expected = Template_Lines();
  // The template ends with an empty line, and the yield header takes its place.
  expected.pop_back();
  for (std::string& line : expected) {
    const auto v = values.find(line.substr(0, 5));
    if (v != values.end()) line += v->second;
  }
  std::string header = "Si";
  Pad_Align(header, 44, kAlignRight);
  // "Si" ends in column 44 and "Mn" in column 59, each one column before the end of its numbers,
  // which fall in columns 45 and 60.
  expected.push_back(header + std::string(13, ' ') + "Mn");
  expected.push_back("");
  expected.push_back("$_Nf FERRAILLES" + std::string(23, ' ') + " 0.9300" + "         0.8200");
  expected.push_back("$_Nf FONTES" + std::string(27, ' ') + " 0.9600" + "         0.8800");
  EXPECT_EQ(Texts(*text), expected);

  const Project_Model& m = *model;
  EXPECT_EQ(m.Material_Count(), 0);
  // Without materials the price list still holds the three gas costs.
  EXPECT_EQ(m.Price_Data().GetCount(), 3);
  EXPECT_EQ(m.Min_Ratio().GetCount(), 0);
  EXPECT_THAT(Values(m.Valor_Data()), Near_All({0, 0, 0}));
  EXPECT_EQ(m.Cat_Counts().Elements(), (std::vector<std::int16_t>{0, 0, 0}));
  EXPECT_EQ(m.Ref_Index(), 1);
  // The template's constraint lines are the new study's.
  EXPECT_EQ(m.Constraint_Count(), 3);
  EXPECT_EQ(Entries(m.Yield_Columns()), (std::vector<std::string>{"Si", "Mn"}));
  EXPECT_EQ(m.Yield_Columns().GetWidth(), 5);
  Expect_Same_Model(m, *Read_Study(*text, sources.bases.Get()));
}

TEST(ProjectWriter, NewStudyYieldsThatTheDatabaseLacksAreMinusOne) {
  Study_Sources sources;
  auto no_manganese = Names({"Fe", "Si"}, 3);
  auto data_template = Lines_Of(Template_Lines());
  std::unique_ptr<Line_List> text;
  std::unique_ptr<Project_Model> model;
  // Null text and model are accepted for a new study, and so are missing bases. The element list
  // lacks Mn, so its yield becomes -1 in the model and -1.0000 in the text, while Si keeps its
  // values.
  ASSERT_TRUE(Mk_Text_Data(&Standard_Factory(), true, text, model, *data_template,
                           {{}, {sources.thermo.yields.get(), no_manganese.get()}}));
  EXPECT_THAT(Values(model->Yield_Matrix().Column(1)), Near_All({0.93, -1}));
  EXPECT_EQ(Texts(*text).back().substr(38), " 0.9600        -1.0000");
}

TEST(ProjectWriter, ANewStudyFromATemplateWithoutTheReaderKeysEndsTheProgram) {
  Scripted_UI ui(true);
  Scoped_UI scope(ui);
  Study_Sources sources;
  auto data_template = Lines_Of(Without(Template_Lines(), "$_Tv"));
  std::unique_ptr<Line_List> text;
  std::unique_ptr<Project_Model> model;
  // A new study is read from the template, so a missing required key ends in the reader's fatal
  // report and not in a false result. The scripted interface must be in place before the call to
  // catch the message.
  EXPECT_THROW(Mk_Text_Data(&Standard_Factory(), true, text, model, *data_template, sources.Get()),
               Fatal_Exit);
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_EQ(ui.messages[0].text, Ansi("Lecture températures impossible."));
}

}  // namespace
}  // namespace meltora
