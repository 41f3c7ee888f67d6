#include "project/project_writer.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "foundation/matrices.h"
#include "foundation/vectors.h"
#include "project/constraint_lines.h"
#include "project/project_model.h"
#include "text/line_list.h"
#include "text/name_list.h"
#include "text/numbers.h"
#include "text/string_edit.h"
#include "text/words.h"

namespace meltora {
namespace {

constexpr double kOxygenDensity = 1.4267;  // kg per Nm³

enum class Source { Gen, Return, Quality, Valor, Temp, Comb };

// One key line: the value written is the model quantity × factor.
struct Key_Out {
  const char* key;
  Source source;
  int index;
  double factor;
  int width;
  int decimals;
  bool always;  // otherwise written only when > 0
};

constexpr Key_Out kKeys[] = {
    {"$_FQ", Source::Gen, 1, 1, 6, 0, true},
    {"$_H", Source::Gen, 7, 1, 6, 0, true},
    {"$_Db", Source::Gen, 8, 1, 6, 0, true},
    {"$_RT", Source::Return, 1, 100, 6, 2, true},
    {"$_RC", Source::Return, 2, 100, 6, 2, true},
    {"$_RSi", Source::Return, 3, 100, 6, 2, true},
    {"$_RG", Source::Return, 4, 1, 6, 2, true},
    {"$_XCt", Source::Quality, 4, 100, 6, 2, true},
    {"$_XSi", Source::Quality, 5, 100, 6, 2, true},
    {"$_ZCr", Source::Gen, 4, 100, 6, 3, false},
    {"$_ZSn", Source::Gen, 5, 100, 6, 3, false},
    {"$_ZI", Source::Gen, 6, 100, 6, 3, false},
    // the constraint block
    {"$_FerQ", Source::Gen, 2, 100, 6, 1, false},
    {"$_Ferm", Source::Gen, 3, 100, 6, 1, false},
    // the materials block
    {"$_Vv", Source::Valor, 1, 1, 6, 1, false},
    {"$_Vg", Source::Valor, 2, 1, 6, 1, false},
    {"$_Vco", Source::Valor, 3, 1, 6, 1, false},
    {"$_Tv", Source::Temp, 1, 1, 6, 0, true},
    {"$_Ts", Source::Temp, 2, 1, 6, 0, true},
    {"$_Tf", Source::Temp, 3, 1, 6, 0, true},
    {"$_Tl", Source::Temp, 4, 1, 6, 0, true},
    {"$_Tgg", Source::Temp, 5, 1, 6, 0, true},
    {"$_Ci", Source::Comb, 1, 100, 6, 0, true},
    {"$_Co", Source::Comb, 2, 1000 / kOxygenDensity, 6, 0, true},
    {"$_P", Source::Comb, 3, 1000, 6, 0, true},
    {"$_Li", Source::Quality, 1, 1, 6, 2, true},
    {"$_Lq", Source::Quality, 2, 1000, 6, 0, false},
};
constexpr int kSectionOneKeys = 12;
constexpr int kScrapRateKeys = 14;
constexpr int kKeyCount = static_cast<int>(std::size(kKeys));

double Quantity(const Project_Model& model, const Key_Out& k) {
  switch (k.source) {
    case Source::Gen:
      return model.Gen_Data().Get(k.index);
    case Source::Return:
      return model.Return_Data().Get(k.index);
    case Source::Quality:
      return model.Quality_Data().Get(k.index);
    case Source::Valor:
      return model.Valor_Data().Get(k.index);
    case Source::Temp:
      return model.Temp_Data().Get(k.index);
    case Source::Comb:
      return model.Comb_Data().Get(k.index);
  }
  return 0.0;
}

// Appends x in a field of `width`; a number that fills its field is kept apart from the text
// before it, so that it still reads as a word of its own.
void Append_Field(std::string& line, double x, int width, int decimals) {
  std::string field;
  Real_To_Str(field, x, width, decimals, false);
  if (!field.starts_with(' ') && !line.empty() && line.back() != ' ') line += ' ';
  line += field;
}

std::string Value_Line(const std::string& template_line, double value, const Key_Out& k) {
  std::string line = Word(template_line, ":", 1) + ":";
  if (k.always || value > 0.0) Append_Field(line, value, k.width, k.decimals);
  return line;
}

void Delete_Lines(Line_List& list, std::int32_t from, std::int32_t to) {
  list.GoTo(from);
  for (std::int32_t n = from; n <= to && list.GetCount() > 0; ++n) list.DeleteCurrent();
}

// Inserts copies of lines from .. to of source after the current line of list.
void Copy_Lines(const Line_List& source, std::int32_t from, std::int32_t to, Line_List& list) {
  for (std::int32_t n = from; n <= to; ++n) Add_Line(list, source.Line_Text(n));
}

// Replaces the text lines after its current one, through its key line, by the template lines
// between its current line and its key line, then the value line.
bool Wr_Key(Line_List& data_template, Line_List& text, const Key_Out& k, double value) {
  const std::int32_t p = text.GetIndex();
  const std::int32_t q = data_template.GetIndex();
  if (Find_Key(text, k.key, false, true) < 0) return false;
  if (Find_Key(data_template, k.key, false, true) < 0) return false;
  const std::int32_t text_key = text.GetIndex();
  const std::int32_t template_key = data_template.GetIndex();
  Delete_Lines(text, p + 1, text_key);
  text.GoTo(p);
  Copy_Lines(data_template, q + 1, template_key - 1, text);
  Add_Line(text, Value_Line(data_template.Line_Text(template_key), value * k.factor, k));
  return true;
}

bool Write_Keys(Line_List& data_template, Line_List& text, const Project_Model& model, int from,
                int to) {
  for (int i = from; i < to; ++i) {
    const Key_Out& k = kKeys[i];
    if (!Wr_Key(data_template, text, k, Quantity(model, k))) return false;
  }
  return true;
}

// Both lists stand on the line just before their "1 -" heading, which must not be the first.
bool Stand_Before_Heading(Line_List& list) {
  if (Find_Key(list, "1 -", false, false) < 0 || list.GetIndex() == 1) return false;
  list.Prev();
  return true;
}

// From a line holding key, moves to the last line holding it.
void Move_To_Last(Line_List& list, std::string_view key) {
  for (;;) {
    const std::int32_t found = list.GetIndex();
    if (!list.Advance() || Find_Key(list, key, false, true) < 0) {
      list.GoTo(found);
      return;
    }
  }
}

// The text's own constraint lines stay with what stands between them; a text without any gets
// the template's lines up to its first constraint line, and none of its constraint lines.
bool Keep_Constraints(Line_List& data_template, Line_List& text) {
  if (Find_Key(text, kConstraintKey, false, true) >= 0) {
    Move_To_Last(text, kConstraintKey);
    if (Find_Key(data_template, kConstraintKey, false, true) >= 0) {
      Move_To_Last(data_template, kConstraintKey);
    }
    return true;
  }
  const std::int32_t q = data_template.GetIndex();
  if (Find_Key(data_template, kConstraintKey, false, true) < 0) return false;
  Copy_Lines(data_template, q + 1, data_template.GetIndex() - 1, text);
  Move_To_Last(data_template, kConstraintKey);
  return true;
}

void Append_Limit(std::string& line, double limit, bool set) {
  if (set) {
    Append_Field(line, limit, 12, 1);
  } else {
    line += Fill_Spaces(11) + "*";
  }
}

std::string Material_Line(const Project_Model& model, int i, bool metallic) {
  std::string line = "$_M";
  line += metallic && i == model.Ref_Index() ? "r" : " ";
  line += Study_Name(model.Sel_Names().Get(i));
  Pad_Align(line, 34, kAlignLeft);
  Append_Field(line, model.Price_Data().Get_Or(i, 0.0), 12, 1);
  const double min_ratio = model.Min_Ratio().Get_Or(i, -1.0);
  const double max_ratio = model.Max_Ratio().Get_Or(i, -1.0);
  const double min_mass = model.Min_Mass().Get_Or(i, -1.0);
  const double max_mass = model.Max_Mass().Get_Or(i, -1.0);
  Append_Limit(line, min_ratio, min_ratio > 0.0);
  Append_Limit(line, max_ratio, max_ratio >= 0.0);
  Append_Limit(line, min_mass, min_mass > 0.0);
  Append_Limit(line, max_mass, max_mass >= 0.0);
  return line;
}

constexpr const char* kFamilyTitles[] = {"FERRAILLES", "FONTES", "AUTRES MATIERES"};

// How many materials each family holds: scraps, pig irons, additions.
using Family_Counts = std::array<int, 3>;

int Total(const Family_Counts& counts) { return counts[0] + counts[1] + counts[2]; }

// The families of the material lines between lines `first` and `last` of the text, by the
// family title above each; none when a material line stands above every title.
std::optional<Family_Counts> Text_Families(const Line_List& text, std::int32_t first,
                                           std::int32_t last) {
  Family_Counts counts{};
  int family = -1;
  for (std::int32_t n = first; n <= last; ++n) {
    const std::string& line = text.Line_Text(n);
    const std::string title = Trimmed(line);
    for (int f = 0; f < 3; ++f) {
      if (title == kFamilyTitles[f]) family = f;
    }
    if (line.starts_with("$_M")) {
      if (family < 0) return std::nullopt;
      ++counts[static_cast<std::size_t>(family)];
    }
  }
  return counts;
}

// The bases' counts when they account for every material; otherwise the families that the
// text gave them (names no longer in the bases, or bases not loaded), so that a rewrite keeps
// them and the reference mark. None when neither accounts for every material.
std::optional<Family_Counts> Families(const Project_Model& model,
                                      const std::optional<Family_Counts>& in_text) {
  const Vect_Ent& cat = model.Cat_Counts();
  Family_Counts counted{};
  for (int k = 1; k <= 3 && k <= cat.GetCount(); ++k) {
    counted[static_cast<std::size_t>(k - 1)] = std::max<int>(cat.Get(k), 0);
  }
  if (Total(counted) == model.Material_Count()) return counted;
  if (in_text && Total(*in_text) == model.Material_Count()) return in_text;
  return std::nullopt;
}

// Every material under the three family titles. Without known families every material stands
// under the last title, and the reference keeps its mark.
void Write_Families(Line_List& text, const Project_Model& model,
                    const std::optional<Family_Counts>& families) {
  const int h = model.Material_Count();
  const int n_scrap = families ? (*families)[0] : 0;
  const int n_metal = families ? n_scrap + (*families)[1] : 0;
  const int firsts[] = {1, n_scrap + 1, n_metal + 1};
  const int lasts[] = {n_scrap, n_metal, h};
  for (int f = 0; f < 3; ++f) {
    Add_Line(text, "");
    Add_Line(text, kFamilyTitles[f]);
    Add_Line(text, "");
    for (int i = firsts[f]; i <= lasts[f]; ++i) {
      Add_Line(text, Material_Line(model, i, !families || i <= n_metal));
    }
  }
}

// Section 2: the text's lines from after its current one through the line after "3 -" give way
// to the template's lines through "(* :" and the material lines. Everything is found before
// anything changes.
bool Write_Materials(Line_List& data_template, Line_List& text, const Project_Model& model) {
  const std::int32_t p = text.GetIndex();
  const std::int32_t q = data_template.GetIndex();
  if (!text.Advance() || Find_Key(text, "(* :", false, true) < 0) {
    text.GoTo(p);
    return false;
  }
  const std::int32_t text_marker = text.GetIndex();
  if (Find_Key(text, "3 -", false, true) < 0) {
    text.GoTo(p);
    return false;
  }
  const auto families = Families(model, Text_Families(text, text_marker + 1, text.GetIndex()));
  const std::int32_t text_end = std::min(text.GetIndex() + 1, text.GetCount());
  if (!data_template.Advance() || Find_Key(data_template, "(* :", false, true) < 0) {
    data_template.GoTo(q);
    text.GoTo(p);
    return false;
  }
  const std::int32_t template_marker = data_template.GetIndex();
  Delete_Lines(text, p + 1, text_end);
  text.GoTo(p);
  Copy_Lines(data_template, q + 1, template_marker, text);
  data_template.GoTo(template_marker + 1);
  Write_Families(text, model, families);
  return true;
}

struct Yield_Items {
  std::unique_ptr<Name_List> names;
  std::unique_ptr<Name_List> columns;
  std::unique_ptr<Mat_Reel> matrix;
};

// The two families with the iron yields of silicon and manganese of classes 1 and 2; a yield
// the database lacks is -1, which leaves the class yields in force.
Yield_Items Default_Yields(const Thermo_Yields& thermo) {
  Yield_Items items{std::make_unique<Name_List>(), std::make_unique<Name_List>(),
                    std::make_unique<Mat_Reel>(2, 2)};
  items.names->SetSize(2, kSelNamesWidth);
  items.names->Put(1, "FERRAILLES");
  items.names->Put(2, "FONTES");
  items.columns->SetSize(2, 5);
  items.columns->Put(1, "Si");
  items.columns->Put(2, "Mn");
  for (int r = 1; r <= 2; ++r) {
    const int e =
        thermo.elt_names != nullptr ? thermo.elt_names->Find_Name(items.columns->Get(r), true) : 0;
    const Mat_Reel* yields = thermo.class_yield_iron;
    for (int j = 1; j <= 2; ++j) {
      const bool known =
          yields != nullptr && e >= 1 && e <= yields->GetRows() && j <= yields->GetCols();
      items.matrix->Put(r, j, known ? yields->Get(e, j) : -1.0);
    }
  }
  return items;
}

// A new study has no materials, no valuation and the reference 1.
void Set_New_Study_Defaults(Project_Model& model, const Thermo_Yields& thermo) {
  Set_Default_Yields(model, thermo);
  Name_List no_names;
  no_names.SetSize(0, kSelNamesWidth);
  const Vect_Reel none;
  model.Set_Materials(no_names, none, none, none, none, none);
  model.Valor_Data().SetCount(3);
  model.Compute_Gas_Costs();
  model.Cat_Counts().SetCount(3);
  model.Set_Ref_Index(1);
}

// The header of column names, an empty line, then one line per yield line name; only the first
// two columns are written.
void Append_Yields(Line_List& text, const Project_Model& model) {
  const Name_List& names = model.Yield_Names();
  const Name_List& columns = model.Yield_Columns();
  const Mat_Reel& matrix = model.Yield_Matrix();
  const int written = std::min({2, columns.GetCount(), static_cast<int>(matrix.GetRows())});
  constexpr int kHeaderWidths[] = {44, 15};
  constexpr int kValueWidths[] = {7, 15};
  std::string header;
  for (int c = 1; c <= written; ++c) {
    std::string name = columns.Get(c);
    Pad_Align(name, kHeaderWidths[c - 1], kAlignRight);
    header += name;
  }
  text.Last();
  Add_Line(text, header);
  Add_Line(text, "");
  for (int j = 1; j <= names.GetCount(); ++j) {
    std::string line = "$_Nf " + names.Get(j);
    Pad_Align(line, 38, kAlignLeft);
    for (int c = 1; c <= written; ++c) Append_Field(line, matrix.Get(c, j), kValueWidths[c - 1], 4);
    Add_Line(text, line);
  }
}

std::unique_ptr<Line_List> Copy_Of(Obj_Factory* factory, const Line_List& lines) {
  auto copy = std::make_unique<Line_List>(factory);
  Copy_Lines(lines, 1, lines.GetCount(), *copy);
  copy->First();
  return copy;
}

}  // namespace

void Set_Default_Yields(Project_Model& model, const Thermo_Yields& thermo) {
  Yield_Items items = Default_Yields(thermo);
  model.Set_Yields(std::move(items.names), std::move(items.columns), std::move(items.matrix));
}

bool Mk_Text_Data(Obj_Factory* factory, bool new_file, std::unique_ptr<Line_List>& project_text,
                  std::unique_ptr<Project_Model>& project_data, Line_List& data_template,
                  const Writer_Sources& sources) {
  if (new_file) {
    project_text.reset();
    project_data.reset();
    project_text = Copy_Of(factory, data_template);
    bool ok = false;
    project_data = MD(factory, *project_text, sources.bases, ok);
    if (!Bind_Project(*project_data)) return false;
    Set_New_Study_Defaults(*project_data, sources.thermo);
  }
  if (!project_text || !project_data) return false;
  Line_List& text = *project_text;
  Project_Model& model = *project_data;

  if (!Stand_Before_Heading(text) || !Stand_Before_Heading(data_template)) return false;
  if (!Write_Keys(data_template, text, model, 0, kSectionOneKeys)) return false;
  if (!Keep_Constraints(data_template, text)) return false;
  if (!Write_Keys(data_template, text, model, kSectionOneKeys, kScrapRateKeys)) return false;
  if (model.Material_Count() > 0 && !Write_Materials(data_template, text, model)) return false;
  if (!Write_Keys(data_template, text, model, kScrapRateKeys, kKeyCount)) return false;

  Delete_Lines(text, text.GetIndex() + 1, text.GetCount());
  text.Last();
  Copy_Lines(data_template, data_template.GetIndex() + 1, data_template.GetCount() - 1, text);
  if (!model.Has_Yields()) Set_Default_Yields(model, sources.thermo);
  Append_Yields(text, model);
  return true;
}

}  // namespace meltora
