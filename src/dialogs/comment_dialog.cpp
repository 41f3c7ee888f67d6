#include "dialogs/comment_dialog.h"

#include <algorithm>

#include "text/string_edit.h"

namespace meltora {

void Comment_Dialog::Set_Comment_Lines(std::vector<std::string> lines) {
  lines_ = std::move(lines);
  capacity_ = std::max(kCommentCapacity, Count());
  line_width_ = kCommentLineWidth;
  for (const auto& line : lines_) {
    line_width_ = std::max(line_width_, static_cast<int>(line.size()) + 1);
  }
  current_ = 1;
  selected_ = lines_.empty() ? -1 : 0;
  edit_ = lines_.empty() ? std::string() : lines_.front();
}

std::string Comment_Dialog::Marker() const {
  std::string marker = "----- Fin des commentaires ---";
  marker.resize(static_cast<std::size_t>(line_width_), '-');
  return marker;
}

std::string Comment_Dialog::List_Line(int n) const {
  if (n >= 1 && n < Count()) return lines_[static_cast<std::size_t>(n - 1)];
  return n == Count() ? Marker() : std::string();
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
