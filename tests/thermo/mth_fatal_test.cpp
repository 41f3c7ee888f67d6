// Every way the two text files can break the layout ends in its own fatal error.
#include <gtest/gtest.h>

#include "platform/paths.h"
#include "shell/standard_factory.h"
#include "support/scripted_ui.h"
#include "thermo/mth.h"
#include "thermo_fixture.h"

namespace meltora {
namespace {

using namespace meltora::testing;

struct Fatal_Case {
  Lines thermo;
  Lines gas;
  const char* unit;
  // UTF-8; %T and %G stand for the paths of the two files.
  const char* message;
};

std::string With_Paths(std::string text, const std::string& thermo, const std::string& gas) {
  for (const auto& [mark, path] : {std::pair{"%T", thermo}, std::pair{"%G", gas}}) {
    const std::size_t at = text.find(mark);
    if (at != std::string::npos) text.replace(at, 2, Ansi(path));  // messages hold Windows-1252
  }
  return text;
}

// Writes the files (a missing list leaves its file out) and runs Mth, which must end fatally.
void Expect_Fatal(const Fatal_Case& c, const std::string& label) {
  Temp_Dir dir;
  const std::string thermo = dir.File("THERMO.txt"), gas = dir.File("GAZ.txt");
  if (!c.thermo.empty()) Write_Lines(thermo, c.thermo);
  if (!c.gas.empty()) Write_Lines(gas, c.gas);
  const std::string before_thermo = Read_Bytes(thermo), before_gas = Read_Bytes(gas);
  Scripted_UI ui;
  Scoped_UI scope(ui);
  bool ok = true;
  try {
    Mth(Standard_Factory(), thermo, gas, ok);
    ADD_FAILURE() << label << ": no fatal error";
  } catch (const Fatal_Exit& exit) {
    EXPECT_EQ(exit.Title(), Ansi("Erreur fatale, unité ") + c.unit) << label;
    EXPECT_EQ(exit.Message(), With_Paths(Ansi(c.message), thermo, gas)) << label;
    ASSERT_EQ(ui.messages.size(), 2u) << label;
    EXPECT_EQ(ui.messages[0].caption, exit.Title()) << label;
    // The message, then the file being read.
    const std::string& shown = ui.messages[0].text;
    EXPECT_TRUE(shown == exit.Message() + "\nFichier : " + Path_Text(thermo) ||
                shown == exit.Message() + "\nFichier : " + Path_Text(gas))
        << label << ": " << shown;
    EXPECT_EQ(ui.messages[1].text, "Quittez l application") << label;
  }
  EXPECT_FALSE(ok) << label;
  EXPECT_EQ(Read_Bytes(thermo), before_thermo) << label;
  EXPECT_EQ(Read_Bytes(gas), before_gas) << label;
}

constexpr const char* kSlash = "Mel_Ent / Mth";
constexpr const char* kBack = "Mel_Ent \\ Mth";

TEST(MthFatal, AMissingKeywordLineGivesItsMessageAndUnit) {
  struct Removal {
    bool from_gas;
    const char* key;
    const char* unit;
    const char* message;
  };
  const Removal removals[] = {
      {false, "Masse molaire corps pur", kSlash, "Pb de lecture dans fichier \"%T\"."},
      {false, "M corps pur/oxyde", "Mel_Ent / Mth ", "Pb de lecture dans fichier \"%T\"."},
      {false, "Enthalpie reduction", kSlash, "Pb lecture enthalpie réduction."},
      {false, "Chaleur de dilution", kSlash, "Pb lecture enthalpie dilution ordre 0."},
      {false, "C 1er ordre", kSlash, "Pb lecture enthalpie dilution ordre 1 et 2."},
      {false, "ENTHALPIE DES ELEMENTS", kSlash, "Pb lecture enthalpies suivant température."},
      {false, "GAZ COMBINE 1", kSlash, "Pb lecture gaz combiné 1."},
      {false, "GAZ COMBINE 2", kSlash, "Pb lecture gaz combiné 2."},
      {false, "Gaz 1 0,5", kSlash, "Pb lecture fraction gaz formé 1."},
      {false, "ETAT DES ELEMENTS", kSlash, "PB lecture classes de matières."},
      {false, "CHALEUR DE DISSOCIATION", kSlash, "PB lecture chaleur de dissociation."},
      {false, "RENDEMENTS  FONTE", kSlash, "PB lecture rdt fonte."},
      {false, "RENDEMENTS  LAITIER", kSlash, "PB lecture rdt laitier."},
      {false, "RENDEMENTS GAZ", kSlash, "PB lecture rdt gaz."},
      {true, "Masse molaire", kSlash, "Pb lecture MMole gaz."},
      {true, "Teneur en corps pur", kBack, "Pb lecture taux Corps purs gaz."},
      {true, "PCS", kSlash, "Pb lecture PCS gaz."},
      {true, "TEMPERATURE", kSlash, "Pb lecture enthalpies gaz."},
      {true, "COMBURIVORE", kSlash, "Pb lecture Pouvoir comburivore gaz."},
      {true, "GAZ 1 FORME", kSlash, "Pb lecture fichier GAZ gaz 1 formé."},
      {true, "GAZ 2 FORME", kSlash, "Pb lecture fichier GAZ gaz 2 formé."},
      {true, "FRACTION MOLAIRE GAZ 1", kSlash, "Pb lecture fic. GAZ frac. molaire gaz 1 formé."},
      {true, "FRACTION MOLAIRE GAZ 2", kSlash, "Pb lecture fic. GAZ frac. molaire gaz 2 formé."},
  };
  for (const Removal& r : removals) {
    const Lines thermo = r.from_gas ? Thermo_Lines() : Without(Thermo_Lines(), r.key);
    const Lines gas = r.from_gas ? Without(Gas_Lines(), r.key) : Gas_Lines();
    Expect_Fatal({thermo, gas, r.unit, r.message}, r.key);
  }
}

TEST(MthFatal, MissingFilesUnfitTablesAndAMisplacedRegistry) {
  auto sizes = [](int table, int rows) {
    Table_Sizes s;
    s.rows[static_cast<std::size_t>(table - 1)] = rows;
    return Thermo_Lines(s);
  };
  // The header row of the first table also holds Fe, C and Si: without it no line after the
  // title can serve as the registry.
  const Lines no_header = Without(Thermo_Lines(), "T Fe C Si");
  const Lines untitled(no_header.begin() + 1, no_header.end());
  Lines early_comburivore = Without(Gas_Lines(), "COMBURIVORE");
  early_comburivore.insert(early_comburivore.begin() + 1, "COMBURIVORE 0,5714 0 0 0 0");
  const std::pair<const char*, Fatal_Case> cases[] = {
      {"no THERMO.txt",
       {{},
        Gas_Lines(),
        kBack,
        "Fichier texte données thermochimiques solides et liquides introuvable."}},
      {"no GAZ.txt", {Thermo_Lines(), {}, "Mel_Ent", "Fichier données texte Gaz introuvable."}},
      {"no registry",
       {Without(no_header, "Fe C Si Mn"), Gas_Lines(), kSlash,
        "Registre éléments simples du fichier données \"%T\" intouvable."}},
      // The first line is the title, whatever it holds.
      {"registry first",
       {untitled, Gas_Lines(), kSlash,
        "Registre éléments simples du fichier données \"%T\" intouvable."}},
      {"no gas registry",
       {Thermo_Lines(), Lines{"GAZ CO CO2 O2 N2 H2O", "Masse molaire 1 2 3 4 5"}, kSlash,
        "Registre gaz simples du fichier données \"%G\" intouvable."}},
      // Fewer distinct rows than coefficients.
      {"table 1", {sizes(1, 1), Gas_Lines(), kSlash, "Pb approximation enthalpies par polynômes."}},
      {"table 2", {sizes(2, 2), Gas_Lines(), kSlash, "Pb approximation enthalpies par polynômes."}},
      {"table 3", {sizes(3, 2), Gas_Lines(), kBack, "Pb approximation enthalpies par polynômes."}},
      {"table 4", {sizes(4, 1), Gas_Lines(), kBack, "Pb approximation enthalpies par polynômes."}},
      {"gas table without rows",
       {Thermo_Lines(), Gas_Lines(0), kSlash, "Pb lecture températures gaz."}},
      {"gas table of one temperature",
       {Thermo_Lines(), Gas_Lines(6, 0.0), kBack,
        "Pb approximation enthalpies gaz par polyn“mes."}},
      // Deleted with the title, as every line before the registry.
      {"COMBURIVORE before the registry",
       {Thermo_Lines(), early_comburivore, kSlash, "Pb lecture Pouvoir comburivore gaz."}},
  };
  for (const auto& [label, c] : cases) Expect_Fatal(c, label);
}

TEST(MthFatal, AResultThatBreaksTheLayoutIsAReadErrorOfItsFile) {
  const std::pair<const char*, Fatal_Case> cases[] = {
      {"short constant line",
       {Replaced(Thermo_Lines(), "Masse molaire corps pur", "Masse molaire corps pur 1"),
        Gas_Lines(), kSlash, "Pb de lecture dans fichier \"%T\"."}},
      {"short gas line",
       {Thermo_Lines(), Replaced(Gas_Lines(), "PCS", "PCS 1 2"), kSlash,
        "Pb de lecture dans fichier \"%G\"."}},
      {"class block of another size",
       {Without(Thermo_Lines(), "Classe 5 1051"), Gas_Lines(), kSlash,
        "Pb de lecture dans fichier \"%T\"."}},
  };
  for (const auto& [label, c] : cases) Expect_Fatal(c, label);
}

}  // namespace
}  // namespace meltora
