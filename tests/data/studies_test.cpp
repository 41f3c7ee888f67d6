// The data template and the example studies, read and rewritten by the program with the bases
// of the installation.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/installation.h"
#include "foundation/obj_list.h"
#include "materials/extract_materials.h"
#include "platform/text_file.h"
#include "project/project_fixtures.h"

namespace meltora {
namespace {

using namespace meltora::testing;
using ::testing::DoubleNear;
using ::testing::Pointwise;

class DataTemplate : public Installed_Test {};
class ExampleStudies : public Installed_Test {};

// Pointwise also compares the lengths, so a missing or surplus value fails as well as a wrong one.
auto Values_Near(std::vector<double> expected) {
  return Pointwise(DoubleNear(1e-12), std::move(expected));
}

// The coefficients are one longer than the names: one for each name, then the bound. Sn and Sb
// with {1, 1, 0.001} bound their plain sum by 0.001.
void Expect_Constraint(const Project_Model& model, int k, const std::vector<std::string>& names,
                       const std::vector<double>& coefs) {
  EXPECT_EQ(Entries(model.Constraint_Names(k)), names) << "constraint " << k;
  EXPECT_THAT(Values(model.Constraint_Coefs(k)), Values_Near(coefs)) << "constraint " << k;
}

TEST_F(DataTemplate, ReadsAsANewStudyWithItsDefaults) {
  const auto model = Read_Study(*Source_Lines("data/DONNEES.CAN"));
  ASSERT_NE(model, nullptr);
  // No scrap-rate limit (the minimum reads 0), no Mn equivalent, tin equivalent or trace sum.
  EXPECT_THAT(Values(model->Gen_Data()), Values_Near({21, -1, 0, -1, -1, -1, 3000, 7}));
  // These values are fractions, so 0.30 stands for 30 percent.
  EXPECT_THAT(Values(model->Return_Data()), Values_Near({0.30, 0.033, 0.020, 1.00}));
  EXPECT_THAT(Values(model->Quality_Data()), Values_Near({0.60, -1, 0.033, 0.033, 0.020}));
  EXPECT_THAT(Values(model->Temp_Data()), Values_Near({20, 15, 1480, 1500, 400, 0}));
  EXPECT_THAT(Values(model->Comb_Data()), Values_Near({0.50, 0, 0.400}));
  ASSERT_EQ(model->Constraint_Count(), 2);
  Expect_Constraint(*model, 1, {"Cr"}, {1, 0.003});
  Expect_Constraint(*model, 2, {"Sn", "Sb"}, {1, 1, 0.001});
  EXPECT_EQ(model->Material_Count(), 0);
  // The template has no materials and no yield lines; the yields appear only once a study is made
  // from it.
  EXPECT_FALSE(model->Has_Yields());
}

TEST_F(DataTemplate, HoldsEachMarkerOnceAndKeysOnlyAtTheStartOfTheirLines) {
  const std::vector<std::string> lines = Texts(*Source_Lines("data/DONNEES.CAN"));
  for (const char* marker : {"1 -", "2 -", "3 -", "4 -", "5 -", "(* :"}) {
    int count = 0;
    // Counts lines and not occurrences: a marker written twice on one line still counts once.
    for (const std::string& line : lines) count += line.find(marker) != std::string::npos ? 1 : 0;
    EXPECT_EQ(count, 1) << marker;
  }
  for (const std::string& line : lines) {
    const std::size_t key = line.find("$_");
    if (key == std::string::npos) continue;
    EXPECT_EQ(key, 0u) << line;
    // The search starts at 2, just past a key at the start of the line, and so finds only a second
    // key.
    EXPECT_EQ(line.find("$_", 2), std::string::npos) << line;
  }
}

// Makes a study from the template, checks its text line by line, then reads that text again and
// compares the two models. The first half catches a changed layout, the second a value that the
// writer and the reader treat differently.
TEST_F(DataTemplate, MakesANewStudyThatReadsBackTheSame) {
  Line_List& data_template = *installation.bases.Data_Template();
  std::unique_ptr<Line_List> text;
  std::unique_ptr<Project_Model> model;
  ASSERT_TRUE(
      Mk_Text_Data(&Standard_Factory(), true, text, model, data_template, installation.Sources()));

  std::vector<std::string> expected = Texts(data_template);
  // The last line of the template gives way to four lines: the element heading, a blank and the
  // default yields of scrap and pig iron. Both yield lines put their numbers at the same place: 15
  // + 24 and 11 + 28 characters both make 39, so the first number ends in column 45 and the second
  // in column 60.
  expected.pop_back();
  expected.insert(
      expected.end(),
      {std::string(42, ' ') + "Si" + std::string(13, ' ') + "Mn", "",
       "$_Nf FERRAILLES" + std::string(24, ' ') + "0.8500" + std::string(9, ' ') + "0.8000",
       "$_Nf FONTES" + std::string(28, ' ') + "0.9000" + std::string(9, ' ') + "0.8000"});
  EXPECT_EQ(Texts(*text), expected);

  const auto reread = Read_Study(*text);
  ASSERT_NE(reread, nullptr);
  Expect_Same_Model(*model, *reread);
}

// What an example study must read as. Adding or removing a material in the study changes its
// counts here.
struct Example {
  const char* file;
  std::vector<std::int16_t> counts;  // scrap, pig iron, additions
  int reference;
  int constraints;
};

const std::vector<Example>& Examples() {
  static const std::vector<Example> examples = {
      {"examples/GRISE_VF.D", {2, 2, 4}, 1, 1},
      {"examples/GS_VC_O2.D", {3, 1, 6}, 1, 1},
      {"examples/OLIGOS.D", {5, 4, 8}, 9, 5},
  };
  return examples;
}

TEST_F(ExampleStudies, ReadWithTheirMaterialsFoundInTheBases) {
  for (const Example& example : Examples()) {
    const auto model = Read_Study(*Source_Lines(example.file));
    ASSERT_NE(model, nullptr) << example.file;
    EXPECT_EQ(model->Cat_Counts().Elements(), example.counts) << example.file;
    EXPECT_EQ(model->Ref_Index(), example.reference) << example.file;
    EXPECT_EQ(model->Constraint_Count(), example.constraints) << example.file;
    EXPECT_TRUE(model->Has_Yields()) << example.file;
  }
}

// Reads each study, has the program write it again from the model and compares the files byte for
// byte. The examples must therefore keep the exact spacing and number formats of the writer, and a
// hand edit that reads correctly can still fail.
TEST_F(ExampleStudies, RewriteToTheirOwnBytes) {
  Temp_Dir dir;
  for (const Example& example : Examples()) {
    auto text = Source_Lines(example.file);
    auto model = Read_Study(*text);
    ASSERT_NE(model, nullptr) << example.file;
    // The flag is false for an existing study, where a new one passes true. The text that was read
    // is replaced by the rewritten one.
    ASSERT_TRUE(Mk_Text_Data(&Standard_Factory(), false, text, model,
                             *installation.bases.Data_Template(), installation.Sources()))
        << example.file;
    // Every example is written to the same name, so the comparison must come before the next turn
    // of the loop.
    ASSERT_TRUE(Write_Text_Lines(dir.File("study.D"), Texts(*text)));
    EXPECT_EQ(Read_Bytes(dir.File("study.D")), Read_Bytes(Source_File(example.file)))
        << example.file;
  }
}

// Each selected material is extracted as the material of that very name, scraps first, then pig
// irons, then additions, which is the order of the study.
TEST_F(ExampleStudies, ExtractEachMaterialFromItsOwnRecord) {
  const std::array<Base_Kind, 3> kinds = {Base_Kind::Scrap, Base_Kind::Pig, Base_Kind::Addition};
  for (const Example& example : Examples()) {
    const auto model = Read_Study(*Source_Lines(example.file));
    ASSERT_NE(model, nullptr) << example.file;
    const Extracted_Materials run =
        Extract_Materials(installation.Base(Base_Kind::Scrap), installation.Base(Base_Kind::Pig),
                          installation.Base(Base_Kind::Addition), model->Sel_Names(),
                          thermo.Elt_Names(), Standard_Factory());
    // The run counts are narrowed to 16 bits only to match the type of the expected list.
    EXPECT_EQ((std::vector<std::int16_t>{static_cast<std::int16_t>(run.n_scrap),
                                         static_cast<std::int16_t>(run.n_pig),
                                         static_cast<std::int16_t>(run.n_add)}),
              example.counts)
        << example.file;
    // The loop below finds the base of a material from its rank alone, so it runs only if names
    // and order agree.
    ASSERT_EQ(Entries(run.Names()), Entries(model->Sel_Names())) << example.file;

    for (int j = 1; j <= run.total; ++j) {
      // With counts {2, 2, 4}, ranks 1 and 2 are scraps, 3 and 4 pig irons, and 5 to 8 additions.
      const std::size_t family = j <= run.n_scrap ? 0 : j <= run.n_scrap + run.n_pig ? 1 : 2;
      const Mat_Base& base = installation.Base(kinds[family]);
      // Names can carry padding, which is removed before the lookup in the base.
      const std::string name = Trimmed(run.Names().Get(j));
      const int record = base.Names().Find_Name(name, false);
      ASSERT_GT(record, 0) << name;
      const auto& extracted = static_cast<const Vect_Reel&>(*run.materials->At(j));
      for (int k = 1; k <= base.Columns().GetCount(); ++k) {
        // The base orders its values by its own columns and the extraction by element number, so
        // each column is matched by name. A column that names no element gives 0 and is skipped.
        const int e = Element(thermo, base.Columns().Get(k));
        if (e == 0) continue;
        // Base analyses are in percent and extracted ones are fractions: 3.5 in the base must come
        // out as 0.035.
        EXPECT_NEAR(extracted.Get(e), base.Values(record).Get(k) / 100.0, 1e-12)
            << Utf8(name) << " " << base.Columns().Get(k);
      }
    }
  }
}

}  // namespace
}  // namespace meltora
