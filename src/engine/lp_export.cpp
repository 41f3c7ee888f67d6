#include "engine/lp_export.h"

#include "engine/charge_run.h"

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
  return Write_LP_File(path, programme->A, programme->b, programme->c, programme->n_eq,
                       programme->names)
             ? LP_Export::Written
             : LP_Export::Not_Written;
}

}  // namespace meltora
