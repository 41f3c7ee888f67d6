/*
 * Builds studies of a chosen size by rewriting text files, then turns a study into dense linear
 * programmes. The order is fixed: variant rows go into the two exported base files, a refresh
 * compiles them, and then studies are written that name those variants. Opened_Runtime adds the
 * configuration and the opened bases, which supply the material names for reading a study.
 * Pivot_Series solves its first two programmes itself, because each bed found sets the quantities
 * for what follows.
 */
#include "support/generated_studies.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/simplexe.h"
#include "platform/paths.h"
#include "project/project_model.h"
#include "project/project_reader.h"
#include "shell/main_win.h"
#include "shell/standard_factory.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"
#include "text/line_list.h"

namespace meltora::testing {
namespace {

constexpr int kVariants = 75;  // per metallic base: enough for 150 materials
constexpr const char* kAdditions[] = {"Coke de fonderie", "Ferro-silicium 75", "Calcaire"};
// Width of the name column at the start of a row in the exported files; the values are read from
// this offset on.
constexpr int kNameField = 22;

std::vector<std::string> Lines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    std::string line = bytes.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& line : lines) out += line + "\r\n";
  return out;
}

std::string Trimmed(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

std::string Padded(std::string s, std::size_t width) {
  if (s.size() < width) s.append(width - s.size(), ' ');
  return s;
}

// The name is cut to 18 characters so that the 4 of the suffix still fit the field. The suffix
// keeps apart variants made from the same row: k = 7 gives " #07".
std::string Variant_Name(const std::string& row, int k) {
  char suffix[8];
  std::snprintf(suffix, sizeof suffix, " #%02d", k);
  return Trimmed(row.substr(0, kNameField)).substr(0, kNameField - 4) + suffix;
}

// Replaces the number token at [begin, end) of row by value with 3 decimals, right-aligned in
// the same columns.
void Put_Number(std::string& row, std::size_t begin, std::size_t end, double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", value);
  std::string field = text;
  const std::size_t width = end - begin;
  if (field.size() < width) field.insert(0, width - field.size(), ' ');
  // Counts back from the token's end, so a longer number grows to the left: "9.990" replaced by
  // 10.03 becomes "10.030" and takes one column before begin. The row keeps its length, and the
  // offsets of the other tokens stay valid.
  row.replace(end - std::min(field.size(), end), field.size(), field);
}

// A variant of a material row: its manganese raised by 0.4 % per step k, its iron (the
// balance, first value) lowered as much, so that no two variants are the same material.
std::string Variant_Values(std::string row, int k) {
  std::vector<std::pair<std::size_t, std::size_t>> tokens;
  for (std::size_t i = kNameField; i < row.size();) {
    if (row[i] == ' ') {
      ++i;
      continue;
    }
    const std::size_t start = i;
    while (i < row.size() && row[i] != ' ') ++i;
    tokens.emplace_back(start, i);
  }
  if (tokens.size() < 4) return row;
  const auto value = [&row](std::pair<std::size_t, std::size_t> t) {
    return std::stod(row.substr(t.first, t.second - t.first));
  };
  const double fe = value(tokens[0]);
  const double mn = value(tokens[3]);
  // With manganese 0.500 and iron 97.588, k = 50 gives 0.600 and 97.488, so their sum is kept; k =
  // 0 changes neither.
  const double raised = mn * (1.0 + 0.004 * k);
  Put_Number(row, tokens[3].first, tokens[3].second, raised);
  Put_Number(row, tokens[0].first, tokens[0].second, fe - (raised - mn));
  return row;
}

// Writes to target the exported base source with kVariants more rows: variants of its
// material rows under new names. Returns the variants' names.
std::vector<std::string> Add_Variants(const std::string& source, const std::string& target) {
  std::vector<std::string> lines = Lines(Read_Bytes(source));
  std::size_t first = 0;
  // The header names Fe, C and Si (a note line may name Fe alone).
  const auto is_header = [](const std::string& line) {
    return line.find(" Fe ") != std::string::npos && line.find(" C ") != std::string::npos &&
           line.find(" Si ") != std::string::npos;
  };
  while (first < lines.size() && !is_header(lines[first])) ++first;
  ++first;
  std::size_t end = first;
  while (end < lines.size() && !Trimmed(lines[end]).empty()) ++end;
  const std::vector<std::string> rows(lines.begin() + static_cast<long>(first),
                                      lines.begin() + static_cast<long>(end));
  std::vector<std::string> names;
  std::vector<std::string> added;
  for (int k = 0; k < kVariants; ++k) {
    // Starts over when there are fewer rows than variants: with 30 rows, k = 31 takes row 1 again,
    // under another suffix and with another manganese factor.
    const std::string& row = rows[static_cast<std::size_t>(k) % rows.size()];
    names.push_back(Variant_Name(row, k));
    added.push_back(Padded(names.back(), kNameField) + Variant_Values(row, k).substr(kNameField));
  }
  // Inserted right before the blank line that ends the table, so the variants stand in the same
  // table as their source rows.
  lines.insert(lines.begin() + static_cast<long>(end), added.begin(), added.end());
  Write_Bytes(target, Joined(lines));
  return names;
}

std::string Material_Line(const std::string& name, double price) {
  char number[16];
  std::snprintf(number, sizeof number, "%10.1f", price);
  return "$_M " + Padded(name, 34) + number + "           *           *           *           *";
}

// The cold-blast example with its preselection replaced by n materials.
std::string Generated_Study(const std::string& example, int n,
                            const std::vector<std::string>& scraps,
                            const std::vector<std::string>& pigs) {
  // Three places go to the additions, and an odd metallic one goes to scrap: n = 150 leaves 147,
  // that is 74 scraps and 73 pig irons, within the kVariants names of each base.
  const int metallic = n - 3;
  const int n_scrap = (metallic + 1) / 2;
  const int n_pig = metallic / 2;
  std::vector<std::string> block = {"FERRAILLES", ""};
  for (int k = 0; k < n_scrap; ++k) block.push_back(Material_Line(scraps[k], 380.0 + k));
  block.insert(block.end(), {"", "FONTES", ""});
  for (int k = 0; k < n_pig; ++k) block.push_back(Material_Line(pigs[k], 450.0 + k));
  block.insert(block.end(), {"", "AUTRES MATIERES", ""});
  const double prices[] = {650.0, 1800.0, 35.0};
  for (int k = 0; k < 3; ++k) block.push_back(Material_Line(kAdditions[k], prices[k]));
  block.push_back("");

  std::vector<std::string> out;
  bool skipping = false;
  for (const std::string& line : Lines(example)) {
    if (!skipping && line == "FERRAILLES") {
      out.insert(out.end(), block.begin(), block.end());
      skipping = true;
      continue;
    }
    // Tested before the skip below, so the "3 -" line that ends the old preselection is itself
    // kept.
    if (skipping && line.rfind("3 -", 0) == 0) skipping = false;
    if (skipping || line.find("fractaire us") != std::string::npos) continue;
    out.push_back(line);
  }
  return Joined(out);
}

}  // namespace

