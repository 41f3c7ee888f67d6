#pragma once
// The study's charge-bed programme, at its own returns rate, as an LP file that any LP solver
// can read.
#include <string>

namespace meltora {

class Project_Model;
struct Run_Sources;

enum class LP_Export { Written, Returns_Diverge, Not_Written, Material_Fault };

// Prepares a run of the study, builds its programme and writes it to path. The database's
// class matrices are restored afterwards. A material that cannot be prepared is shown in the
// message box of a failed optimal bed.
LP_Export Write_Study_LP(const Run_Sources& sources, Project_Model& model, const std::string& path);

}  // namespace meltora
