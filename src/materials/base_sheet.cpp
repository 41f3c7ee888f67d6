/*
 * Turns the CSV rows of one sheet into a table of materials, or reports the first fault with its
 * place. Three passes run in a fixed order: the header settles which columns hold analyses and
 * which the price, the material rows are read through those columns up to the first blank row, and
 * the notes start where that pass stopped. A step that fails fills the shared error and returns
 * false, which ends the reading at once. Cells arrive as UTF-8, while kept text and messages are
 * Windows-1252.
 */
#include "materials/base_sheet.h"

#include <algorithm>

#include "materials/read_mat_text.h"
#include "platform/encoding.h"
#include "text/numbers.h"
#include "text/string_edit.h"

namespace meltora {
namespace {

const std::string kEmpty;

// A row may be shorter than the header; a cell past its end reads as empty.
const std::string& Cell(const Csv_Row& row, std::size_t column) {
  return column < row.size() ? row[column] : kEmpty;
}

bool Blank(const std::string& cell) {
  return Trimmed(cell).empty();
}

// Also true when the row ends before first, so a row without cells counts as blank.
bool Blank_From(const Csv_Row& row, std::size_t first) {
  for (std::size_t c = first; c < row.size(); ++c) {
    if (!Blank(row[c])) return false;
  }
  return true;
}

// The lines of a cell's text.
std::vector<std::string> Cell_Lines(const std::string& cell) {
  // Starts with one line, so an empty cell gives one empty line, and "a\r\nb" gives "a" and "b".
  std::vector<std::string> lines(1);
  for (const char c : cell) {
    if (c == '\n') {
      lines.emplace_back();
    } else if (c != '\r') {
      lines.back() += c;
    }
  }
  return lines;
}

// Quoted for a message.
std::string Quoted(const std::string& ansi) {
  return Ansi("« ") + ansi + Ansi(" »");
}

class Sheet_Reader {
 public:
  Sheet_Reader(const std::vector<Csv_Row>& rows, Sheet_Error& error) : rows_(rows), error_(error) {}

  std::optional<Base_Sheet> Read() {
    if (!Header() || !Materials() || !Notes()) return std::nullopt;
    // Moves the table out, so a reader serves for a single Read.
    return std::move(sheet_);
  }

 private:
  // Takes indices from 0 and stores them from 1: row 0, column 2 is reported as row 1, column 3.
  // The constant false lets a caller report and leave in one statement.
  bool Fail(std::size_t row, std::size_t column, const std::string& ansi_text) {
    error_ = {static_cast<int>(row) + 1, static_cast<int>(column) + 1, ansi_text};
    return false;
  }
  bool Fail_Row(std::size_t row, const std::string& ansi_text) {
    error_ = {static_cast<int>(row) + 1, 0, ansi_text};
    return false;
  }

  // The cell as Windows-1252 on one line; false when the code page cannot hold it, or when it
  // holds a line break or another control character.
  bool Text_Of(std::size_t row, std::size_t column, std::string& ansi) {
    return Ansi_Text(row, column, Cell(rows_[row], column), ansi);
  }
  bool Ansi_Text(std::size_t row, std::size_t column, const std::string& text, std::string& ansi) {
    const std::string utf8 = Trimmed(text);
    ansi = Ansi(utf8);
    // A character that the code page lacks does not survive the way there and back, so the
    // comparison finds it.
    if (Utf8(ansi) != utf8) {
      return Fail(row, column,
                  Quoted(ansi) + Ansi(" contient un caractère que les fichiers "
                                      "matières ne peuvent pas écrire"));
    }
    // Without the cast, accented letters would be negative where char is signed and would pass for
    // control characters.
    const bool control = std::any_of(ansi.begin(), ansi.end(),
                                     [](char c) { return static_cast<unsigned char>(c) < 0x20; });
    if (!control) return true;
    return Fail(row, column,
                Ansi("la cellule contient un retour à la ligne ou un caractère de "
                     "contrôle"));
  }

  bool Header() {
    if (rows_.empty()) return Fail_Row(0, Ansi("la ligne des noms de colonnes manque"));
    const Csv_Row& header = rows_[0];
    // Blank cells after the last name are cut off, so only a gap between names is a fault. The
    // first cell is the label over the names and is not checked.
    last_column_ = header.size();
    while (last_column_ > 1 && Blank(header[last_column_ - 1])) --last_column_;
    for (std::size_t c = 1; c < last_column_; ++c) {
      std::string name;
      if (!Text_Of(0, c, name)) return false;
      if (name.empty()) return Fail(0, c, Ansi("la colonne n'a pas de nom"));
      // Tested before the rule against spaces, since a price heading may hold one, as in "Prix
      // EUR/t".
      if (Str_Pos(name, "Prix", true) == 0) {
        if (price_column_ != 0) return Fail(0, c, Ansi("une deuxième colonne de prix"));
        price_column_ = c;
        continue;
      }
      if (name.find(' ') != std::string::npos) {
        return Fail(0, c, Ansi("le nom de colonne ") + Quoted(name) + Ansi(" contient une espace"));
      }
      for (const std::string& seen : sheet_.columns) {
        if (Same_Text(seen, name, true)) {
          return Fail(0, c, Ansi("la colonne ") + Quoted(name) + Ansi(" figure deux fois"));
        }
      }
      sheet_.columns.push_back(name);
      // Stays parallel to sheet_.columns and so to each material's values. With the header "Nom",
      // "Fe", "Prix", "C", "Si" it holds 1, 3 and 4.
      analysis_columns_.push_back(c);
    }
    for (const char* needed : {"Fe", "C", "Si"}) {
      const bool found =
          std::any_of(sheet_.columns.begin(), sheet_.columns.end(),
                      [&](const std::string& c) { return Same_Text(c, needed, true); });
      if (!found) return Fail_Row(0, Ansi("il manque la colonne ") + needed);
    }
    return true;
  }