Generated_Runtime::Generated_Runtime() {
  // The runtime's bases are compiled; the exported files with the variants replace two.
  const std::vector<std::string> scraps =
      Add_Variants(Source_File("data/FERRAILLES.TXT"), dir.Base("FERRAILLES.TXT"));
  const std::vector<std::string> pigs =
      Add_Variants(Source_File("data/FONTES.TXT"), dir.Base("FONTES.TXT"));
  {
    // The window is declared last and so destroyed first, while the scripted UI still exists. The
    // block ends all three before the files are checked.
    Scripted_UI ui(false);
    Scoped_UI scoped(ui);
    Main_Win win(Standard_Factory(), dir.Absolute_Config());
    win.Cmd_Refresh();
  }
  // The refresh deletes each exported file that it took in.
  ok = !std::filesystem::exists(Native_Path(dir.Base("FERRAILLES.TXT"))) &&
       !std::filesystem::exists(Native_Path(dir.Base("FONTES.TXT")));
  const std::string example = Read_Bytes(dir.Study("GRISE_VF.D"));
  for (int n : Generated_Sizes()) {
    Write_Bytes(Study_Path(n), Generated_Study(example, n, scraps, pigs));
  }
}

// runtime is the first member, so the variants are compiled before this body runs. The
// configuration is read first because Ouvre_Bases takes it.
Opened_Runtime::Opened_Runtime() : bases(Standard_Factory()) {
  Rd_Config(runtime.dir.Absolute_Config(), config);
  Scripted_UI ui(false);
  Scoped_UI scoped(ui);
  bases.Ouvre_Bases(config, true);
}

