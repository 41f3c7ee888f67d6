#pragma once
// A text held as a list of Val_Chaine lines (positions from 1), with the reading of text files
// and the search of keys.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/obj_list.h"

namespace meltora {

class Val_Chaine;

class Line_List : public Obj_List {
 public:
  explicit Line_List(Obj_Factory* factory = nullptr) : Obj_List(factory) {}

  // The current line, or null when the list is empty or its element is not a string.
  Val_Chaine* Current_Line() const { return Line(GetIndex()); }
  // Line n, or null outside 1..Count or when that element is not a string.
  Val_Chaine* Line(std::int32_t n) const;
  // The text of the current line / of line n; empty when there is no such string line.
  const std::string& Current_Text() const { return Line_Text(GetIndex()); }
  const std::string& Line_Text(std::int32_t n) const;
  // Replaces the text of the current line (nothing when there is none).
  void Set_Current_Text(std::string text);
  // Moves to the next line unless the current one is the last: no wrapping. False at the end.
  bool Advance();
  bool At_Last() const { return GetIndex() == GetCount(); }
};

// Lines first .. last of a text file (counted from 1; last <= 0 means every line), each cut
// to 255 characters; the list stands at its first line. An empty path gives an empty list;
// not_found is true when the path is empty or the file cannot be opened. An empty file gives
// one empty line.
std::unique_ptr<Line_List> Read_Lines(const std::string& path, std::int32_t first,
                                      std::int32_t last, bool& not_found, Obj_Factory* factory);

// The lines of a text held in memory, read as a file is.
std::unique_ptr<Line_List> Text_Lines(std::string text, Obj_Factory* factory);
// The lines of a text made in memory, split at its LF, each whole whatever its length; a last
// LF ends the last line. The list stands at its first line.
std::unique_ptr<Line_List> Whole_Lines(std::string_view text, Obj_Factory* factory);

// Inserts a line holding s after the current one; it becomes the current line.
void Add_Line(Line_List& list, std::string_view s);

// Searches key in the lines from the first one (or from the current one when from_current),
// up to the last line and never beyond it. Found: the list stays on that line and the result
// is the key's position in it. Otherwise -1 and the list goes back where it was.
int Find_Key(Line_List& list, std::string_view key, bool ignore_case, bool from_current);

}  // namespace meltora
