// A sheet of the material workbook read from its CSV rows, and the faults it reports.
#include <gtest/gtest.h>

#include "materials/base_sheet.h"
#include "platform/encoding.h"

namespace meltora {
namespace {

// Gives no sheet when the rows hold a fault, which is then described in error.
std::optional<Base_Sheet> Read(const std::string& utf8_csv, Sheet_Error& error) {
  return Read_Base_Sheet(Csv_Rows(utf8_csv), error);
}

// The first row of empty cells ends the table, and the text below it becomes notes; the second one
// adds no note. The blanks around "E3 lourde" are trimmed. The name and price columns are left out
// of columns, and the nameless last column is accepted because its cells are empty.
TEST(Base_Sheet, TablePricesAndNotes) {
  Sheet_Error error;
  const auto sheet = Read(
      "Matière;Fe;C;Si;Prix EUR/t;\n"
      " E3 lourde ;97.5;0,18;;380;\n"
      "Fonte;92;4;2.4;;\n"
      ";;;;;\n"
      "\"Teneurs en %\nde la masse.\";;;;;\n"
      ";;;;;\n"
      "Rouille comptée en O.;;;;;\n",
      error);
  ASSERT_TRUE(sheet) << error.text;
  EXPECT_EQ(sheet->columns, (std::vector<std::string>{"Fe", "C", "Si"}));
  ASSERT_EQ(sheet->materials.size(), 2u);
  EXPECT_EQ(sheet->materials[0].name, "E3 lourde");
  // A comma is a decimal point; an empty analysis cell is 0.
  EXPECT_EQ(sheet->materials[0].values, (std::vector<double>{97.5, 0.18, 0.0}));
  EXPECT_EQ(sheet->materials[0].price, 380.0);
  // An empty price stays unknown, unlike an empty analysis cell, which counts as 0.
  EXPECT_FALSE(sheet->materials[1].price.has_value());
  // A note on two lines of its cell gives two lines.
  EXPECT_EQ(sheet->notes, (std::vector<std::string>{"Teneurs en %", "de la masse.",
                                                    Ansi("Rouille comptée en O.")}));
}

// One faulty sheet and the place reported for it. Rows and columns count from 1, with the header
// as row 1 and the names as column 1. Column 0 means that the fault belongs to no single cell, as
// when the Si column is missing.
struct Fault {
  const char* what;
  const char* csv;  // UTF-8
  int row;
  int column;
  const char* text;  // UTF-8, the whole fault
};

class Base_Sheet_Fault : public ::testing::TestWithParam<Fault> {};

TEST_P(Base_Sheet_Fault, IsReportedWhereItIs) {
  const Fault& f = GetParam();
  Sheet_Error error;
  EXPECT_FALSE(Read(f.csv, error).has_value());
  EXPECT_EQ(error.row, f.row);
  EXPECT_EQ(error.column, f.column);
  EXPECT_EQ(error.text, Ansi(f.text));
}

// One character more than the 29 a name may have.
const std::string kLong(30, 'x');
// Fault keeps a bare pointer into this string, so it must live as long as the tests; a temporary
// would leave the pointer dangling.
const std::string kLongCsv = "M;Fe;C;Si\n" + kLong + ";1;1;1\n";

// In the first case "abc" is in the third line, after the name and the Fe value, hence row 3,
// column 3. Column and material names are compared without regard to case: "fe" repeats "Fe", and
// "fonte a" repeats "Fonte A". A quoted line break does not start a new row, so the broken name is
// still reported in row 2. A character outside the code page shows as "?" in the message.
INSTANTIATE_TEST_SUITE_P(
    Faults, Base_Sheet_Fault,
    ::testing::Values(
        Fault{"text", "M;Fe;C;Si\nA;1;1;1\nB;90;abc;1\n", 3, 3, "« abc » n'est pas un nombre"},
        Fault{"error", "M;Fe;C;Si\nA;1;#DIV/0!;1\n", 2, 3, "« #DIV/0! » n'est pas un nombre"},
        Fault{"negative", "M;Fe;C;Si\nA;1;1;-0.5\n", 2, 4, "une teneur négative"},
        Fault{"price", "M;Fe;C;Si;Prix\nA;1;1;1;cher\n", 2, 5, "« cher » n'est pas un nombre"},
        Fault{"blank header", "M;Fe;;C;Si\nA;1;1;1;1\n", 1, 3, "la colonne n'a pas de nom"},
        Fault{"header with blank", "M;Fe;C;Si;Mn total\n", 1, 5,
              "le nom de colonne « Mn total » contient une espace"},
        Fault{"same column", "M;Fe;C;Si;fe\n", 1, 5, "la colonne « fe » figure deux fois"},
        Fault{"no Si", "M;Fe;C;Mn\nA;1;1;1\n", 1, 0, "il manque la colonne Si"},
        Fault{"value without header", "M;Fe;C;Si;\nA;1;1;1;7\n", 2, 5,
              "une valeur sans nom de colonne"},
        Fault{"no name", "M;Fe;C;Si\n;1;1;1\n", 2, 1, "une matière sans nom"},
        Fault{"same name", "M;Fe;C;Si\nFonte A;1;1;1\nB;1;1;1\nfonte a;1;1;1\n", 4, 1,
              "la matière « fonte a » figure déjà ligne 2"},
        Fault{"long name", kLongCsv.c_str(), 2, 1,
              "le nom « xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx » a plus de 29 caractères"},
        Fault{"name like a header", "M;Fe;C;Si\nAlliage Fe C Si;1;1;1\n", 2, 1,
              "le nom « Alliage Fe C Si » serait lu comme la ligne des noms de colonnes"},
        Fault{"outside the code page", "M;Fe;C;Si\nAcier Ω;1;1;1\n", 2, 1,
              "« Acier ? » contient un caractère que les fichiers matières ne peuvent pas écrire"},
        Fault{"line break in a name", "M;Fe;C;Si\n\"Fonte\nneuve\";1;1;1\n", 2, 1,
              "la cellule contient un retour à la ligne ou un caractère de contrôle"},
        Fault{"material after a blank row", "M;Fe;C;Si\nA;1;1;1\n;;;\nB;1;1;1\n", 4, 0,
              "une matière sous une ligne vide : retirez la ligne vide qui la sépare du tableau"},
        Fault{"no material", "M;Fe;C;Si\n;;;\nune note;;;\n", 2, 0,
              "la feuille ne contient aucune matière"},
        Fault{"empty sheet", "", 1, 0, "la ligne des noms de colonnes manque"}),
    [](const ::testing::TestParamInfo<Fault>& info) {
      std::string name;
      // Test names may hold only letters, digits and underscores, so "no Si" becomes no_Si. The
      // results must stay distinct: two cases whose names differ only in punctuation would clash.
      for (const char c : std::string(info.param.what)) name += std::isalnum(c) ? c : '_';
      return name;
    });

// The letters have no zero digit: 26 is still Z, 27 = 1 * 26 + 1 gives AA and 53 = 2 * 26 + 1
// gives BA.
TEST(Column_Letters, AsTheSpreadsheetNamesThem) {
  EXPECT_EQ(Column_Letters(1), "A");
  EXPECT_EQ(Column_Letters(26), "Z");
  EXPECT_EQ(Column_Letters(27), "AA");
  EXPECT_EQ(Column_Letters(53), "BA");
}

}  // namespace
}  // namespace meltora
