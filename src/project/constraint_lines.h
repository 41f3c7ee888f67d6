#pragma once
// The constraint lines of a study: "$_Zx", an element expression and one or two bounds in
// percent, as "expr < upper", "expr > lower", "lower < expr < upper" or "upper > expr > lower".
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace meltora {

class Name_List;
class Vect_Reel;

inline constexpr char kConstraintKey[] = "$_Zx";

// One one-sided constraint: sum of coefficient × content <= bound. names (width 5) holds the
// element of each term; coefs the signed coefficients followed by the bound as a fraction.
struct Constraint_Pair {
  std::unique_ptr<Name_List> names;
  std::unique_ptr<Vect_Reel> coefs;
};

// The pairs of one constraint line (its first four characters are the key): one for a
// one-sided line (a lower bound stored negated), two for a two-sided one, the upper first; none
// for a line of another shape. "lower < expr" and "upper > expr" read as the one-sided
// constraints they state.
std::vector<Constraint_Pair> Read_Constraint(std::string_view line);

// The three texts of a constraint line for the quality dialog; all empty when it cannot be read.
struct Zx_Texts {
  std::string lower;
  std::string expression;
  std::string upper;
};
Zx_Texts Rd_Zx(std::string_view line);

// The constraint line composed from the three texts; none when the body would be empty.
std::optional<std::string> Wr_Zx(std::string lower, std::string expression, std::string upper);

}  // namespace meltora
