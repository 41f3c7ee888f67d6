#include "cli/scenario_commands.h"

#include <functional>
#include <iostream>
#include <memory>

#include "cli/text_table.h"
#include "platform/encoding.h"
#include "platform/paths.h"
#include "project/project_model.h"
#include "project/project_reader.h"
#include "shell/main_win.h"
#include "shell/study_runs.h"
#include "shell/study_sweep.h"
#include "text/string_edit.h"

namespace meltora {
namespace {

constexpr int kLabelWidth = 34;
constexpr int kValueWidth = 12;
const char* const kIronElements[] = {"Fe", "C", "Si", "S", "Mn", "Cr", "Cu", "Sn", "P"};

int Fail(const std::string& utf8_text, int status = kExitFailure) {
  std::cerr << "meltora-cli : " << utf8_text << '\n';
  return status;
}

// One line of the comparison: its label and its value in a bed.
struct Compared {
  std::string label;
  int decimals;
  std::function<double(const Bed_Values&)> value;
};

std::vector<Compared> Compared_Lines(const std::vector<Study_Bed>& beds) {
  const Bed_Values* any = nullptr;
  for (const Study_Bed& b : beds) {
    if (b.values && any == nullptr) any = b.values.get();
  }
  const std::string currency = any ? Utf8(any->units[0]) : "EUR";
  const std::string iron = any ? Utf8(any->units[1]) : "tfl";
  const std::string per_iron = " (" + currency + "/" + iron + ")";
  const std::string kg = " (kg/" + iron + ")";
  std::vector<Compared> lines = {
      {"Coût total du lit" + per_iron, 1, [](const Bed_Values& v) { return v.total_cost; }},
      {"Coût des matières" + per_iron, 1, [](const Bed_Values& v) { return v.materials_cost; }},
      {"Coke" + kg, 1, [](const Bed_Values& v) { return v.heat.mass[3]; }},
      {"Vent soufflé" + kg, 1, [](const Bed_Values& v) { return v.blast_mass; }},
      {"Vent soufflé (Nm3/" + iron + ")", 1, [](const Bed_Values& v) { return v.heat.mass[4]; }},
      {"Température du vent (°C)", 1, [](const Bed_Values& v) { return v.blast_temperature; }},
      {"Oxygène pur injecté" + kg, 1, [](const Bed_Values& v) { return v.oxygen; }},
      {"Laitier" + kg, 1, [](const Bed_Values& v) { return v.slag_mass; }},
      {"Indice de basicité", 3, [](const Bed_Values& v) { return v.basicity; }},
  };
  for (const char* e : kIronElements) {
    lines.push_back({std::string("Fonte ") + e + " (%)", 3,
                     [e](const Bed_Values& v) { return v.Iron_Pct(e); }});
  }
  // Every material that some study uses, in the order of their first appearance.
  std::vector<std::string> names;
  for (const Study_Bed& b : beds) {
    if (!b.values) continue;
    for (const Bed_Row& row : b.values->materials) {
      if (!row.used) continue;
      bool known = false;
      for (const std::string& n : names) known = known || Same_Text(n, Trimmed(row.name), true);
      if (!known) names.push_back(Trimmed(row.name));
    }
  }
  for (const std::string& name : names) {
    lines.push_back({Utf8(name) + kg, 1, [name](const Bed_Values& v) {
                       const Bed_Row* row = v.Material(name);
                       return row != nullptr ? row->quantity : 0.0;
                     }});
  }
  return lines;
}

std::vector<int> Widths(std::size_t columns) {
  std::vector<int> widths = {kLabelWidth};
  widths.insert(widths.end(), columns, kValueWidth);
  return widths;
}

std::string Comparison(const std::vector<std::string>& studies,
                       const std::vector<Study_Bed>& beds) {
  const std::vector<Compared> lines = Compared_Lines(beds);
  std::vector<std::string> heads = {"Etude"};
  for (const std::string& s : studies) heads.push_back(Utf8_Cut(Last_Component(s), kValueWidth));

  Text_Table values(Widths(studies.size()));
  values.Row(heads);
  values.Rule();
  for (const Compared& line : lines) {
    std::vector<std::string> cells = {line.label};
    for (const Study_Bed& b : beds) {
      cells.push_back(b.values ? Fixed(line.value(*b.values), line.decimals) : "sans solution");
    }
    values.Row(cells);
  }
  std::string text = values.Text();
  if (beds.size() < 2) return text;

  const Bed_Values* first = beds[0].values.get();
  Text_Table differences(Widths(studies.size() - 1));
  differences.Row({"Ecarts à " + Last_Component(studies[0])});
  std::vector<std::string> others(heads.begin() + 2, heads.end());
  others.insert(others.begin(), "Etude");
  differences.Row(others);
  differences.Rule();
  auto difference_row = [&](const std::string& label, int decimals,
                            const std::function<double(const Bed_Values&)>& value) {
    std::vector<std::string> cells = {label};
    for (std::size_t i = 1; i < beds.size(); ++i) {
      cells.push_back(
          first && beds[i].values ? Signed(value(*beds[i].values) - value(*first), decimals) : "-");
    }
    differences.Row(cells);
  };
  for (const Compared& line : lines) difference_row(line.label, line.decimals, line.value);
  differences.Rule();
  // EUR per tonne × kt per year: thousands of EUR per year, at each study's own production.
  const std::string currency = first ? Utf8(first->units[0]) : "EUR";
  std::vector<std::string> yearly = {"Ecart annuel (k" + currency + "/an)"};
  for (std::size_t i = 1; i < beds.size(); ++i) {
    const Bed_Values* v = beds[i].values.get();
    yearly.push_back(
        first && v ? Signed((v->total_cost - first->total_cost) * v->annual_production, 1) : "-");
  }
  differences.Row(yearly);
  return text + "\n" + differences.Text();
}

// Opens the study and gives a model of its own; null (said) when it cannot be read.
std::unique_ptr<Project_Model> Study_Model(Main_Win& win, const std::string& utf8_path) {
  if (!win.Open_Study(utf8_path)) return nullptr;
  bool ok = false;
  auto model = MD(&win.Factory(), *win.Project_Text(), win.Names_Of_Bases(), ok);
  return ok ? std::move(model) : nullptr;
}

std::string Material_Cells_Head(const std::string& name) {
  return Utf8_Cut(Utf8(Trimmed(name)), kValueWidth);
}

// What changes in the bed between two beds: the materials that enter or leave, and the
// quantities that move.
std::string Change_Text(const Bed_Change& c, const std::string& unit) {
  std::string text =
      "  à " + Fixed(c.at, 3) + " " + unit + " (à " + Fixed(c.tolerance, 3) + " près) :";
  if (!c.before.values || !c.after.values) {
    return text + (c.after.values ? " une solution existe au-delà" : " plus de solution au-delà");
  }
  const auto& a = c.before.values->materials;
  const auto& b = c.after.values->materials;
  for (std::size_t j = 0; j < a.size() && j < b.size(); ++j) {
    if (std::abs(a[j].quantity - b[j].quantity) <= 0.05) continue;
    text += "\n      " + Utf8(Trimmed(a[j].name)) + " " + Fixed(a[j].quantity, 1) + " -> " +
            Fixed(b[j].quantity, 1) + " kg";
    if (a[j].used != b[j].used) text += a[j].used ? " (sort du lit)" : " (entre dans le lit)";
  }
  return text;
}

std::string Sweep_Table(const Sweep_Result& r, const std::string& axis_label,
                        const std::string& unit) {
  // The columns: the costs, then every material used at some point.
  std::vector<std::size_t> used;
  for (const Sweep_Point& p : r.points) {
    if (!p.bed.values) continue;
    const auto& rows = p.bed.values->materials;
    for (std::size_t j = 0; j < rows.size(); ++j) {
      bool known = false;
      for (std::size_t u : used) known = known || u == j;
      if (rows[j].used && !known) used.push_back(j);
    }
  }
  std::sort(used.begin(), used.end());
  const Bed_Values* any = nullptr;
  for (const Sweep_Point& p : r.points) {
    if (p.bed.values && any == nullptr) any = p.bed.values.get();
  }
  std::vector<int> widths = {kValueWidth, kValueWidth, kValueWidth};
  widths.insert(widths.end(), used.size(), kValueWidth);
  Text_Table table(widths);
  std::vector<std::string> head = {axis_label, "Coût total", "Matières"};
  for (std::size_t j : used) head.push_back(Material_Cells_Head(any->materials[j].name));
  table.Row(head);
  std::vector<std::string> units = {unit, "", ""};
  if (any) {
    const std::string per_iron = "(" + Utf8(any->units[0]) + "/" + Utf8(any->units[1]) + ")";
    units = {unit, per_iron, per_iron};
    units.insert(units.end(), used.size(), "(kg/" + Utf8(any->units[1]) + ")");
  }
  table.Row(units);
  table.Rule();
  for (const Sweep_Point& p : r.points) {
    std::vector<std::string> cells = {Fixed(p.value, 3)};
    if (!p.bed.values) {
      cells.push_back("sans solution");
    } else {
      cells.push_back(Fixed(p.bed.values->total_cost, 2));
      cells.push_back(Fixed(p.bed.values->materials_cost, 2));
      for (std::size_t j : used) cells.push_back(Fixed(p.bed.values->materials[j].quantity, 1));
    }
    table.Row(cells);
  }
  std::string text = table.Text() + "\nChangements du lit :\n";
  if (r.changes.empty()) text += "  aucun sur cette plage\n";
  for (const Bed_Change& c : r.changes) text += Change_Text(c, unit) + "\n";
  return text;
}

}  // namespace

bool Parse_Sweep_Range(const std::string& text, Sweep_Range& range) {
  std::vector<double> parts;
  std::size_t from = 0;
  for (int k = 0; k < 3; ++k) {
    const std::size_t colon = k < 2 ? text.find(':', from) : text.size();
    if (colon == std::string::npos) return false;
    std::string part = text.substr(from, colon - from);
    Comma_To_Point(part);
    std::size_t used = 0;
    try {
      parts.push_back(std::stod(part, &used));
    } catch (const std::exception&) {
      return false;
    }
    if (used != part.size()) return false;
    from = colon + 1;
  }
  range = {parts[0], parts[1], parts[2]};
  if (!(range.step > 0.0) || range.to < range.from) return false;
  return (range.to - range.from) / range.step < static_cast<double>(kMaxSweepPoints);
}

int Compare_Studies(Main_Win& win, const Cli_Options& options) {
  std::vector<std::unique_ptr<Project_Model>> models;
  std::vector<Project_Model*> pointers;
  for (const std::string& study : options.arguments) {
    models.push_back(Study_Model(win, study));
    if (!models.back()) return Fail("lecture impossible de " + study);
    pointers.push_back(models.back().get());
  }
  if (!win.Computing_Enabled()) return Fail("les bases ne sont pas chargées : rien n'est calculé");
  Study_Runs runs(win.Factory(), win.Config(), Worker_Count(options.threads, pointers.size()));
  if (!runs.Bases_Ok()) return Fail("les bases ne sont pas chargées : rien n'est calculé");
  const std::vector<Study_Bed> beds = runs.Run(pointers);
  if (!options.quiet) std::cout << Comparison(options.arguments, beds);
  for (std::size_t i = 0; i < beds.size(); ++i) {
    if (!beds[i].values) return Fail(options.arguments[i] + " : pas de solution", kExitNoSolution);
  }
  return kExitOk;
}

int Sweep_Study_Command(Main_Win& win, const Cli_Options& options) {
  Sweep_Range range;
  if (!Parse_Sweep_Range(options.sweep_range, range)) {
    return Fail("plage " + options.sweep_range + " : DE:A:PAS, DE <= A, PAS > 0", kExitUsage);
  }
  Sweep_Kind kind = Sweep_Kind::Price;
  std::string axis = "Prix";
  std::string unit;
  if (options.sweep_kind == "target") {
    const std::string& t = options.sweep_name;
    if (t != "C" && t != "c" && t != "Si" && t != "si" && t != "SI") {
      return Fail("--target prend C ou Si", kExitUsage);
    }
    kind = t == "C" || t == "c" ? Sweep_Kind::Carbon : Sweep_Kind::Silicon;
    axis = kind == Sweep_Kind::Carbon ? "C visé" : "Si visé";
    unit = "%";
  }
  const std::string& study = options.arguments[0];
  if (!win.Open_Study(study)) return kExitFailure;
  if (!win.Computing_Enabled()) return Fail("les bases ne sont pas chargées : rien n'est calculé");
  const std::size_t points = range.Values().size();
  Study_Runs runs(win.Factory(), win.Config(), Worker_Count(options.threads, points));
  if (!runs.Bases_Ok()) return Fail("les bases ne sont pas chargées : rien n'est calculé");
  Sweep_Result result;
  std::string error;
  if (!Sweep_Study(runs, win.Factory(), *win.Project_Text(), win.Names_Of_Bases(), kind,
                   Ansi(options.sweep_name), range, result, error)) {
    return Fail(Utf8(error));
  }
  if (kind == Sweep_Kind::Price) {
    const Bed_Values* any = nullptr;
    for (const Sweep_Point& p : result.points) {
      if (p.bed.values && any == nullptr) any = p.bed.values.get();
    }
    unit = any ? "(" + Utf8(any->units[0]) + "/" + Utf8(any->units[2]) + ")" : "";
  }
  if (!options.quiet) {
    std::cout << (kind == Sweep_Kind::Price ? "Prix de " + options.sweep_name
                                            : std::string("Teneur visée en ") + options.sweep_name)
              << " de " << Fixed(range.from, 3) << " à " << Fixed(range.to, 3) << " par pas de "
              << Fixed(range.step, 3) << " : " << study << "\n\n"
              << Sweep_Table(result, axis, unit);
  }
  return kExitOk;
}

}  // namespace meltora
