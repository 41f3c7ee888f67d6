#pragma once
// The line editor of a study's comment lines: the list of lines closed by an end marker, the
// current line shown in an edit field, and the insert, delete and alignment buttons. The window
// shows Lines() followed by the marker, selects Selected_Row() and shows Edit_Text(); it
// reports the user's actions through the operations below.
#include <string>
#include <vector>

#include "platform/dialog_form.h"

namespace meltora {

inline constexpr int kCommentCapacity = 50;
inline constexpr int kCommentLineWidth = 100;

class Comment_Dialog : public Dialog_Form {
 public:
  Comment_Dialog() { Set_Comment_Lines({}); }
  // Capacity 50 list lines with the marker, lines of 100 characters; both grow so that a study
  // with more or longer lines keeps every character of them.
  void Set_Comment_Lines(std::vector<std::string> lines);

  // The end marker: "----- Fin des commentaires ---" and "-" up to the line width.
  const std::string& Marker() const { return marker_; }
  int Capacity() const { return capacity_; }
  int Line_Width() const { return line_width_; }

  // Number of list lines: the comment lines and the marker.
  int Count() const { return static_cast<int>(lines_.size()) + 1; }
  int Current() const { return current_; }
  const std::vector<std::string>& Lines() const { return lines_; }
  // The list line n (1-based, the marker last).
  const std::string& List_Line(int n) const;
  // The selected list row, 0-based; -1 when none.
  int Selected_Row() const { return selected_; }
  const std::string& Edit_Text() const { return edit_; }

  // The user typed in the edit field.
  void Set_Edit_Text(std::string text) { edit_ = std::move(text); }
  // The user selected row (0-based, -1 for none) in the list.
  void List_Notified(int row);
  void Insert();         // "Inserer"
  void Delete();         // "Supprimer"
  void Align(int mode);  // "Centré", "A gauche", "A droite": kAlignCentre, ...
  // "Valider": the comment lines, the edit field stored.
  std::vector<std::string> Validate();

  // The form of "Text_Select": edit 101, list 102, buttons 3 to 7.
  const std::string& Resource_Name() const override;
  int Edit_Count() const override { return 1; }
  // The field accepts Line_Width characters; a stored line keeps Line_Width - 1 of them.
  int Edit_Limit() const override { return line_width_; }
  const std::string& Edit_Text(int) const override { return edit_; }
  void Store_Edit_Text(int, const std::string& text) override { edit_ = text; }
  int Check_Count() const override { return 0; }
  bool Checked(int) const override { return false; }
  void Store_Check(int, bool) override {}
  int Radio_Count() const override { return 0; }
  int Radio_Size(int) const override { return 0; }
  int Radio_Choice(int) const override { return 0; }
  void Store_Radio_Choice(int, int) override {}
  int List_Count() const override { return 1; }
  int List_Control_Number(int) const override { return kListControl; }
  int List_Item_Count(int) const override { return Count(); }
  const std::string& List_Item(int, int j) const override;
  bool List_Selected(int, int j) const override { return j - 1 == selected_; }
  void Store_List_Selected(int, int j, bool selected) override;
  bool Reacts_To(int control) const override;
  void Notify(int control) override;

  static constexpr int kListControl = 102;
  static constexpr int kInsert = 3, kDelete = 4, kCentre = 5, kLeft = 6, kRight = 7;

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
  std::string marker_;
};

}  // namespace meltora
