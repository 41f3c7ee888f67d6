#include "materials/mat_text_writer.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "materials/read_mat_text.h"

namespace meltora {
namespace {

constexpr std::size_t kNameField = 24;
constexpr std::size_t kColumnWidth = 8;
constexpr const char* kCrLf = "\r\n";

// The shortest fixed-point text that reads back as the value.
std::string Shortest_Text(double value) {
  char buffer[400];
  const auto [end, ec] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

std::string Right(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

std::string Left(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

struct Layout {
  std::size_t name_field = kNameField;
  std::vector<std::size_t> widths;  // per column, two blanks at least before each number
  bool first_left = false;          // the first column left-aligned
};

// The reader takes the name field from where the first material's first number starts; every
// other first number must then start at or after that point. Right-aligned, that holds unless a
// first number is more than two characters longer than the first material's.
Layout Layout_Of(const Base_Sheet& sheet, const std::vector<std::vector<std::string>>& cells) {
  Layout layout;
  for (const Sheet_Material& m : sheet.materials) {
    layout.name_field = std::max(layout.name_field, m.name.size());
  }
  for (std::size_t k = 0; k < sheet.columns.size(); ++k) {
    std::size_t width = std::max(kColumnWidth, sheet.columns[k].size() + 2);
    for (const auto& row : cells) width = std::max(width, row[k].size() + 2);
    layout.widths.push_back(width);
  }
  for (const auto& row : cells) {
    layout.first_left = layout.first_left || row[0].size() > cells.front()[0].size() + 2;
  }
  return layout;
}

void Put_Line(std::string& out, const std::string& line) {
  out += line;
  out += kCrLf;
}

std::string Header_Line(const Base_Sheet& sheet, const Layout& layout) {
  std::string line(layout.name_field, ' ');
  for (std::size_t k = 0; k < sheet.columns.size(); ++k) {
    line += k == 0 && layout.first_left ? "  " + Left(sheet.columns[k], layout.widths[k] - 2)
                                        : Right(sheet.columns[k], layout.widths[k]);
  }
  // A last column Fe, C or Si needs a blank after it to be found.
  if (!Is_Mat_Header(line)) line += ' ';
  return line;
}

std::string Material_Line(const Sheet_Material& material, const std::vector<std::string>& cells,
                          const Layout& layout) {
  std::string line = Left(material.name, layout.name_field);
  for (std::size_t k = 0; k < cells.size(); ++k) {
    line += k == 0 && layout.first_left ? "  " + Left(cells[k], layout.widths[k] - 2)
                                        : Right(cells[k], layout.widths[k]);
  }
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

void Put_Prices(std::string& out, const Base_Sheet& sheet) {
  bool any = false;
  for (const Sheet_Material& m : sheet.materials) {
    if (!m.price) continue;
    if (!any) Put_Line(out, "Prix indicatifs (EUR/t) :");
    any = true;
    Put_Line(out, "  " + m.name + " : " + Shortest_Text(*m.price));
  }
  if (any) out += kCrLf;
}

std::vector<std::vector<std::string>> Cells_Of(const Base_Sheet& sheet) {
  std::vector<std::vector<std::string>> cells;
  for (const Sheet_Material& m : sheet.materials) {
    std::vector<std::string> row;
    for (const double v : m.values) row.push_back(Analysis_Text(v));
    cells.push_back(std::move(row));
  }
  return cells;
}

}  // namespace

std::string Analysis_Text(double value) {
  char buffer[400];
  std::snprintf(buffer, sizeof buffer, "%.3f", value);
  double back = 0.0;
  std::from_chars(buffer, buffer + std::char_traits<char>::length(buffer), back);
  return back == value ? std::string(buffer) : Shortest_Text(value);
}

std::size_t Mat_Table_Width(const Base_Sheet& sheet) {
  const Layout layout = Layout_Of(sheet, Cells_Of(sheet));
  std::size_t width = layout.name_field + 1;  // the header's blank after a last Fe, C or Si
  for (const std::size_t w : layout.widths) width += w;
  return width;
}

std::string Mat_Text(const Base_Sheet& sheet, const std::string& title) {
  const std::vector<std::vector<std::string>> cells = Cells_Of(sheet);
  const Layout layout = Layout_Of(sheet, cells);
  std::string out;
  Put_Line(out, title);
  for (const std::string& note : sheet.notes) Put_Line(out, note);
  out += kCrLf;
  Put_Prices(out, sheet);
  Put_Line(out, Header_Line(sheet, layout));
  for (std::size_t j = 0; j < sheet.materials.size(); ++j) {
    Put_Line(out, Material_Line(sheet.materials[j], cells[j], layout));
  }
  return out;
}

}  // namespace meltora
