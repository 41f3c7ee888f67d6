/*
 * Turns the exported text of a material base back into a base. Read_Mat_Text passes over lines
 * until Is_Mat_Header accepts one, and the words of that line become the columns. Material_Lines
 * then cuts the later lines into names and numbers, and everything goes into one list that
 * Mat_Base::From_List checks and takes. Each early return leaves ok false and the result null.
 */
#include "materials/read_mat_text.h"

#include <vector>

#include "foundation/obj_list.h"
#include "foundation/vectors.h"
#include "materials/mat_base.h"
#include "text/line_list.h"
#include "text/name_list.h"
#include "text/numbers.h"
#include "text/string_edit.h"
#include "text/words.h"

namespace meltora {
namespace {

constexpr std::string_view kSpace = " ";

// Every word of text read as a number (0 when it is not one).
std::unique_ptr<Vect_Reel> Values_Of(std::string_view text) {
  const auto spans = Word_Spans(text, kSpace);
  auto values = std::make_unique<Vect_Reel>();
  values->SetCount(static_cast<int>(spans.size()));
  for (int k = 1; k <= values->GetCount(); ++k) {
    std::string word(Span_Text(text, spans[static_cast<std::size_t>(k - 1)]));
    values->Put(k, Str_To_Real(word));
  }
  return values;
}

struct Material_Line {
  std::string name;
  std::unique_ptr<Vect_Reel> values;
};

// The material lines (more words than the header) cut at the name field of the first one. A
// line with nothing after its name field gives no material, so names and values stay in step.
std::vector<Material_Line> Material_Lines(const Line_List& lines, std::int32_t from, int columns,
                                          int& field) {
  std::vector<Material_Line> materials;
  bool first = true;
  field = 0;
  for (std::int32_t i = from; i <= lines.GetCount(); ++i) {
    const std::string& line = lines.Line_Text(i);
    const int words = Word_Count(line, kSpace);
    if (words <= columns) continue;
    // Names may hold several words, so the value words are counted from the right: with 8 columns
    // and 10 words, the name took 2 and the first value is word 3. Only the first material line
    // sets the cut, and later lines are cut at the same place whatever their word count.
    if (first) {
      // The name took the words before the first value word.
      field = Word_Start(line, kSpace, words - columns + 1) - 2;
      first = false;
    }
    const auto cut = static_cast<std::size_t>(std::max(field, 0));
    std::string name = line.substr(0, std::min(cut, line.size()));
    Trim(name);
    // A line that ends before the cut gives an empty text, hence no values, and is dropped below.
    auto values = Values_Of(line.size() > cut ? std::string_view(line).substr(cut) : "");
    if (values->GetCount() == 0) continue;
    materials.push_back({std::move(name), std::move(values)});
  }
  return materials;
}

}  // namespace

bool Is_Mat_Header(const std::string& line) {
  return Str_Pos(line, " Fe ", true) >= 0 && Str_Pos(line, " C ", true) >= 0 &&
         Str_Pos(line, " Si ", true) >= 0;
}

std::unique_ptr<Mat_Base> Read_Mat_Text(Obj_Factory& factory, const std::string& text_path,
                                        bool& ok) {
  ok = false;
  bool not_found = true;
  auto lines = Read_Lines(text_path, 1, 0, not_found, &factory);
  if (not_found) return nullptr;
  std::int32_t header = 1;
  while (header <= lines->GetCount() && !Is_Mat_Header(lines->Line_Text(header))) ++header;
  if (header > lines->GetCount()) return nullptr;

  auto columns = Split_Words(kSpace, lines->Line_Text(header));
  int field = 0;
  auto materials = Material_Lines(*lines, header + 1, columns->GetCount(), field);
  auto names = std::make_unique<Name_List>();
  // The width is at least 1 even when there is no material line and field is still 0.
  names->SetSize(static_cast<int>(materials.size()), std::max(field, 1));
  if (names->GetStatus() != 0) return nullptr;

  auto list = std::make_unique<Obj_List>(&factory);
  // The columns go in first because From_List wants the name list as item 1; material j then
  // becomes item j + 1, and its name is entry j of the attached list.
  list->InsertAfter(columns.release(), false);
  for (std::size_t j = 0; j < materials.size(); ++j) {
    names->Put(static_cast<int>(j) + 1, materials[j].name);
    list->InsertAfter(materials[j].values.release(), false);
  }
  list->SetAttached(names.release());
  list->First();
  auto base = Mat_Base::From_List(std::move(list));
  ok = base != nullptr;
  return base;
}

}  // namespace meltora
