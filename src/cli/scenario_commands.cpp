/*
 * Computes several beds in one run and prints them as tables, either one bed per study or one
 * study over a range of values. Both commands open studies through the main window, check that the
 * bases are loaded, then give the work to a Study_Runs whose worker count depends on the number of
 * beds. The comparison is built from a list of labelled functions, each applied to every solved
 * bed, so the value table and the difference table share the same lines.
 */
#include "cli/scenario_commands.h"

#include <array>
#include <functional>
#include <iostream>
#include <memory>

#include "platform/encoding.h"
#include "platform/paths.h"
#include "project/project_model.h"
#include "project/project_reader.h"
#include "shell/main_win.h"
#include "shell/study_runs.h"
#include "shell/study_sweep.h"
#include "shell/sweep_report.h"
#include "shell/sweep_request.h"
#include "text/string_edit.h"
#include "text/text_table.h"

namespace meltora {
namespace {

constexpr int kLabelWidth = 34;
constexpr int kValueWidth = 13;  // "sans solution" whole
const char* const kIronElements[] = {"Fe", "C", "Si", "S", "Mn", "Cr", "Cu", "Sn", "P"};

// Returns the status it is given, so that a caller can report and leave in one statement. The text
// must be UTF-8 already.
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

// Builds the fixed lines first, then one per iron element, then one per material used. The unit
// labels come from the first solved bed, and the defaults serve when no study has a solution.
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
    // The lambda copies the pointer e, which stays valid after the loop because it points to a
    // string literal.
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
      // Names are compared trimmed, so a material that several studies use gets a single line.
      for (const std::string& n : names) known = known || Same_Text(n, Trimmed(row.name), true);
      if (!known) names.push_back(Trimmed(row.name));
    }
  }
  for (const std::string& name : names) {
    // The name is captured by value because names ends with this function. A bed without the
    // material counts as 0, so 12.0 in the first study and none in the second gives a difference
    // of -12.0.
    lines.push_back({Utf8(name) + kg, 1, [name](const Bed_Values& v) {
                       const Bed_Row* row = v.Material(name);
                       return row != nullptr ? row->quantity : 0.0;
                     }});
  }
  return lines;
}

// One label column and then the value columns: Widths(2) gives 34, 13, 13.
std::vector<int> Widths(std::size_t columns) {
  std::vector<int> widths = {kLabelWidth};
  widths.insert(widths.end(), columns, kValueWidth);
  return widths;
}

// studies and beds go together by index. A study without a solution keeps its column, so the
// columns still line up with the headings.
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
  // A single study has nothing to be compared with, and the code below relies on a first bed and a
  // second one.
  if (beds.size() < 2) return text;

  // Null when the first study has no solution; every difference is then shown as "-".
  const Bed_Values* first = beds[0].values.get();
  Text_Table differences(Widths(studies.size() - 1));
  differences.Row({"Ecarts à " + Last_Component(studies[0])});
  // Skips "Etude" and the first study: the heads Etude, A, B, C leave B, C, and "Etude" is then
  // put back in front.
  std::vector<std::string> others(heads.begin() + 2, heads.end());
  others.insert(others.begin(), "Etude");
  differences.Row(others);
  differences.Rule();
  auto difference_row = [&](const std::string& label, int decimals,
                            const std::function<double(const Bed_Values&)>& value) {
    std::vector<std::string> cells = {label};
    for (std::size_t i = 1; i < beds.size(); ++i) {
      // The sign is that of the other study minus the first: a cost of 243.5 against 250.0 gives
      // -6.5.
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
    // With total costs of 243.5 and 250.0 and an annual production of 100 in the other study, this
    // gives -6.5 × 100 = -650.0.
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
  // A model that MD returns without setting ok is dropped here, so callers need only test for
  // null.
  return ok ? std::move(model) : nullptr;
}

}  // namespace

// Cuts the text at its first two colons and leaves the reading of the numbers to Read_Sweep_Range.
// "3,2:3,6:0,1" gives the bounds "3,2", "3,6" and "0,1"; a further colon stays in the third one.
bool Parse_Sweep_Range(const std::string& text, Sweep_Range& range, std::string& reason) {
  std::array<std::string, 3> bounds;
  std::size_t from = 0;
  for (std::size_t k = 0; k < bounds.size(); ++k) {
    // The third bound runs to the end of the text. For "1:2:" from is then 4, the text's size,
    // which substr accepts and answers with an empty string.
    const std::size_t colon = k < 2 ? text.find(':', from) : text.size();
    if (colon == std::string::npos) {
      reason = "DE:A:PAS attendu";
      return false;
    }
    bounds[k] = text.substr(from, colon - from);
    from = colon + 1;
  }
  int field = 0;
  const Range_Fault fault = Read_Sweep_Range(bounds, range, field);
  // reason is assigned even when there is no fault, so a caller must go by the return value.
  reason = Utf8(Range_Fault_Text(fault, field, bounds, range));
  return fault == Range_Fault::None;
}

// Reads all the studies before computing any bed, so one unreadable study ends the command without
// a table.
int Compare_Studies(Main_Win& win, const Cli_Options& options) {
  std::vector<std::unique_ptr<Project_Model>> models;
  // Plain views of the models, which stay owned by models. They remain valid when that vector
  // grows, since only the unique_ptrs move, and models must live until Run returns.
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
    // Comes after the table, so the solved studies are still printed. Only the first study without
    // a solution is named.
    if (!beds[i].values) return Fail(options.arguments[i] + " : pas de solution", kExitNoSolution);
  }
  return kExitOk;
}

// The range and the target are checked before the study is opened, so a usage error is reported
// without loading anything.
int Sweep_Study_Command(Main_Win& win, const Cli_Options& options) {
  Sweep_Request request;
  std::string reason;
  if (!Parse_Sweep_Range(options.sweep_range, request.range, reason)) {
    return Fail("plage " + options.sweep_range + " : " + reason, kExitUsage);
  }
  if (options.sweep_kind == "target") {
    const std::string& t = options.sweep_name;
    if (t != "C" && t != "c" && t != "Si" && t != "si" && t != "SI") {
      return Fail("--target prend C ou Si", kExitUsage);
    }
    // The test above lets only the spellings of C and Si through, so whatever is not C here is Si.
    request.kind = t == "C" || t == "c" ? Sweep_Kind::Carbon : Sweep_Kind::Silicon;
  } else {
    // The request takes the name in ANSI, unlike the command line's UTF-8, and kind keeps the
    // default of Sweep_Request.
    request.material = Ansi(options.sweep_name);
  }
  const std::string& study = options.arguments[0];
  if (!win.Open_Study(study)) return kExitFailure;
  if (!win.Computing_Enabled()) return Fail("les bases ne sont pas chargées : rien n'est calculé");
  const std::size_t points = request.range.Values().size();
  Study_Runs runs(win.Factory(), win.Config(), Worker_Count(options.threads, points));
  if (!runs.Bases_Ok()) return Fail("les bases ne sont pas chargées : rien n'est calculé");
  Sweep_Result result;
  std::string error;
  if (!Sweep_Study(runs, win.Factory(), *win.Project_Text(), win.Names_Of_Bases(), request.kind,
                   request.material, request.range, result, error)) {
    return Fail(Utf8(error));
  }
  if (!options.quiet) std::cout << Sweep_Report(request, result, study);
  return kExitOk;
}

}  // namespace meltora
