// The study's text rewritten from its model.
#include "platform/encoding.h"
#include "platform/user_interface.h"
#include "shell/main_win.h"

namespace meltora {

// The conditions are tested from left to right, so Mk_Text_Data is reached only with a template, a
// text and a model. A missing one ends in the same message and false as a failed rewrite.
bool Main_Win::Update_Project_Text() {
  Line_List* data_template = bases_.Data_Template();
  if (data_template != nullptr && project_text_ != nullptr && project_data_ != nullptr &&
      Mk_Text_Data(&factory_, false, project_text_, project_data_, *data_template, Sources())) {
    return true;
  }
  UI().Message_Box(Ansi("Fichier de données impropre"), Ansi("Problème procédure Mk_Text_Data"),
                   Msg_Buttons::Ok, Msg_Icon::None);
  return false;
}

}  // namespace meltora
