/*
 * Turns the lines of a study text into a bound project model. The helpers share one working copy
 * of the text and its current line, and some delete what they have read, so the order of calls in
 * MD matters: keys and constraint lines above the materials come first, because collecting the
 * material lines erases everything above them. Table-driven rules scale the key values into
 * vectors, which MD hands to the model's data list before binding it. Bounds, gas costs and the
 * optional yields follow only when binding succeeds.
 */
#include "project/project_reader.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <unordered_set>
#include <vector>

#include "foundation/matrices.h"
#include "foundation/values.h"
#include "foundation/vectors.h"
#include "platform/encoding.h"
#include "project/constraint_lines.h"
#include "project/project_model.h"
#include "text/line_list.h"
#include "text/messages.h"
#include "text/name_list.h"
#include "text/numbers.h"
#include "text/string_edit.h"
#include "text/words.h"

namespace meltora {
namespace {

// How one key line reads: model value = file value × multiplier / divisor.
struct Key_Rule {
  const char* key;
  double multiplier;
  double divisor;
  bool positive_only;  // a value <= 0 reads as -1
  double if_missing;   // used only where a missing key is not fatal
  // Used when the key line exists but its last word is not a number, as when the writer leaves the
  // value blank.
  double if_not_number;
};

// MD reads these without a fatal message, so a missing key gives -1. For $_FerQ, 85 reads as 0.85,
// while 0 or a blank value reads as -1.
constexpr Key_Rule kGenRules[] = {
    {"$_FQ", 1, 1, false, -1, 0},     {"$_FerQ", 1, 100, true, -1, -1},
    {"$_Ferm", 1, 100, false, -1, 0}, {"$_ZCr", 1, 100, false, -1, -1},
    {"$_ZSn", 1, 100, false, -1, -1}, {"$_ZI", 1, 100, false, -1, -1},
    {"$_H", 1, 1, false, -1, 0},      {"$_Db", 1, 1, false, -1, 0},
};
constexpr Key_Rule kReturnRules[] = {
    {"$_RT", 1, 100, false, 0, 0},
    {"$_RC", 1, 100, false, 0, 0},
    {"$_RSi", 1, 100, false, 0, 0},
    {"$_RG", 1, 1, false, 0, 0},
};
constexpr Key_Rule kCarbonSiliconRules[] = {
    {"$_XCt", 1, 100, false, 0, 0},
    {"$_XSi", 1, 100, false, 0, 0},
};
constexpr Key_Rule kTempRules[] = {
    {"$_Tv", 1, 1, false, 0, 0}, {"$_Ts", 1, 1, false, 0, 0},  {"$_Tf", 1, 1, false, 0, 0},
    {"$_Tl", 1, 1, false, 0, 0}, {"$_Tgg", 1, 1, false, 0, 0},
};
// An oxygen value of 300 reads as 300 × 1.4267 / 1000 = 0.42801; the writer applies the inverse
// factor.
constexpr Key_Rule kCombRules[] = {
    {"$_Ci", 1, 100, false, 0, 0},
    {"$_Co", 1.4267, 1000, false, 0, 0},  // Nm³ of oxygen to tonnes
    {"$_P", 1, 1000, false, 0, 0},
};
constexpr Key_Rule kSlagRules[] = {
    {"$_Li", 1, 1, false, 0, 0},
    {"$_Lq", 1, 1000, true, 0, -1},
};
constexpr Key_Rule kValorRules[] = {
    {"$_Vv", 1, 1, false, 0, 0},
    {"$_Vg", 1, 1, false, 0, 0},
    {"$_Vco", 1, 1, false, 0, 0},
};

constexpr std::string_view kMaterialKey = "$_M";
// This key begins with kMaterialKey, so a reference line also passes the test for a material line.
constexpr std::string_view kReferenceKey = "$_Mr";
constexpr std::string_view kYieldKey = "$_Nf";
// Lines after the materials heading that are this short are family titles and blank lines.
constexpr std::size_t kTitleLength = 20;

[[noreturn]] void Fail(const char* utf8_message) {
  Fatal_Error(kReaderUnit, Ansi(utf8_message));
}

// The values of the keys, in order; a missing key ends the program with `fatal` when given.
std::vector<double> Read_Keys(Line_List& text, std::span<const Key_Rule> rules, const char* fatal) {
  std::vector<double> values;
  for (const Key_Rule& rule : rules) {
    if (Find_Key(text, rule.key, false, false) < 0) {
      if (fatal != nullptr) Fail(fatal);
      values.push_back(rule.if_missing);
      continue;
    }
    bool ok = false;
    // The number is the last word of the line, so the label in front of it may hold several words.
    const double v = Line_Number(" ", text.Current_Text(), -1, ok);
    if (!ok) {
      values.push_back(rule.if_not_number);
    } else if (rule.positive_only && v <= 0.0) {
      // The marker is stored unscaled; multiplying and dividing it would turn -1 into another
      // value, such as -0.01 for $_FerQ.
      values.push_back(-1.0);
    } else {
      values.push_back(v * rule.multiplier / rule.divisor);
    }
  }
  return values;
}

// Vect_Reel counts from 1 and std::vector from 0, hence the shift by one.
std::unique_ptr<Vect_Reel> Vector_Of(const std::vector<double>& values) {
  auto v = std::make_unique<Vect_Reel>();
  v->SetCount(static_cast<int>(values.size()));
  for (int i = 1; i <= v->GetCount(); ++i) v->Put(i, values[static_cast<std::size_t>(i - 1)]);
  return v;
}

// The name held by a line after `skip` characters.
std::string Name_After(std::string_view line, std::size_t skip) {
  // substr throws when it starts past the end, so the skip is capped and a line that is too short
  // gives an empty name.
  return Study_Name(line.substr(std::min(skip, line.size())));
}

double Word_From_End(std::string_view line, int k, double fallback) {
  bool ok = false;
  const double v = Line_Number(" ", line, -k, ok);
  return ok ? v : fallback;
}

// Every constraint line becomes its pairs and leaves the text; the text then stands at the
// line that followed the last one (at its first line when there was none).
void Read_Constraints(Line_List& text, Obj_List& data) {
  bool any = false;
  while (Find_Key(text, kConstraintKey, false, false) >= 0) {
    const std::string line = text.Current_Text();
    // Deleting the line is what ends the loop, since the search would otherwise find it again. The
    // text was copied first because it is still needed below.
    text.DeleteCurrent();
    for (Constraint_Pair& pair : Read_Constraint(line)) {
      // release() gives up ownership to the list. The names go in before their coefficients, pair
      // by pair.
      data.InsertAfter(pair.names.release(), false);
      data.InsertAfter(pair.coefs.release(), false);
    }
    any = true;
  }
  if (!any) text.First();
}

bool Is_Title_Line(const std::string& line) {
  // A short material line, or a short heading of the next section, is not skipped.
  return line.size() <= kTitleLength && !line.starts_with(kMaterialKey) &&
         Str_Pos(line, "3 -", false) < 0;
}

// Leaves the text with the material lines first; returns them.
std::vector<std::string> Take_Material_Lines(Line_List& text) {
  if (Find_Key(text, "(* :", false, true) < 0) {
    Fail("Repère \"(*\" introuvable.");
  }
  for (std::int32_t before = text.GetIndex() - 1; before > 0; --before) {
    text.First();
    text.DeleteCurrent();
  }
  text.First();
  text.DeleteCurrent();
  while (text.GetCount() > 0 && Is_Title_Line(text.Current_Text())) text.DeleteCurrent();
  if (Find_Key(text, "3 -", false, true) < 0) {
    Fail("Repère \"3 -\" introuvable.");
  }
  const std::int32_t heading = text.GetIndex();
  std::vector<std::string> lines;
  text.First();
  // Runs once for each line up to and including the heading. A kept line needs Advance, whereas a
  // deletion already brings up the next line. The heading is deleted too, and so are material
  // lines beyond kMaxNameCount.
  for (std::int32_t n = 1; n <= heading; ++n) {
    if (text.Current_Text().starts_with(kMaterialKey) &&
        lines.size() < static_cast<std::size_t>(kMaxNameCount)) {
      lines.push_back(text.Current_Text());
      text.Advance();
    } else {
      text.DeleteCurrent();
    }
  }
  return lines;
}

void Read_Materials(const std::vector<std::string>& lines, Project_Model& model, Name_List& names,
                    Vect_Reel& prices) {
  const int h = static_cast<int>(lines.size());
  names.SetSize(h, kSelNamesWidth);
  prices.SetCount(h);
  for (Vect_Reel* v :
       {&model.Min_Ratio(), &model.Max_Ratio(), &model.Min_Mass(), &model.Max_Mass()}) {
    v->SetCount(h);
  }
  // Without a $_Mr line the first material is the reference; with several, the last one wins.
  model.Set_Ref_Index(1);
  for (int i = 1; i <= h; ++i) {
    const std::string& line = lines[static_cast<std::size_t>(i - 1)];
    if (Str_Pos(line, kReferenceKey, false) >= 0) model.Set_Ref_Index(i);
    // Skips "$_M" and the "r" or blank after it. The writer starts the price at column 34, past
    // the 29 characters that Study_Name keeps, so no figure gets into the name.
    names.Put(i, Name_After(line, 4));
    // Figures are counted from the end because a name may contain spaces: the last five words are
    // price, minimum and maximum ratio, minimum and maximum mass. A "*" is no number, so that
    // limit becomes -1, meaning unset.
    prices.Put(i, Word_From_End(line, 5, 0.0));
    model.Min_Ratio().Put(i, Word_From_End(line, 4, -1.0));
    model.Max_Ratio().Put(i, Word_From_End(line, 3, -1.0));
    model.Min_Mass().Put(i, Word_From_End(line, 2, -1.0));
    model.Max_Mass().Put(i, Word_From_End(line, 1, -1.0));
  }
}

// Section 5: the header line of column names above the first yield line, then one matrix column
// per yield line.
void Read_Yields(Line_List& text, Project_Model& model) {
  // Yields are optional: each early return leaves the model without them, and the writer then
  // supplies defaults.
  if (Find_Key(text, "5 -", false, false) < 0) return;
  int key_pos = Find_Key(text, kYieldKey, false, true);
  if (key_pos < 0) return;
  // Climbs from the first yield line over lines of at most 5 characters, such as the empty line
  // the writer puts under the header.
  std::int32_t header = text.GetIndex() - 1;
  while (header >= 1 && text.Line_Text(header).size() <= 5) --header;
  if (header < 1) return;
  auto columns = Split_Words(" ", text.Line_Text(header));
  const int c = columns->GetCount();
  if (c < 1 || c > kMaxMatrixDimension) return;
  std::vector<std::string> names;
  std::vector<std::unique_ptr<Vect_Reel>> values;
  do {
    const std::string& line = text.Current_Text();
    // key_pos is where the key stands in this line, so the name is found even if the line is
    // indented.
    names.push_back(Name_After(line, static_cast<std::size_t>(key_pos) + kYieldKey.size()));
    bool ok = false;
    values.push_back(Line_Vector(" ", line, -c, ok));
  } while (names.size() < static_cast<std::size_t>(kMaxMatrixDimension) && text.Advance() &&
           (key_pos = Find_Key(text, kYieldKey, false, true)) >= 0);
  const int n = static_cast<int>(names.size());
  auto yield_names = std::make_unique<Name_List>();
  yield_names->SetSize(n, kSelNamesWidth);
  auto matrix = std::make_unique<Mat_Reel>(c, n);
  for (int j = 1; j <= n; ++j) {
    yield_names->Put(j, names[static_cast<std::size_t>(j - 1)]);
    const Vect_Reel& column = *values[static_cast<std::size_t>(j - 1)];
    // Rows are column names and columns are yield lines. The second bound covers a line that gave
    // fewer figures than the header has names.
    for (int r = 1; r <= c && r <= column.GetCount(); ++r) matrix->Put(r, j, column.Get(r));
  }
  model.Set_Yields(std::move(yield_names), std::move(columns), std::move(matrix));
}

}  // namespace

std::string Study_Name(std::string_view name) {
  std::string kept(name);
  Trim(kept);
  if (kept.size() > kStudyNameChars) kept.resize(kStudyNameChars);
  // The cut can fall just after a space inside the name; trimming again makes Study_Name of its
  // own result return the same name.
  Trim(kept);
  return kept;
}

void Count_Categories(const Name_List& names, const Base_Names& bases, Vect_Ent& counts) {
  counts.SetCount(3);
  // Each base's names as a study reads them back.
  std::array<std::unordered_set<std::string>, 3> held;
  const Name_List* lists[] = {bases.scrap, bases.pig_iron, bases.additions};
  for (std::size_t k = 0; k < held.size(); ++k) {
    if (lists[k] == nullptr) continue;
    for (int j = 1; j <= lists[k]->GetCount(); ++j) held[k].insert(Study_Name(lists[k]->Get(j)));
  }
  for (int i = 1; i <= names.GetCount(); ++i) {
    for (std::size_t k = 0; k < held.size(); ++k) {
      // names is compared as it stands, so it must already hold Study_Name results, as
      // Read_Materials stores them.
      if (held[k].contains(names.Get(i))) {
        counts.Add(static_cast<int>(k) + 1, 1);
        // Stops at the first base, so a name in both scrap and pig iron counts as scrap. A name in
        // no base is not counted, and the sum may fall below the number of names.
        break;
      }
    }
  }
}

std::unique_ptr<Project_Model> MD(Obj_Factory* factory, const Line_List& text,
                                  const Base_Names& bases, bool& ok) {
  ok = false;
  Line_List copy(factory);
  for (std::int32_t n = 1; n <= text.GetCount(); ++n) Add_Line(copy, text.Line_Text(n));
  copy.First();
  if (copy.GetCount() < 5) Fail("Fichier de données cubilot incomplet.");

  auto model = std::make_unique<Project_Model>(factory);
  Obj_List& data = model->Project_Data();
  auto gen = Vector_Of(Read_Keys(copy, kGenRules, nullptr));
  auto returns = Vector_Of(Read_Keys(copy, kReturnRules, "Lecture données retours impossible."));
  // Read now because these lines stand above the materials and are about to be deleted, although
  // the values are stored only with the slag data.
  const std::vector<double> carbon_silicon =
      Read_Keys(copy, kCarbonSiliconRules, "Lecture données carbone et silicium impossible.");
  data.InsertAfter(gen.release(), false);
  data.InsertAfter(returns.release(), false);
  Read_Constraints(copy, data);

  auto names = std::make_unique<Name_List>();
  auto prices = std::make_unique<Vect_Reel>();
  Read_Materials(Take_Material_Lines(copy), *model, *names, *prices);
  const int h = names->GetCount();
  model->Valor_Data().Assign(*Vector_Of(Read_Keys(copy, kValorRules, nullptr)));

  data.InsertAfter(new Val_Chaine(kThermoMarker), false);
  std::vector<double> temperatures =
      Read_Keys(copy, kTempRules, "Lecture températures impossible.");
  temperatures.push_back(0.0);
  data.InsertAfter(Vector_Of(temperatures).release(), false);
  data.InsertAfter(
      Vector_Of(Read_Keys(copy, kCombRules, "Lecture données combustion impossible.")).release(),
      false);
  const std::vector<double> slag =
      Read_Keys(copy, kSlagRules, "Lecture données \"divers\" impossible.");
  // Five items: $_Li, $_Lq, carbon twice, then silicon. The writer takes $_XCt from item 4 and
  // $_XSi from item 5, so the order must hold.
  data.InsertAfter(
      Vector_Of({slag[0], slag[1], carbon_silicon[0], carbon_silicon[0], carbon_silicon[1]})
          .release(),
      false);
  // Leaves h + 3 prices for h materials: the last three are zeros with no name.
  for (int g = 0; g < 3; ++g) prices->Insert(h + 1, 0.0);
  data.InsertAfter(prices.release(), false);
  data.InsertAfter(Vector_Of(std::vector<double>(static_cast<std::size_t>(h))).release(), false);
  data.InsertAfter(Vector_Of(std::vector<double>(static_cast<std::size_t>(h))).release(), false);
  // Must come before names is released on the next step, which leaves the pointer null.
  Count_Categories(*names, bases, model->Cat_Counts());
  data.SetAttached(names.release());

  // On failure the caller still gets the model, but ok stays false and bounds, gas costs and
  // yields are not filled in.
  if (!Bind_Project(*model)) return model;
  model->Compute_Bounds();
  model->Compute_Gas_Costs();
  Read_Yields(copy, *model);
  data.First();
  ok = true;
  return model;
}

}  // namespace meltora
