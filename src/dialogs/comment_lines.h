#pragma once
// The free comment lines at the top of a study text, above its "1 -" heading.
#include <optional>
#include <string>
#include <vector>

namespace meltora {

class Line_List;

// The lines above the first line holding "1 -"; nullopt when the text has no such line.
std::optional<std::vector<std::string>> Comment_Lines(Line_List& text);

// Replaces the first `old_count` lines of text by `lines`, or by one empty line when there is
// none (so that the "1 -" heading never becomes the first line).
void Replace_Comment_Lines(Line_List& text, int old_count, const std::vector<std::string>& lines);

}  // namespace meltora
