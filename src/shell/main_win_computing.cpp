// The main window's computing commands and the study's programme.
#include "engine/charge_run.h"
#include "shell/main_win.h"

namespace meltora {

// The study's model is dereferenced here, so one must be loaded. The two commands call this inside
// the callback they hand to Run_Computing_Command, which means the context is built when the
// callback runs and refers to the model held at that moment.
Command_Context Main_Win::Context() {
  return {factory_, config_, bases_, *project_data_, category_labels_, &computed_};
}

Command_End Main_Win::Cmd_Optimal_Bed() {
  if (!Computing_Enabled()) return Command_End::Cancelled;
  return Run_Computing_Command(true, [this] {
    return Optimal_Bed_Command(Context(), Detail_Level, Sensitivity, bed_text_, page_breaks_);
  });
}

Command_End Main_Win::Cmd_Pivot_Values() {
  if (!Computing_Enabled()) return Command_End::Cancelled;
  return Run_Computing_Command(false,
                               [this] { return Pivot_Values_Command(Context(), pivot_text_); });
}

// Goes straight to Write_Study_LP without Run_Computing_Command. When computing is not enabled, no
// writing is attempted and Not_Written is returned.
LP_Export Main_Win::Write_Programme(const std::string& path) {
  if (!Computing_Enabled()) return LP_Export::Not_Written;
  return Write_Study_LP(Sources_Of(bases_, factory_), *project_data_, path);
}

}  // namespace meltora
