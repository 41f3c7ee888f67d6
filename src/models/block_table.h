#pragma once
// A block of numeric lines of a Line_List turned into a point table.
#include <cstdint>
#include <memory>
#include <string_view>

namespace meltora {

class Line_List;
class Liste_Pts;

// From line `first`, `count` lines (all up to the last line when count < 0 or the range
// passes the end): each line of at least |k| words whose Line_Vector is all numbers becomes
// the next row. A treated line is deleted when consume, else the list moves past it.
std::unique_ptr<Liste_Pts> Block_Table(Line_List& list, std::int32_t first, std::int32_t count,
                                       std::string_view delims, int k, bool consume);

}  // namespace meltora
