#pragma once
// The output template of one results run: its lines not yet consumed and its three unit
// words, from loading to the writing of the finished report.
//
// Every template line is a five-character tag field (a key or blanks) followed by its text;
// the tag is dropped whenever a line goes into the report or serves as a label. Keys are found
// as exact substrings anywhere in a line.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "text/name_list.h"

namespace meltora {

class Category_Labels;
class Line_List;
class Obj_Factory;

inline constexpr char kInitUnit[] = "Mel_Out / Out_Init";
inline constexpr char kWriteUnit[] = "Mel_Out / Out_Write";
inline constexpr int kUnitLabelWidth = 20;

class Output_Template {
 public:
  Output_Template();
  ~Output_Template();
  Output_Template(const Output_Template&) = delete;
  Output_Template& operator=(const Output_Template&) = delete;

  // Loads the template file, takes the unit words ("$_01" to "$_03") and the category labels
  // ("$_80" to "$_82", replacing those of `labels`), and drops every line before the
  // marker ("$_OUT" for the optimal bed, "$_MRG" for the pivot values), which becomes the
  // first line. A file that cannot be read or a missing line is a fatal error.
  void Out_Init(Obj_Factory& factory, const std::string& path, bool for_bed,
                Category_Labels& labels);

  // Moves into report the lines that precede the first line holding key (all of them when
  // none does); the key line is then the first one. Nothing when the current line is the
  // last one.
  void Out_Copy(Line_List& report, std::string_view key);
  // Takes the current line as a label (fitted to width by mode when width > 0) and removes
  // it. An exhausted template gives an empty label (blanks of that width).
  std::string Out_Label(int width, int mode);
  // Removes the current line unprinted.
  void Skip_Line();
  // Removes every line up to and including the first one holding key; nothing without one.
  void Skip_Through(std::string_view key);
  // Whether a line not yet consumed holds key (an older template may lack a section).
  bool Has_Key(std::string_view key);
  // Removes the lines before the first one holding key, which becomes the first line;
  // nothing without one.
  void Skip_To(std::string_view key);

  // Writes report to the destination (Open_Print) and releases the template lines and the
  // unit words. A destination that cannot be written is a fatal error.
  void Out_Write(const Line_List& report, const std::string& destination);

  // Unit word i: 1 currency, 2 unit of liquid iron, 3 unit of material; empty outside 1..3.
  const std::string& Unit(int i) const { return unit_labels_.Get(i); }
  const Name_List& Unit_Labels() const { return unit_labels_; }
  // The lines not yet consumed; null before Out_Init and after Out_Write.
  const Line_List* Template_Lines() const { return lines_.get(); }

 private:
  // Removes the first n lines, moving their texts into report when it is not null.
  void Take_First(int n, Line_List* report);

  std::unique_ptr<Line_List> lines_;
  Name_List unit_labels_;
};

// The three unit words of the output template at path (currency, unit of liquid iron, unit of
// material), read without loading it for a run; none when the file cannot be read or lacks
// one of them.
std::optional<std::array<std::string, 3>> Read_Unit_Words(Obj_Factory& factory,
                                                           const std::string& path);

// Appends text as one finished line at the end of report.
void Out_Line(Line_List& report, std::string_view text = {});

// A report being written: the template it consumes and the lines it receives.
class Report_Writer {
 public:
  Report_Writer(Output_Template& tpl, Line_List& lines) : tpl_(tpl), lines_(lines) {}

  void Copy(std::string_view key) { tpl_.Out_Copy(lines_, key); }
  std::string Label(int width, int mode) { return tpl_.Out_Label(width, mode); }
  void Line(std::string_view text = {}) { Out_Line(lines_, text); }
  void Skip_Line() { tpl_.Skip_Line(); }
  void Skip_Through(std::string_view key) { tpl_.Skip_Through(key); }
  bool Has_Key(std::string_view key) { return tpl_.Has_Key(key); }
  void Skip_To(std::string_view key) { tpl_.Skip_To(key); }
  const std::string& Unit(int i) const { return tpl_.Unit(i); }
  // Lines of the report so far.
  int Line_Count() const;

 private:
  Output_Template& tpl_;
  Line_List& lines_;
};

}  // namespace meltora
