#pragma once
// Blocks of numeric lines of a Line_List turned into matrices and vectors.
#include <cstdint>
#include <memory>
#include <string_view>

namespace meltora {

class Line_List;
class Mat_Reel;
class Obj_Factory;
class Obj_List;

// From the current line on, the first run of consecutive lines that each have at least k
// words: the list stands at its first line, whose position is returned, and count is its
// length. When no line from there on has k words, count is 0, the list stays on the last line
// and the position it had on entry is returned.
std::int32_t Block_Find(std::string_view delims, Line_List& list, int k, int& count);

// `lines` lines from the current one, n = min(|k|, words of the current line) numbers each:
// the first n words of a line for k > 0, its last n for k <= 0. Line i gives row i, or column
// i when by_columns. A missing line or word, or one that is not a number, stores 0 and makes
// ok false. The list ends on the line after the block (on the last line when the block
// reaches it).
std::unique_ptr<Mat_Reel> Block_Matrix(std::string_view delims, Line_List& list, int lines, int k,
                                       bool by_columns, bool& ok);

// One Vect_Reel per line (lines without a number give none): words first_word .. last_word
// (last_word < 0: every word from first_word) read with Str_To_Real. Elements that are not
// strings are removed from the list first; each line is deleted when consume. A null list or
// empty delimiter set gives an empty list.
std::unique_ptr<Obj_List> Lines_Vectors(Line_List* list, std::string_view delims, int first_word,
                                        int last_word, bool consume, Obj_Factory* factory);

// Moves the list to element i and returns element j of the Vect_Reel there; 0 when there is
// no such element.
double Value_At(Obj_List& list, std::int32_t i, int j);

}  // namespace meltora
