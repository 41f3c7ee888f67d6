#pragma once
// The reading steps that the solids-and-liquids file and the gas file share: the source text
// without its blank lines, the registry line, keyword lines and the fitted enthalpy tables.
// Words are separated by spaces; keywords are found in any case, from the current line on.
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

namespace meltora {

class Line_List;
class Liste_Pts;
class Obj_Factory;
class Tab_Poly;
class Vect_Reel;

inline constexpr std::string_view kWordDelims = " ";

// A failure of the reading: the unit and the message of its fatal error.
struct Read_Failure {
  std::string unit;
  std::string message;
};

// Ends the program with the fatal report of the failure.
[[noreturn]] void Fail(const Read_Failure& failure);

// Every line of the file but those that are empty once trimmed; the list stands at its first
// line. Fatal when the file cannot be opened.
std::unique_ptr<Line_List> Read_Source(Obj_Factory& factory, const std::string& path,
                                       const Read_Failure& missing);

// Deletes the first line, then each line that becomes first, until the first line contains
// every key (any case). False when the list runs out.
bool Find_Registry(Line_List& lines, std::initializer_list<std::string_view> keys);

// Moves to the first line from the current one that contains key (any case) and returns a
// copy of it; from the first line when from_first. Fatal when there is none.
std::string Require_Key(Line_List& lines, std::string_view key, const Read_Failure& missing,
                        bool from_first = false);

// The last `count` numbers of the line that Require_Key finds (fewer when the line has fewer
// words).
std::unique_ptr<Vect_Reel> Keyword_Vector(Line_List& lines, std::string_view key, int count,
                                          const Read_Failure& missing, bool from_first = false);

// From the current line, the first run of lines of at least block_words words, deleted from
// the list; the rows are the lines whose last row_values words are all numbers.
std::unique_ptr<Liste_Pts> Consume_Table(Line_List& lines, int block_words, int row_values);

// `count` polynomials of the given degree fitted to column 1 (x) and columns 2 .. count + 1
// (y) of the table; the set owns them. Fatal when a fit fails.
std::unique_ptr<Tab_Poly> Fit_Set(Obj_Factory& factory, const Liste_Pts& table, int count,
                                  int degree, const Read_Failure& failed);

}  // namespace meltora
