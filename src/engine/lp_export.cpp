/*
 * Prepares a charge run, builds its programme, adds the objective's constant and the labels for
 * people, then hands everything to the LP writer. A stage that fails ends the export with its own
 * result, so path is written only after a complete build.
 */
#include "engine/lp_export.h"

#include "engine/charge_run.h"
#include "engine/gas_valuation.h"
#include "engine/lp_labels.h"

namespace meltora {

LP_Export Write_Study_LP(const Run_Sources& sources, Project_Model& model,
                         const std::string& path) {
  Charge_Run run(sources, model);
  if (const Run_Outcome prepared = run.Prepare(); !prepared.Solved()) {
    Show_Run_Failure(No_Solution_Caption(), prepared);
    return LP_Export::Material_Fault;
  }
  const auto programme = run.Build(BuildProgramme);
  if (!programme) return LP_Export::Returns_Diverge;
  // The constant is taken while the run's working matrices are in place, as the costs were.
  programme->names.objective_constant =
      Objective_Constant({&run.Thermo(), &run.Model(), &run.materials});
  // Labels are looked up from the programme's own names, before the writer alters them to fit the
  // format.
  for (const std::string& row : programme->names.rows) {
    programme->names.row_labels.push_back(Row_Label(row));
  }
  programme->names.column_labels = Column_Labels(programme->names.columns);
  return Write_LP_File(path, programme->A, programme->b, programme->c, programme->n_eq,
                       programme->names)
             ? LP_Export::Written
             : LP_Export::Not_Written;
}

}  // namespace meltora
