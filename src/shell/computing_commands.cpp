/*
 * Runs the two computations of a study and turns their outcome into a report or a failure message.
 * Each command builds a fresh Charge_Run from the bases and the model, solves it, and on success
 * writes the results file and hands the new text to the caller. The caller's text is replaced only
 * after the writer has returned, so a failed solve leaves the previous results in place. Where the
 * context has a Computed_Results, the values behind the report are stored there too.
 */
#include "shell/computing_commands.h"

#include "engine/charge_run.h"
#include "engine/optimal_bed.h"
#include "engine/pivot_values.h"
#include "foundation/vectors.h"
#include "platform/config_data.h"
#include "report/insight_text.h"
#include "report/report_runs.h"
#include "text/line_list.h"
#include "thermo/compile_thermo.h"
#include "thermo/loaded_bases.h"

namespace meltora {
namespace {

// Width of the explanation's lines in a message.
constexpr int kMessageWidth = 90;

std::string Template_Path(const Config_Data& config) {
  return Base_Path(config, config.Result_Template);
}

// The explanation as the lines of a message, under its heading.
std::string Explanation_Text(const Command_Context& context, const Charge_Run& run,
                             const Bed_Insight& insight) {
  // The explanation is optional: without one the text is empty, and the failure message has only
  // its caption and outcome to show.
  if (!insight.explanation) return {};
  std::string text = No_Bed_Heading();
  const Insight_Context ctx{context.model, run.materials};
  for (const std::string& line : No_Bed_Lines(ctx, *insight.explanation, kMessageWidth)) {
    text += "\n" + line;
  }
  return text;
}

}  // namespace

// The run lives only for this call; what outlasts it is the report, the page breaks and the shared
// values.
bool Optimal_Bed_Command(const Command_Context& context, int detail_level, bool sensitivity,
                         std::unique_ptr<Line_List>& report, Vect_Ent& page_breaks) {
  Charge_Run run(Sources_Of(context.bases, context.factory), context.model);
  Bed_Insight insight;
  // The wish is set before the solve because Optimal_Bed receives it through the insight. Full
  // detail asks for the sensitivity even when the caller did not.
  insight.want_sensitivity = sensitivity || detail_level == kDetailFull;
  const Run_Outcome outcome = Optimal_Bed(run, &insight);
  if (!outcome.Solved()) {
    Show_Run_Failure(No_Solution_Caption(), outcome, Explanation_Text(context, run, insight));
    // The explanation goes to the results file through a list local to this block, so the caller's
    // report and page breaks stay as they were although the file is written.
    if (insight.explanation) {
      Line_List text(&context.factory);
      Write_No_Bed_Report(context.factory, Template_Path(context.config), context.model,
                          run.materials, context.labels, *insight.explanation, text,
                          context.config.Bed_Result_Name);
    }
    return false;
  }
  // Built only after Solved() has been checked, since *run.X needs a solution to point to. The
  // sensitivity is passed as null unless it is valid, even when it was asked for.
  const Bed_Report_Input in{context.model,
                            run.Thermo(),
                            run.materials,
                            run.enthalpies,
                            *run.X,
                            run.results,
                            run.returns_value.MargRet,
                            run.returns_value.AvgRet,
                            context.labels,
                            insight.sensitivity.valid ? &insight.sensitivity : nullptr};
  auto text = std::make_unique<Line_List>(&context.factory);
  Vect_Ent breaks;
  Bed_Values values = Write_Bed_Report(context.factory, Template_Path(context.config), detail_level,
                                       in, *text, breaks, context.config.Bed_Result_Name);
  // Text and page breaks are replaced together, once the writer has filled both local copies:
  // breaks kept from an earlier text would not fit this one.
  report = std::move(text);
  page_breaks.Assign(breaks);
  if (context.computed != nullptr) {
    // The values are shared and const, so a holder of the previous ones keeps them unchanged while
    // this pointer moves to the new ones.
    context.computed->bed = std::make_shared<const Bed_Values>(std::move(values));
  }
  return true;
}

bool Pivot_Values_Command(const Command_Context& context, std::unique_ptr<Line_List>& report) {
  Charge_Run run(Sources_Of(context.bases, context.factory), context.model);
  Pivot_Results results;
  Bed_Insight insight;
  const Pivot_Outcome outcome = Pivot_Values(run, results, &insight);
  // The outcome names the search that failed, and the caption is chosen from it; None means that
  // the results can be reported.
  if (outcome.failed != Pivot_Search::None) {
    Show_Run_Failure(Pivot_Failure_Caption(outcome.failed), outcome.outcome,
                     Explanation_Text(context, run, insight));
    return false;
  }
  auto text = std::make_unique<Line_List>(&context.factory);
  Pivot_Table table = Write_Pivot_Report(
      context.factory, Template_Path(context.config),
      {context.model, run.materials, results.Piv_Lits, results.Piv_Cout, results.Piv_Valeur,
       results.ref, context.labels, &results.reference, &results.left_out},
      *text, context.config.Pivot_Result_Name);
  report = std::move(text);
  if (context.computed != nullptr) {
    // Only the pivot entry is replaced; the bed and sweep values of earlier computations stay.
    context.computed->pivot = std::make_shared<const Pivot_Table>(std::move(table));
  }
  return true;
}

}  // namespace meltora
