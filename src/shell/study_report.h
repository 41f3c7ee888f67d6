#pragma once
// The findings of a study check shown to the user: one line each on the console, or one
// message box in the window.
#include <string>

#include "project/study_check.h"

namespace meltora {

// Shows the findings of `check` on the study at path; nothing when there is none.
void Report_Study_Check(const Study_Check& check, const std::string& path);

}  // namespace meltora
