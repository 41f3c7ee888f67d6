/*
 * Loads an output template and consumes it from the front while a report is built. Out_Init takes
 * the unit words and category labels from the whole file, then cuts everything before the marker
 * of the wanted report. After that, copying, labelling and skipping each delete the lines they
 * pass, so callers must ask for keys in template order and cannot return to an earlier section.
 * Out_Write ends the run by writing the report and releasing the template.
 */
#include "report/output_template.h"

#include "foundation/open_print.h"
#include "platform/encoding.h"
#include "platform/fatal_file.h"
#include "platform/paths.h"
#include "report/category_labels.h"
#include "text/line_list.h"
#include "text/messages.h"
#include "text/string_edit.h"
#include "text/words.h"

namespace meltora {
namespace {

constexpr int kTagWidth = 5;

// The text of a template line after its tag field.
std::string Text_Of(const std::string& line) {
  return Str_Copy_Sub(line, kTagWidth, static_cast<int>(line.size()));
}

// The value of a value line: its second colon-separated field, trimmed.
std::string Value_Of(const std::string& line) {
  // A further colon ends the value, so a value cannot contain one.
  return Trimmed(Word(line, ":", 2));
}

// The value of the first line holding key; fatal without one.
std::string Key_Value(Line_List& lines, const std::string& key, const std::string& unit,
                      const std::string& message) {
  // A successful Find_Key leaves the found line current, which is where the value is then read.
  if (Find_Key(lines, key, false, false) < 0) Fatal_Error(unit, message);
  return Value_Of(lines.Current_Text());
}

std::string Unit_Key(int i) { return "$_0" + std::to_string(i); }

}  // namespace

// Looks up the same keys as Out_Init but answers with nothing where that one stops with a fatal
// error.
std::optional<std::array<std::string, 3>> Read_Unit_Words(Obj_Factory& factory,
                                                           const std::string& path) {
  bool not_found = true;
  std::unique_ptr<Line_List> lines = Read_Lines(path, 1, 0, not_found, &factory);
  if (not_found) return std::nullopt;
  std::array<std::string, 3> words;
  for (int i = 1; i <= 3; ++i) {
    if (Find_Key(*lines, Unit_Key(i), false, false) < 0) return std::nullopt;
    words[static_cast<std::size_t>(i - 1)] =
        Str_Copy_Sub(Value_Of(lines->Current_Text()), 0, kUnitLabelWidth);
  }
  return words;
}

Output_Template::Output_Template() = default;
// Defined here, where Line_List is complete: the header only declares it, and unique_ptr needs the
// full type to delete it.
Output_Template::~Output_Template() = default;

void Output_Template::Out_Init(Obj_Factory& factory, const std::string& path, bool for_bed,
                               Category_Labels& labels) {
  const Fatal_File reading(path);
  bool not_found = true;
  lines_ = Read_Lines(path, 1, 0, not_found, &factory);
  if (not_found) Fatal_Error(kInitUnit, "Lecture fichier canevas sorties impossible.");
  unit_labels_.SetSize(3, kUnitLabelWidth);
  for (int i = 1; i <= 3; ++i) {
    unit_labels_.Put(i, Key_Value(*lines_, Unit_Key(i), kInitUnit,
                                  "Fichier canevas sorties incomplet. 1."));
  }
  // "$_80" to "$_82" fill the labels 1 to 3.
  for (int i = 0; i <= 2; ++i) {
    labels.Set_Value(i + 1,
                     Key_Value(*lines_, "$_8" + std::to_string(i), std::string(kInitUnit) + " ",
                               "Fichier canevas sorties incomplet. 2."));
  }
  if (Find_Key(*lines_, for_bed ? "$_OUT" : "$_MRG", false, false) < 0) {
    Fatal_Error(kInitUnit, "Fichier canevas sorties incomplet. 3.");
  }
  Take_First(lines_->GetIndex() - 1, nullptr);
}

void Output_Template::Take_First(int n, Line_List* report) {
  // The search that gave n has moved the current line, so deletion must restart from the top.
  lines_->First();
  for (int i = 0; i < n && lines_->GetCount() > 0; ++i) {
    if (report != nullptr) Out_Line(*report, Text_Of(lines_->Current_Text()));
    lines_->DeleteCurrent();
  }
}

void Output_Template::Out_Copy(Line_List& report, std::string_view key) {
  if (!lines_ || lines_->At_Last()) return;
  // A missing key empties the template into the report. For an optional section, call Has_Key
  // first, as Out_Pivot does for "$_76".
  const int n =
      Find_Key(*lines_, key, false, false) >= 0 ? lines_->GetIndex() - 1 : lines_->GetCount();
  Take_First(n, &report);
}

std::string Output_Template::Out_Label(int width, int mode) {
  std::string label;
  if (lines_ && lines_->GetCount() > 0) {
    label = Text_Of(lines_->Current_Text());
    lines_->DeleteCurrent();
  }
  if (width > 0) Pad_Align(label, width, mode);
  return label;
}

void Output_Template::Skip_Line() {
  Out_Label(0, 0);
}

void Output_Template::Skip_Through(std::string_view key) {
  if (!lines_ || Find_Key(*lines_, key, false, false) < 0) return;
  // The full index, without the -1 of Skip_To, so that the key line goes too.
  Take_First(lines_->GetIndex(), nullptr);
}

bool Output_Template::Has_Key(std::string_view key) {
  if (!lines_) return false;
  const bool found = Find_Key(*lines_, key, false, false) >= 0;
  // Back to the first line, because Out_Label reads the current one and a mere question must not
  // move it.
  lines_->First();
  return found;
}

void Output_Template::Skip_To(std::string_view key) {
  if (!lines_ || Find_Key(*lines_, key, false, false) < 0) return;
  Take_First(lines_->GetIndex() - 1, nullptr);
}

void Output_Template::Out_Write(const Line_List& report, const std::string& destination) {
  const bool written = Open_Print(destination, report);
  // Released before the result is tested, so the template is gone after a failed write as well.
  lines_.reset();
  unit_labels_.Reset();
  if (!written) {
    Fatal_Error(kWriteUnit, Ansi("Ecriture des résultats impossible : ") + Path_Text(destination));
  }
}

int Report_Writer::Line_Count() const {
  return lines_.GetCount();
}

void Out_Line(Line_List& report, std::string_view text) {
  // Moves to the end first, so that the line is appended wherever the report was positioned.
  report.Last();
  Add_Line(report, text);
}

}  // namespace meltora