std::unique_ptr<Project_Model> Opened_Runtime::Study(const std::string& path) {
  bool not_found = true;
  const auto lines = Read_Lines(path, 1, 0, not_found, &Standard_Factory());
  if (not_found || lines == nullptr) return nullptr;
  bool ok = false;
  auto model = MD(&Standard_Factory(), *lines,
                  {bases.Names(Base_Kind::Scrap), bases.Names(Base_Kind::Pig),
                   bases.Names(Base_Kind::Addition)},
                  ok);
  return ok ? std::move(model) : nullptr;
}

Run_Sources Opened_Runtime::Sources() {
  return Sources_Of(bases, Standard_Factory());
}

// The engine's matrix and vectors count from 1, Dense_Lp from 0. The row order is kept, so n_eq
// carries over unchanged.
Dense_Lp Dense(const Charge_Programme& p) {
  Dense_Lp lp(p.A.GetRows(), p.A.GetCols(), p.n_eq);
  for (int i = 0; i < lp.rows; ++i) {
    for (int j = 0; j < lp.cols; ++j) lp.At(i, j) = p.A.Get(i + 1, j + 1);
    lp.b[static_cast<std::size_t>(i)] = p.b.Get(i + 1);
  }
  for (int j = 0; j < lp.cols; ++j) lp.c[static_cast<std::size_t>(j)] = p.c.Get(j + 1);
  return lp;
}

namespace {

// The solution of lp by Simplexe; empty when it finds none.
std::vector<double> Solved(const Dense_Lp& lp) {
  Mat_Reel A;
  Vect_Reel c, b;
  Load_Programme(lp, A, c, b);
  std::int16_t code = 0;
  const auto x = Simplexe(A, c, b, static_cast<std::int16_t>(lp.equalities), code, true);
  return x->Elements();
}

}  // namespace

std::vector<Dense_Lp> Pivot_Series(Opened_Runtime& runtime, const std::string& study_path) {
  std::vector<Dense_Lp> series;
  auto model = runtime.Study(study_path);
  if (model == nullptr) return series;
  Charge_Run run(runtime.Sources(), *model);
  // Declared after run, so its destructor runs before run's, on the early returns too.
  const Restore_On_Exit restore(run);
  run.Prepare();
  const int M = run.Metallic_Count();
  // q is taken by reference: each call uses the values it holds at that moment, so q must be
  // filled before the call.
  const auto pivot_programme = [&run](int free, const Vect_Reel& q) {
    return Dense(*run.Build(
        [free, &q](const Programme_Inputs& in) { return BuildPivotProgramme(in, free, q); }));
  };
  series.push_back(Dense(*run.Build(BuildProgramme)));
  const std::vector<double> bed = Solved(series.back());
  if (bed.empty()) return series;
  Vect_Reel q;
  q.SetCount(static_cast<int>(bed.size()));
  int first = 0;
  for (int i = 1; i <= q.GetCount(); ++i) {
    const double v = bed[static_cast<std::size_t>(i - 1)];
    // first is the first index above 1e-5, and metallic quantities are raised to at least that
    // much. A bed of 0, 0.3 and 0.7 with M = 3 gives first = 2 and q = 0.00001, 0.3, 0.7.
    if (first == 0 && v > 1e-5) first = i;
    q.Put(i, i <= M ? std::max(v, 1e-5) : v);
  }
  series.push_back(pivot_programme(first, q));
  const std::vector<double> practical = Solved(series.back());
  if (practical.empty()) return series;
  // Only the M metallic entries are overwritten; those past M keep the values of the reference
  // bed.
  for (int i = 1; i <= M; ++i) q.Put(i, practical[static_cast<std::size_t>(i - 1)] / (1.0 - 1e-6));
  // One programme per metallic material, so a full series has 2 + M entries.
  for (int free = 1; free <= M; ++free) series.push_back(pivot_programme(free, q));
  return series;
}

}  // namespace meltora::testing
