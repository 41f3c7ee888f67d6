// The open study checked before a computation.
#include "project/study_check.h"
#include "shell/main_win.h"
#include "shell/study_report.h"

namespace meltora {

// With no study open, nothing is checked and a default Study_Check is returned.
Study_Check Main_Win::Check_Open_Study() const {
  if (project_text_ == nullptr) return {};
  return Check_Study(*project_text_, Names_Of_Bases());
}

bool Main_Win::Study_Fit_For_Computing() {
  const Study_Check check = Check_Open_Study();
  Report_Study_Check(check, config_.Data_File_Name);
  // Every finding has been reported by now, but only errors stop the computation; warnings let it
  // go on.
  return !check.Has_Errors();
}

}  // namespace meltora
