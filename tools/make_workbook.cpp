// Builds the material workbook from the exported material files of the installation, so that
// the two never disagree: meltora-make-workbook DATA_DIR WORKBOOK.fods
//
// Each file gives one sheet: row 1 the column names, one row per material with its analysis and
// its price (kept for information), then after an empty row the notes of the file. The sheets
// are laid out for a person: frozen header row and name column, column widths, three decimals.
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/vectors.h"
#include "materials/mat_base.h"
#include "materials/mat_text_writer.h"
#include "materials/read_mat_text.h"
#include "platform/encoding.h"
#include "shell/standard_factory.h"
#include "text/line_list.h"
#include "text/name_list.h"
#include "text/numbers.h"
#include "text/string_edit.h"

namespace meltora {
namespace {

// Each name is both the stem of a .TXT file in the data directory and the title of the sheet made
// from it. main reads the files in this order, gathers one Sheet per name, and hands them to
// Write_Workbook only once all have been read. The first name is also the sheet that is active
// when the workbook opens.
const char* const kSheets[] = {"FERRAILLES", "FONTES", "ADDITIONS"};
constexpr const char* kPriceHeading = "Prix indicatifs";

// materials, values and prices run in parallel: index j is the same material in all three, and
// values[j] follows the order of columns. Names and notes stay in the ANSI encoding of the source
// files until Xml converts them.
struct Sheet {
  std::string name;
  std::vector<std::string> columns;
  std::vector<std::string> materials;
  std::vector<std::vector<double>> values;
  std::vector<std::optional<double>> prices;
  std::vector<std::string> notes;
};

// "  name : price" lines of the price block.
bool Price_Line(const std::string& line, std::map<std::string, double>& prices) {
  // The last separator is taken, so a name may itself contain " : ". For "  Fonte A : 250" the key
  // is "Fonte A" and the price 250.
  const std::size_t colon = line.rfind(" : ");
  // The two leading spaces are part of the test, so the caller must pass the raw line, not the
  // trimmed one.
  if (line.rfind("  ", 0) != 0 || colon == std::string::npos) return false;
  double price = 0.0;
  if (!Parse_Real(Trimmed(line.substr(colon + 3)), price)) return false;
  // A name listed twice keeps its last price. A line rejected above leaves the map as it was.
  prices[Trimmed(line.substr(0, colon))] = price;
  return true;
}

// The lines that are not the table (the header and the material lines up to the first blank
// line after it): the title (line 1), the price block and the notes.
void Read_Notes(const Line_List& lines, Sheet& sheet, std::map<std::string, double>& prices) {
  // At most one block matters at a time, and a blank line ends either. While in_table is set lines
  // are skipped, so a price heading counts only outside the table.
  bool in_prices = false;
  bool in_table = false;
  for (std::int32_t i = 2; i <= lines.GetCount(); ++i) {
    const std::string& line = lines.Line_Text(i);
    const std::string text = Trimmed(line);
    if (text.empty()) {
      in_prices = in_table = false;
      continue;
    }
    // Tested before the skip below, so that the header line itself is left out of the notes too.
    if (Is_Mat_Header(line)) in_table = true;
    if (in_table) continue;
    if (text.rfind(kPriceHeading, 0) == 0) {
      in_prices = true;
      continue;
    }
    // A line in the price block that does not parse as a price becomes a note, and the block stays
    // open for the lines after it.
    if (in_prices && Price_Line(line, prices)) continue;
    sheet.notes.push_back(text);
  }
}

// Reads the file twice: Read_Mat_Text gives the columns and analyses, Read_Lines the raw lines
// from which Read_Notes takes prices and notes. If either fails there is no sheet at all, rather
// than a partial one. The lists of the base count from 1, the vectors of the sheet from 0.
std::optional<Sheet> Read_Sheet(const std::string& dir, const std::string& name) {
  const std::string path = Ansi(dir) + "/" + name + ".TXT";
  bool ok = false;
  auto base = Read_Mat_Text(Standard_Factory(), path, ok);
  bool not_found = true;
  auto lines = Read_Lines(path, 1, 0, not_found, &Standard_Factory());
  if (!ok || not_found) return std::nullopt;
  Sheet sheet;
  sheet.name = name;
  for (int k = 1; k <= base->Columns().GetCount(); ++k)
    sheet.columns.push_back(base->Columns().Get(k));
  std::map<std::string, double> prices;
  Read_Notes(*lines, sheet, prices);
  for (int j = 1; j <= base->Count(); ++j) {
    const std::string& material = base->Names().Get(j);
    sheet.materials.push_back(material);
    std::vector<double> values;
    for (int k = 1; k <= base->Values(j).GetCount(); ++k) values.push_back(base->Values(j).Get(k));
    sheet.values.push_back(std::move(values));
    // Prices are joined by exact name, both sides being ANSI text. A material without an entry
    // gets nullopt, which stays distinct from a price of 0; an entry that matches no material is
    // not written.
    const auto price = prices.find(material);
    sheet.prices.push_back(price == prices.end() ? std::nullopt : std::optional(price->second));
  }
  return sheet;
}

// Converts to UTF-8 first, then escapes byte by byte. That works because the bytes of a multi-byte
// UTF-8 character are all 0x80 or above and cannot be mistaken for markup. A single pass over the
// input keeps the inserted ampersands from being escaped again: "C < 4 & Si" becomes "C &lt; 4
// &amp; Si".
std::string Xml(const std::string& ansi) {
  std::string out;
  for (const char c : Utf8(ansi)) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// The text must be ANSI, since Xml converts it; a literal with accents from this source has to go
// through Ansi first, as the heading "Matière" does.
std::string Text_Cell(const std::string& ansi, const char* style) {
  return std::string("<table:table-cell table:style-name=\"") + style +
         "\" office:value-type=\"string\"><text:p>" + Xml(ansi) + "</text:p></table:table-cell>";
}

// The same text serves as the stored value and as the visible paragraph. It is not escaped and
// must be a plain number with a decimal point, whatever the locale of the reader.
std::string Number_Cell(const std::string& text, const char* style) {
  return std::string("<table:table-cell table:style-name=\"") + style +
         "\" office:value-type=\"float\" office:value=\"" + text + "\"><text:p>" + text +
         "</text:p></table:table-cell>";
}

// Drops trailing zeros after the decimal point, and the point itself if nothing is left behind it:
// "12.500" gives "12.5" and "250.000" gives "250". The search for a point protects whole numbers,
// so the last zero of "250" stays.
std::string Price_Text(double price) {
  std::string text = Analysis_Text(price);
  while (text.find('.') != std::string::npos && (text.back() == '0' || text.back() == '.')) {
    const bool point = text.back() == '.';
    text.pop_back();
    if (point) break;
  }
  return text;
}

// The column declarations must match the cells of each row: one name, one cell per analysis
// column, one price. With 5 analysis columns a row has 7 cells. A row of values with a different
// length would push its price under another heading.
void Write_Table(std::ostream& out, const Sheet& sheet) {
  out << "  <table:table table:name=\"" << sheet.name << "\">\n"
      << "   <table:table-column table:style-name=\"co_nom\" "
         "table:default-cell-style-name=\"ce_nom\"/>\n"
      << "   <table:table-column table:style-name=\"co_teneur\" table:number-columns-repeated=\""
      << sheet.columns.size() << "\" table:default-cell-style-name=\"ce_teneur\"/>\n"
      << "   <table:table-column table:style-name=\"co_prix\" "
         "table:default-cell-style-name=\"ce_prix\"/>\n";
  out << "   <table:table-row>" << Text_Cell(Ansi("Matière"), "ce_entete");
  for (const std::string& c : sheet.columns) out << Text_Cell(c, "ce_entete");
  out << Text_Cell("Prix EUR/t", "ce_entete_prix") << "</table:table-row>\n";
  for (std::size_t j = 0; j < sheet.materials.size(); ++j) {
    out << "   <table:table-row>" << Text_Cell(sheet.materials[j], "ce_nom");
    for (const double v : sheet.values[j]) out << Number_Cell(Analysis_Text(v), "ce_teneur");
    if (sheet.prices[j]) {
      out << Number_Cell(Price_Text(*sheet.prices[j]), "ce_prix");
    } else {
      // An empty cell still takes its place in the row and, having no style of its own, uses the
      // default style of the price column. It shows no price instead of 0.
      out << "<table:table-cell/>";
    }
    out << "</table:table-row>\n";
  }
  // Written even when there are no notes. With 3 materials the header is row 1, the materials rows
  // 2 to 4, this row 5, and the notes start at row 6.
  out << "   <table:table-row><table:table-cell/></table:table-row>\n";
  for (const std::string& note : sheet.notes) {
    out << "   <table:table-row>" << Text_Cell(note, "ce_note") << "</table:table-row>\n";
  }
  out << "  </table:table>\n";
}

// The value is written unescaped, so it must not contain markup characters; the callers pass plain
// digits.
void Config_Item(std::ostream& out, const char* name, const char* type, const std::string& value) {
  out << "       <config:config-item config:name=\"" << name << "\" config:type=\"" << type << "\">"
      << value << "</config:config-item>\n";
}

// Frozen first row and first column on every sheet.
void Write_Settings(std::ostream& out, const std::vector<Sheet>& sheets) {
  out << " <office:settings>\n  <config:config-item-set config:name=\"ooo:view-settings\">\n"
      << "   <config:config-item-map-indexed config:name=\"Views\">\n"
      << "    <config:config-item-map-entry>\n"
      << "     <config:config-item config:name=\"ViewId\" "
         "config:type=\"string\">view1</config:config-item>\n"
      << "     <config:config-item-map-named config:name=\"Tables\">\n";
  for (const Sheet& sheet : sheets) {
    // This name must equal the table:name that Write_Table writes, as it ties the view settings to
    // their sheet.
    out << "      <config:config-item-map-entry config:name=\"" << sheet.name << "\">\n";
    Config_Item(out, "HorizontalSplitMode", "short", "2");
    Config_Item(out, "VerticalSplitMode", "short", "2");
    // Both split positions are 1, for one frozen column and one frozen row; the scrolling part
    // then begins at index 1, the second column and the second row.
    Config_Item(out, "HorizontalSplitPosition", "int", "1");
    Config_Item(out, "VerticalSplitPosition", "int", "1");
    Config_Item(out, "ActiveSplitRange", "short", "3");
    Config_Item(out, "PositionLeft", "int", "0");
    Config_Item(out, "PositionRight", "int", "1");
    Config_Item(out, "PositionTop", "int", "0");
    Config_Item(out, "PositionBottom", "int", "1");
    out << "      </config:config-item-map-entry>\n";
  }
  out << "     </config:config-item-map-named>\n"
      << "     <config:config-item config:name=\"ActiveTable\" config:type=\"string\">"
      << sheets.front().name << "</config:config-item>\n"
      << "    </config:config-item-map-entry>\n   </config:config-item-map-indexed>\n"
      << "  </config:config-item-set>\n </office:settings>\n";
}

// The co_ and ce_ names are the ones Write_Table refers to, so renaming one means changing both
// places. N3 and N0 affect the display only: a price of 12.5 appears without decimals but keeps
// 12.5 as its cell value.
void Write_Styles(std::ostream& out) {
  out << R"( <office:automatic-styles>
  <number:number-style style:name="N3"><number:number number:decimal-places="3" number:min-decimal-places="3" number:min-integer-digits="1"/></number:number-style>
  <number:number-style style:name="N0"><number:number number:decimal-places="0" number:min-decimal-places="0" number:min-integer-digits="1"/></number:number-style>
  <style:style style:name="co_nom" style:family="table-column"><style:table-column-properties style:column-width="5.4cm"/></style:style>
  <style:style style:name="co_teneur" style:family="table-column"><style:table-column-properties style:column-width="1.7cm"/></style:style>
  <style:style style:name="co_prix" style:family="table-column"><style:table-column-properties style:column-width="2.4cm"/></style:style>
  <style:style style:name="ce_entete" style:family="table-cell"><style:table-cell-properties fo:background-color="#dde4ee" fo:border-bottom="0.06pt solid #000000"/><style:paragraph-properties fo:text-align="center"/><style:text-properties fo:font-weight="bold"/></style:style>
  <style:style style:name="ce_entete_prix" style:family="table-cell"><style:table-cell-properties fo:background-color="#eeeeee" fo:border-bottom="0.06pt solid #000000"/><style:paragraph-properties fo:text-align="center"/><style:text-properties fo:font-style="italic" fo:font-weight="bold" fo:color="#555555"/></style:style>
  <style:style style:name="ce_nom" style:family="table-cell"><style:text-properties fo:font-weight="bold"/></style:style>
  <style:style style:name="ce_teneur" style:family="table-cell" style:data-style-name="N3"/>
  <style:style style:name="ce_prix" style:family="table-cell" style:data-style-name="N0"><style:table-cell-properties fo:background-color="#eeeeee"/><style:text-properties fo:font-style="italic" fo:color="#555555"/></style:style>
  <style:style style:name="ce_note" style:family="table-cell"><style:text-properties fo:font-style="italic"/></style:style>
 </office:automatic-styles>
)";
}

// Writes a flat OpenDocument file, a single XML document rather than a zip package. The XML
// declaration must be the very first bytes, and settings, styles and body follow in the order the
// format's schema sets.
void Write_Workbook(std::ostream& out, const std::vector<Sheet>& sheets) {
  out << R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0" xmlns:number="urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0" xmlns:config="urn:oasis:names:tc:opendocument:xmlns:config:1.0" office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
)";
  Write_Settings(out, sheets);
  Write_Styles(out);
  out << " <office:body>\n  <office:spreadsheet>\n";
  for (const Sheet& sheet : sheets) Write_Table(out, sheet);
  out << "  </office:spreadsheet>\n </office:body>\n</office:document>\n";
}

}  // namespace
}  // namespace meltora

// Returns 0 on success, 1 when a material file cannot be read or the workbook cannot be written,
// and 2 for a wrong number of arguments.
int main(int argc, char** argv) {
  using namespace meltora;
  if (argc != 3) {
    std::cerr << "usage : meltora-make-workbook DOSSIER_DATA CLASSEUR.fods\n";
    return 2;
  }
  std::vector<Sheet> sheets;
  for (const char* name : kSheets) {
    auto sheet = Read_Sheet(argv[1], name);
    if (!sheet) {
      std::cerr << "meltora-make-workbook : " << argv[1] << "/" << name << ".TXT illisible\n";
      return 1;
    }
    sheets.push_back(std::move(*sheet));
  }
  // Opened only after every sheet has been read, because opening truncates the file: an unreadable
  // input leaves an existing workbook untouched. Binary mode keeps the line ends as written on
  // every platform.
  std::ofstream out(argv[2], std::ios::binary);
  Write_Workbook(out, sheets);
  // Closing flushes the buffer, so the one test below covers a failed open, a failed write and a
  // failure that shows only at the flush, such as a full disk.
  out.close();
  if (!out) {
    std::cerr << "meltora-make-workbook : écriture impossible de " << argv[2] << '\n';
    return 1;
  }
  return 0;
}
