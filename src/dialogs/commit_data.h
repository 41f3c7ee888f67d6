#pragma once
// The steps that every acquisition command shares: its start, which shows the study at the
// dialog's section, and its end once the dialog's values are in the model.
#include <string_view>

namespace meltora {

class Main_Win;

// Shows the study and, when one of its lines contains heading, scrolls the view to that line's
// number + extra_lines: the line after it is the first visible one. Otherwise the view stays.
void Begin_Acquisition(Main_Win& win, std::string_view heading, int extra_lines = 0);

// Rewrites the study's text from its model (a failure is reported and the sequence goes on),
// repaints it, and marks the study modified with its results forgotten.
void Commit_Data(Main_Win& win);

}  // namespace meltora
