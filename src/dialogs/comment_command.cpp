/*
 * Takes the comment lines out of the study text, lets the user edit a copy and writes the result
 * back in their place. The text itself changes only after the dialog is accepted.
 */
#include "dialogs/comment_command.h"

#include <optional>

#include "dialogs/comment_dialog.h"
#include "dialogs/comment_lines.h"
#include "platform/encoding.h"
#include "platform/user_interface.h"
#include "shell/main_win.h"

namespace meltora {

void Cmd_Comments(Main_Win& win) {
  Line_List* text = win.Project_Text();
  if (text == nullptr) return;
  win.Ensure_Data_Shown();
  UI().Scroll_Text_To_Line(0);
  const auto lines = Comment_Lines(*text);
  if (!lines) {
    UI().Message_Box(Ansi("Commentaires"),
                     Ansi("Repère \"1 -\" introuvable : les commentaires ne peuvent pas être "
                          "séparés des données."),
                     Msg_Buttons::Ok, Msg_Icon::Exclamation);
    return;
  }
  Comment_Dialog dialog;
  dialog.Set_Comment_Lines(*lines);
  if (UI().Run_Dialog(dialog) != kId_Ok) return;
  // The count is that of the lines before editing, since those are the ones still in the text.
  Replace_Comment_Lines(*text, static_cast<int>(lines->size()), dialog.Validate());
  win.Show_Text(text, std::nullopt);
  // The results marked as done belong to the text before this change.
  win.Modified = true;
  win.Bed_Done = false;
  win.Pivot_Done = false;
}

}  // namespace meltora
