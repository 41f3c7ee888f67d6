// The study's model built again from its text.
#include "project/project_model.h"
#include "project/project_reader.h"
#include "shell/main_win.h"

namespace meltora {

bool Main_Win::Reread_Project_Data() {
  if (project_text_ == nullptr) return false;
  bool ok = false;
  std::unique_ptr<Project_Model> model = MD(&factory_, *project_text_, Names_Of_Bases(), ok);
  if (!ok) {
    Free_Project(model);
    return false;
  }
  Free_Project(project_data_);
  project_data_ = std::move(model);
  return true;
}

}  // namespace meltora
