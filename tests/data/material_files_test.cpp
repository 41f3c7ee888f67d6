// The exported material files of the installation, converted by the program and compiled into
// its bases.
#include <gtest/gtest.h>

#include "data/installation.h"
#include "foundation/vectors.h"
#include "materials/categories.h"
#include "materials/mat_base.h"
#include "materials/read_mat_text.h"
#include "platform/encoding.h"
#include "shell/standard_factory.h"
#include "support/name_lists.h"
#include "text/name_list.h"
#include "text/string_edit.h"

namespace meltora {
namespace {

using namespace meltora::testing;

// Inherits the check that the installation opened, so the tests can use its bases directly.
class MaterialFiles : public Installed_Test {};

// What one exported file must convert to. Columns and names are listed in the order of the file,
// which the comparison keeps.
struct Expected_Base {
  Base_Kind kind;
  const char* file;
  int name_width;
  std::vector<std::string> columns;
  std::vector<std::string> names;  // UTF-8
};

const std::vector<Expected_Base>& Expected_Bases() {
  static const std::vector<Expected_Base> bases = {
      {Base_Kind::Scrap,
       "data/FERRAILLES.TXT",
       24,
       {"Fe", "C", "Si", "Mn", "P", "S", "Cr", "Ni", "Cu", "Mo", "Sn", "Zn", "Al", "Ti", "O",
        "Gangue", "Divers"},
       {"E3 lourde", "E2 épaisse neuve", "E8 chutes neuves", "E1 légère", "E40 broyée",
        "Briquettes fonte"}},
      {Base_Kind::Pig,
       "data/FONTES.TXT",
       24,
       {"Fe", "C", "Si", "Mn", "P", "S", "Cr", "Ni", "Cu", "Mo", "Sn", "Ti", "V", "Al", "Mg",
        "Gangue"},
       {"Hématite Si 2,4", "Nodulaire HP", "Phosphoreuse", "Affinage basique", "Bocages mécaniques",
        "Blocs moteurs"}},
      {Base_Kind::Addition,
       "data/ADDITIONS.TXT",
       25,
       {"Fe", "C", "Si", "Mn", "P", "S", "Ti", "Al", "Ca", "Mg", "Na", "K", "H"},
       {"Coke de fonderie", "Ferro-silicium 75", "Ferro-silicium 45", "Ferro-manganèse carburé",
        "Ferro-phosphore 23", "Carbure de silicium 88", "Carbure de calcium", "Calcaire", "Dolomie",
        "Sable siliceux", "Réfractaire usé"}},
  };
  return bases;
}

// The bases hold their names in ANSI, so the UTF-8 literals above are converted before comparison;
// accented names would otherwise differ.
std::vector<std::string> Ansi_All(const std::vector<std::string>& utf8) {
  std::vector<std::string> out;
  for (const std::string& s : utf8) out.push_back(Ansi(s));
  return out;
}

// Converts the repository files afresh and does not look at the installed bases, so a failure here
// points to the text or its conversion and not to the layout.
TEST_F(MaterialFiles, ConvertIntoTheirColumnsAndMaterials) {
  for (const Expected_Base& expected : Expected_Bases()) {
    bool ok = false;
    const auto base = Read_Mat_Text(Standard_Factory(), Source_File(expected.file), ok);
    ASSERT_TRUE(ok) << expected.file;
    EXPECT_EQ(Entries(base->Columns()), expected.columns) << expected.file;
    // No title, note or price line is taken for a material.
    EXPECT_EQ(Entries(base->Names()), Ansi_All(expected.names)) << expected.file;
    // The width belongs to the list and not to a single name: 24 for scrap and pig iron, 25 for
    // additions.
    EXPECT_EQ(base->Names().GetWidth(), expected.name_width) << expected.file;
    // Materials are numbered from 1. Each must have a value for every column, even where the
    // analysis is zero.
    for (int j = 1; j <= base->Count(); ++j)
      EXPECT_EQ(base->Values(j).GetCount(), base->Columns().GetCount())
          << expected.file << " " << Utf8(base->Names().Get(j));
  }
}

// The extraction takes the first material whose name contains the selected one, searching the
// bases in the order scrap, pig iron, additions.
TEST_F(MaterialFiles, NoNameIsContainedInAnotherOfItsBaseOrOfAnEarlierOne) {
  std::vector<std::string> earlier;
  for (Base_Kind kind : {Base_Kind::Scrap, Base_Kind::Pig, Base_Kind::Addition}) {
    const std::vector<std::string> names = Entries(installation.Base(kind).Names());
    // The names of the current base join the list before the comparison, so a pig iron is checked
    // against the scraps and the other pig irons. Additions come later in the search and cannot
    // hide it.
    earlier.insert(earlier.end(), names.begin(), names.end());
    for (const std::string& name : names) {
      for (const std::string& other : earlier) {
        // A name contains itself, so it must be passed over.
        if (other == name) continue;
        // A negative position means that the text was not found.
        EXPECT_LT(Str_Pos(other, name, true), 0) << Utf8(name) << " in " << Utf8(other);
      }
    }
  }
}

// Analyses are stored in percent, and the sum runs over all columns, Gangue and Divers included. A
// value altered in the file must be balanced in another column.
TEST_F(MaterialFiles, ScrapAnalysesWithTheirGangueMakeAHundredPercentAndHoldSilicon) {
  const Mat_Base& scrap = installation.Base(Base_Kind::Scrap);
  const int si = scrap.Columns().Find_Name("Si", true);
  for (int j = 1; j <= scrap.Count(); ++j) {
    EXPECT_NEAR(scrap.Values(j).Sum(), 100.0, 1e-9) << Utf8(scrap.Names().Get(j));
    EXPECT_GT(scrap.Values(j).Get(si), 0.0) << Utf8(scrap.Names().Get(j));
  }
}

TEST_F(MaterialFiles, EachAdditionTakesTheClassOfItsName) {
  const Name_List& additions = installation.Base(Base_Kind::Addition).Names();
  const auto classes = Mk_Rg_Cm(additions, 0, 0, additions.GetCount(), thermo.Class_Names());
  // In file order: coke is in class 3, both ferro-silicons in 4, then ferro-manganese,
  // ferro-phosphorus, silicon carbide and calcium carbide in 5 to 8. The last four materials share
  // class 9.
  EXPECT_EQ(classes->Elements(), (std::vector<std::int16_t>{3, 4, 4, 5, 6, 7, 8, 9, 9, 9, 9}));
  // The fluxes and slag formers match no category: they fall into the flux class.
  for (int j = 8; j <= additions.GetCount(); ++j)
    EXPECT_EQ(Category_Of(additions.Get(j)), 0) << Utf8(additions.Get(j));
}

}  // namespace
}  // namespace meltora
