#pragma once
// The two results runs: the template loaded for its results, the writers in their fixed order,
// and the finished report written to its destination.
#include <string>

#include "engine/no_bed.h"
#include "report/bed_values.h"
#include "report/pivot_table.h"
#include "report/report_inputs.h"

namespace meltora {

class Line_List;
class Obj_Factory;
class Project_Model;
class Category_Labels;
class Vect_Ent;

// Levels of detail of the optimal-bed report.
inline constexpr int kDetailFull = 1;     // bed, summaries and detailed balances
inline constexpr int kDetailSummary = 2;  // bed and summaries
inline constexpr int kDetailBedOnly = 3;  // bed table only

// Appends the optimal-bed report at `level` to report (fresh page_breaks) and writes it to
// destination. Gives the values the report prints.
Bed_Values Write_Bed_Report(Obj_Factory& factory, const std::string& template_path, int level,
                            const Bed_Report_Input& in, Line_List& report, Vect_Ent& page_breaks,
                            const std::string& destination);

// The results of a study without bed: the title of the bed part and the explanation, written
// to destination.
void Write_No_Bed_Report(Obj_Factory& factory, const std::string& template_path,
                         const Project_Model& project, const Run_Materials& materials,
                         Category_Labels& labels, const No_Bed_Explanation& e, Line_List& report,
                         const std::string& destination);

// Appends the pivot values report to report and writes it to destination. Gives the table the
// report prints.
Pivot_Table Write_Pivot_Report(Obj_Factory& factory, const std::string& template_path,
                               const Pivot_Report_Input& in, Line_List& report,
                               const std::string& destination);

}  // namespace meltora
