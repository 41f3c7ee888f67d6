#pragma once
// The words of the insight into a bed: why a study has no bed, and what the prices and limits
// of an optimal bed are worth. Lines are Windows-1252, without indentation of their own
// beyond that of continued lines.
#include <string>
#include <vector>

#include "engine/bed_sensitivity.h"
#include "engine/no_bed.h"

namespace meltora {

class Project_Model;
struct Run_Materials;

// Where the names of the values and the units come from.
struct Insight_Context {
  const Project_Model& project;
  const Run_Materials& materials;
  std::string currency = "EUR";
  std::string iron_unit = "tfl";
  std::string material_unit = "t";
};

// The value as the user set it: "Si visé 1.90 %", "Cr < 0.20 %", "Maxi Bocages 93.8 kg/tfl".
std::string Value_Label(const Insight_Context& ctx, const Study_Value& v);
// The user unit of its marginal cost: "0.01 %", "kg/tfl", "MJ/tfl", "1 %", "0.01".
std::string Value_Unit(const Insight_Context& ctx, const Study_Value& v);

// "AUCUN LIT DE FUSION POSSIBLE", the heading of an explanation outside the results file.
std::string No_Bed_Heading();

// One sentence per value that must give way, then the line of the conflicting values; lines
// of at most `width` characters.
std::vector<std::string> No_Bed_Lines(const Insight_Context& ctx, const No_Bed_Explanation& e,
                                      int width);

// The price range of a used material and the break-even of an unused one, as the end of a
// line that starts with the material's name.
std::string Range_Text(const Insight_Context& ctx, const Price_Range& r);
std::string Break_Even_Text(const Insight_Context& ctx, const Break_Even& b);
// "Sn équivalent maxi 0.10 % : chaque 0.01 % de plus économiserait 0.38 EUR/tfl".
std::string Marginal_Text(const Insight_Context& ctx, const Marginal_Cost& m);
// "<name> : chaque kg/tfl de plus coûterait a EUR/tfl, de moins b EUR/tfl".
std::string Column_Text(const Insight_Context& ctx, const std::string& name,
                        const Column_Marginal& c);

// The price at which the full programme changes its use of material m: the top of its range
// when the bed uses it, its break-even price otherwise; 0 when the sensitivity has none.
double Price_Limit(const Bed_Sensitivity& s, int m, bool& open);

// The limits that the pivot programmes leave out, as one line: "Limites non prises en compte
// par les valeurs pivot : ...".
std::string Left_Out_Line(const Insight_Context& ctx, const std::vector<Study_Value>& left_out);

}  // namespace meltora
