// The main window's sweep of the open study.
#include "platform/encoding.h"
#include "platform/paths.h"
#include "platform/user_interface.h"
#include "shell/main_win.h"
#include "shell/study_runs.h"
#include "shell/sweep_report.h"
#include "text/line_list.h"

namespace meltora {
Command_End Main_Win::Sweep(const Sweep_Request& request) {
  if (!Computing_Enabled() || project_text_ == nullptr) return Command_End::Cancelled;
  if (!Study_Fit_For_Computing()) return Command_End::Invalid_Study;
  if (!Ask_Bases_Changed()) return Command_End::Cancelled;
  // A refresh asked for may have left the bases unreadable.
  if (!Computing_Enabled()) return Command_End::No_Results;
  // The 0 leaves the choice to the hardware, and the number of swept values caps it: 3 values on 8
  // cores give 3 workers. Each worker opens its own copy of the bases, so more workers than values
  // would open copies for nothing.
  Study_Runs runs(factory_, config_, Worker_Count(0, request.range.Values().size()));
  if (!runs.Bases_Ok()) return Command_End::No_Results;
  // Filled apart from computed_, so that a sweep that fails leaves the previous one in place.
  auto swept = std::make_shared<Swept_Study>();
  swept->request = request;
  std::string error;
  if (!Sweep_Study(runs, factory_, *project_text_, Names_Of_Bases(), request.kind, request.material,
                   request.range, swept->result, error)) {
    UI().Message_Box("Balayage", error, Msg_Buttons::Ok, Msg_Icon::Stop);
    return Command_End::No_Results;
  }
  const std::string study = Utf8(Path_Text(Last_Component(config_.Data_File_Name)));
  swept->text = Whole_Lines(Ansi(Sweep_Report(request, swept->result, study)), &factory_);
  Show_Text(swept->text.get(), config_.Data_File_Name);
  // Kept after Show_Text, because the sweep replaced here may own the lines that were on display
  // until then. Moving the pointer leaves the new lines at the address just shown.
  computed_.sweep = std::move(swept);
  Data_Shown = false;
  return Command_End::Done;
}

}  // namespace meltora
