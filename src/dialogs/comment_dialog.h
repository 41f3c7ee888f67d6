#pragma once
// The line editor of a study's comment lines: the list of lines closed by an end marker, the
// current line shown in an edit field, and the insert, delete and alignment buttons. The window
// shows Lines() followed by the marker, selects Selected_Row() and shows Edit_Text(); it
// reports the user's actions through the operations below.
#include <string>
#include <vector>

namespace meltora {

inline constexpr int kCommentCapacity = 50;
inline constexpr int kCommentLineWidth = 100;

class Comment_Dialog {
 public:
  // Capacity 50 list lines with the marker, lines of 100 characters; both grow so that a study
  // with more or longer lines keeps every character of them.
  void Set_Comment_Lines(std::vector<std::string> lines);

  // The end marker: "----- Fin des commentaires ---" and "-" up to the line width.
  std::string Marker() const;
  int Capacity() const { return capacity_; }
  int Line_Width() const { return line_width_; }
  // The edit field accepts Line_Width characters; a stored line keeps Line_Width - 1 of them.
  int Edit_Limit() const { return line_width_; }

  // Number of list lines: the comment lines and the marker.
  int Count() const { return static_cast<int>(lines_.size()) + 1; }
  int Current() const { return current_; }
  const std::vector<std::string>& Lines() const { return lines_; }
  // The list line n (1-based, the marker last).
  std::string List_Line(int n) const;
  // The selected list row, 0-based; -1 when none.
  int Selected_Row() const { return selected_; }
  const std::string& Edit_Text() const { return edit_; }

  // The user typed in the edit field.
  void Set_Edit_Text(std::string text) { edit_ = std::move(text); }
  // The user selected row (0-based, -1 for none) in the list.
  void List_Notified(int row);
  void Insert();                // "Inserer"
  void Delete();                // "Supprimer"
  void Align(int mode);         // "Centré", "A gauche", "A droite": kAlignCentre, ...
  // "Valider": the comment lines, the edit field stored.
  std::vector<std::string> Validate();

 private:
  // The edit field's text replaces the current line.
  void Store_Edit();
  void Select_Line(int row);

  int capacity_ = kCommentCapacity;
  int line_width_ = kCommentLineWidth;
  std::vector<std::string> lines_;
  int current_ = 1;
  int selected_ = -1;
  std::string edit_;
};

}  // namespace meltora
