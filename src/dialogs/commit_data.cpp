#include "dialogs/commit_data.h"

#include <optional>
#include <string>

#include "platform/user_interface.h"
#include "shell/main_win.h"
#include "text/line_list.h"

namespace meltora {

void Begin_Acquisition(Main_Win& win, std::string_view heading, int extra_lines) {
  win.Ensure_Data_Shown();
  Line_List* text = win.Project_Text();
  if (text == nullptr || Find_Key(*text, heading, false, false) < 0) return;
  UI().Scroll_Text_To_Line(text->GetIndex() + extra_lines);
}

void Commit_Data(Main_Win& win) {
  win.Update_Project_Text();
  // Measured again as well: the rewrite may change the number of lines.
  win.Show_Text(win.Project_Text(), std::nullopt);
  win.Modified = true;
  win.Bed_Done = false;
  win.Pivot_Done = false;
}

}  // namespace meltora
