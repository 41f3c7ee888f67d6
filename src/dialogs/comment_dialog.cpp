/*
 * Keeps the comment lines, the current line's number and the edit field in step while the user
 * selects, inserts, deletes and aligns. Typed text stays in edit_ until Store_Edit copies it into
 * the current line, so operations that leave or align a line store it first. current_ counts from
 * 1 and selected_ from 0.
 */
#include "dialogs/comment_dialog.h"

#include <algorithm>

#include "text/string_edit.h"

namespace meltora {

void Comment_Dialog::Set_Comment_Lines(std::vector<std::string> lines) {
  lines_ = std::move(lines);
  // The marker counts as a line: 60 comment lines give a capacity of 61, and Insert then does
  // nothing until one is deleted.
  capacity_ = std::max(kCommentCapacity, Count());
  line_width_ = kCommentLineWidth;
  for (const auto& line : lines_) {
    // Store_Edit keeps one character less than the width, so a line of 120 characters needs a
    // width of 121.
    line_width_ = std::max(line_width_, static_cast<int>(line.size()) + 1);
  }
  marker_ = "----- Fin des commentaires ---";
  // The width is at least 100, so this pads the marker and never cuts it.
  marker_.resize(static_cast<std::size_t>(line_width_), '-');
  current_ = 1;
  selected_ = lines_.empty() ? -1 : 0;
  edit_ = lines_.empty() ? std::string() : lines_.front();
}

const std::string& Comment_Dialog::List_Line(int n) const {
  static const std::string none;
  if (n >= 1 && n < Count()) return lines_[static_cast<std::size_t>(n - 1)];
  return n == Count() ? marker_ : none;
}

const std::string& Comment_Dialog::Resource_Name() const {
  static const std::string name = "Text_Select";
  return name;
}

const std::string& Comment_Dialog::List_Item(int, int j) const {
  return List_Line(j);
}

void Comment_Dialog::Store_List_Selected(int, int j, bool selected) {
  if (selected) {
    selected_ = j - 1;
  } else if (selected_ == j - 1) {
    // Only the selected row can clear the selection, so a late deselection of the previous row
    // leaves the new one in place.
    selected_ = -1;
  }
}

bool Comment_Dialog::Reacts_To(int control) const {
  return control == kListControl || (control >= kInsert && control <= kRight);
}

void Comment_Dialog::Notify(int control) {
  switch (control) {
    case kListControl:
      List_Notified(selected_);
      break;
    case kInsert:
      Insert();
      break;
    case kDelete:
      Delete();
      break;
    case kCentre:
      Align(kAlignCentre);
      break;
    case kLeft:
      Align(kAlignLeft);
      break;
    case kRight:
      Align(kAlignRight);
      break;
    default:
      break;
  }
}

void Comment_Dialog::Store_Edit() {
  if (current_ == 0 || current_ >= Count()) return;
  lines_[static_cast<std::size_t>(current_ - 1)] =
      edit_.substr(0, static_cast<std::size_t>(line_width_ - 1));
}

void Comment_Dialog::Select_Line(int row) {
  const int a = row < 0 ? 1 : row + 1;
  if (a < Count()) {
    current_ = a;
    edit_ = lines_[static_cast<std::size_t>(a - 1)];
  } else {
    edit_ = " ";
  }
  selected_ = current_ - 1;
}

void Comment_Dialog::List_Notified(int row) {
  // Must come first, because Select_Line overwrites the edit field.
  Store_Edit();
  Select_Line(row);
}

void Comment_Dialog::Insert() {
  if (Count() >= capacity_) return;
  if (Count() == 1) {
    current_ = 1;
  } else {
    Store_Edit();
  }
  // current_ keeps its number and now means the new line: A, B with current_ at 2 becomes A,
  // empty, B.
  lines_.insert(lines_.begin() + (current_ - 1), std::string());
  edit_.clear();
  selected_ = current_ - 1;
}

void Comment_Dialog::Delete() {
  if (Count() == 1) return;
  lines_.erase(lines_.begin() + (current_ - 1));
  if (lines_.empty()) {
    current_ = 1;
    edit_ = " ";
    selected_ = -1;
    return;
  }
  // Deleting the last of three lines leaves current_ at 3, the marker's place, so it steps back to
  // 2.
  if (current_ >= Count()) --current_;
  edit_ = lines_[static_cast<std::size_t>(current_ - 1)];
  selected_ = current_ - 1;
}

void Comment_Dialog::Align(int mode) {
  if (current_ >= Count()) return;
  Store_Edit();
  Pad_Align(lines_[static_cast<std::size_t>(current_ - 1)], line_width_, mode);
  Select_Line(selected_);
}

std::vector<std::string> Comment_Dialog::Validate() {
  Store_Edit();
  return lines_;
}

}  // namespace meltora
