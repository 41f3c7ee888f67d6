#pragma once
// The two computing commands as window-free operations: the engine's computing cores joined to
// the report writers, from the creation of the results list to the writing of the results file.
#include <memory>

namespace meltora {

class Category_Labels;
class Line_List;
class Loaded_Bases;
class Obj_Factory;
class Project_Model;
class Vect_Ent;
struct Bed_Values;
struct Config_Data;
struct Pivot_Table;
struct Swept_Study;

// The values of the last computed results, for the machine-readable results and the charts;
// null until a computation has given them.
struct Computed_Results {
  std::shared_ptr<const Bed_Values> bed;
  std::shared_ptr<const Pivot_Table> pivot;
  std::shared_ptr<const Swept_Study> sweep;
};

struct Command_Context {
  Obj_Factory& factory;
  const Config_Data& config;  // the template's folder and name, the results names
  Loaded_Bases& bases;        // all loaded
  Project_Model& model;
  Category_Labels& labels;
  Computed_Results* computed = nullptr;  // receives the values of a successful computation
};

// The optimal charge bed: the three solves, then the report at detail_level (3 the bed alone,
// 2 with the summaries, 1 with the detailed balances and the sensitivity, which
// `sensitivity` adds at any level), written once to Bed_Result_Name; the new text and its
// page breaks then replace report and page_breaks. A solve without solution is reported
// ("Pas de solution trouvée") and gives false, with the previous results text and page breaks
// untouched; a programme without feasible point is explained in the message and in the
// results file, in place of the bed.
bool Optimal_Bed_Command(const Command_Context& context, int detail_level, bool sensitivity,
                         std::unique_ptr<Line_List>& report, Vect_Ent& page_breaks);

// The pivot values, written to Pivot_Result_Name, the same way. A reference search without
// solution is reported under its own caption, with the explanation when the programme has no
// feasible point, and gives false.
bool Pivot_Values_Command(const Command_Context& context, std::unique_ptr<Line_List>& report);

}  // namespace meltora