  bool Number(std::size_t row, std::size_t column, bool negative_allowed, double& value) {
    std::string text = Trimmed(Cell(rows_[row], column));
    value = 0.0;
    // An empty cell is a content of 0, not a fault.
    if (text.empty()) return true;
    Comma_To_Point(text);
    if (!Parse_Real(text, value)) {
      return Fail(row, column,
                  Quoted(Ansi(Trimmed(Cell(rows_[row], column)))) + Ansi(" n'est pas un nombre"));
    }
    if (value < 0 && !negative_allowed) return Fail(row, column, Ansi("une teneur négative"));
    return true;
  }

  bool Name(std::size_t row, std::string& name) {
    if (!Text_Of(row, 0, name)) return false;
    if (name.empty()) return Fail(row, 0, Ansi("une matière sans nom"));
    // Counted after the conversion, when each character is one byte: 29 characters pass and 30 are
    // refused, accented or not.
    if (static_cast<int>(name.size()) > kMaxMaterialName) {
      return Fail(row, 0,
                  Ansi("le nom ") + Quoted(name) + Ansi(" a plus de ") +
                      std::to_string(kMaxMaterialName) + Ansi(" caractères"));
    }
    if (Is_Mat_Header(" " + name + " ")) {
      return Fail(
          row, 0,
          Ansi("le nom ") + Quoted(name) + Ansi(" serait lu comme la ligne des noms de colonnes"));
    }
    // Materials fill the rows below the header without a gap, so material j stands on spreadsheet
    // row j + 2: the first, j = 0, is on row 2.
    for (std::size_t j = 0; j < sheet_.materials.size(); ++j) {
      if (Same_Text(sheet_.materials[j].name, name, true)) {
        return Fail(row, 0,
                    Ansi("la matière ") + Quoted(name) + Ansi(" figure déjà ligne ") +
                        std::to_string(j + 2));
      }
    }
    return true;
  }

  bool Materials() {
    // The loop counter is a member because Notes goes on from the row where it stops.
    for (row_ = 1; row_ < rows_.size() && !Blank_From(rows_[row_], 0); ++row_) {
      const Csv_Row& row = rows_[row_];
      // Cells past the last named column must be blank; otherwise their values would be dropped
      // without a word.
      for (std::size_t c = last_column_; c < row.size(); ++c) {
        if (!Blank(row[c])) return Fail(row_, c, Ansi("une valeur sans nom de colonne"));
      }
      Sheet_Material material;
      if (!Name(row_, material.name)) return false;
      for (const std::size_t c : analysis_columns_) {
        double value = 0.0;
        if (!Number(row_, c, false, value)) return false;
        material.values.push_back(value);
      }
      // A blank price leaves the optional empty; Number would turn it into a price of 0.
      if (price_column_ != 0 && !Blank(Cell(row, price_column_))) {
        double price = 0.0;
        if (!Number(row_, price_column_, true, price)) return false;
        material.price = price;
      }
      sheet_.materials.push_back(std::move(material));
    }
    if (sheet_.materials.empty()) return Fail_Row(1, Ansi("la feuille ne contient aucune matière"));
    return true;
  }

  // Below the table: notes in the first column only.
  bool Notes() {
    // Begins on the blank row itself, which adds nothing, or past the end when the table filled
    // the sheet.
    for (std::size_t r = row_; r < rows_.size(); ++r) {
      if (!Blank_From(rows_[r], 1)) {
        return Fail_Row(r, Ansi("une matière sous une ligne vide : retirez la ligne vide qui la "
                                "sépare du tableau"));
      }
      // A note written on several lines of its cell gives as many lines.
      for (const std::string& line : Cell_Lines(Cell(rows_[r], 0))) {
        std::string note;
        // Checked line by line, because Ansi_Text refuses a line break inside its text.
        if (!Ansi_Text(r, 0, line, note)) return false;
        if (note.empty()) continue;
        if (Is_Mat_Header(" " + note + " ")) {
          return Fail(r, 0, Ansi("cette note serait lue comme la ligne des noms de colonnes"));
        }
        sheet_.notes.push_back(note);
      }
    }
    return true;
  }

  // Both references belong to the caller and must outlive the reader.
  const std::vector<Csv_Row>& rows_;
  Sheet_Error& error_;
  Base_Sheet sheet_;
  std::size_t last_column_ = 0;  // past the last named column
  // 0 means no price column; it cannot be a real one, as the header scan starts at column 1.
  std::size_t price_column_ = 0;
  std::vector<std::size_t> analysis_columns_;
  std::size_t row_ = 1;
};

}  // namespace

// The error is written only on a fault and stays as it was on success.
std::optional<Base_Sheet> Read_Base_Sheet(const std::vector<Csv_Row>& rows, Sheet_Error& error) {
  return Sheet_Reader(rows, error).Read();
}

std::string Column_Letters(int column) {
  std::string letters;
  // Counts in base 26 without a zero digit, hence the n - 1 in both places. For 28, 27 % 26 = 1
  // gives "B", then n = 1 puts "A" in front: "AB". 0 gives an empty string.
  for (int n = column; n > 0; n = (n - 1) / 26) {
    letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
  }
  return letters;
}

}  // namespace meltora
