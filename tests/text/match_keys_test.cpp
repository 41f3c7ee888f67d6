#include <gtest/gtest.h>

#include "platform/encoding.h"
#include "text/match_keys.h"

namespace meltora {
namespace {

TEST(MatchKeys, TermsOfPartsCombinedByTheirSeparators) {
  const struct {
    std::string expression, text;
    bool ignore_case, match;
  } cases[] = {
      // Both parts of one term, in any case.
      {"Fe.Mn+Ferr.Mang", "FeMn 75", true, true},
      {"Fe.Mn+Ferr.Mang", "mn fe", true, true},
      {"Fe.Mn+Ferr.Mang", "FERRO MANGANESE", true, true},
      {"Fe.Mn+Ferr.Mang", Ansi("Ferro-manganèse"), true, true},
      {"Fe.Mn+Ferr.Mang", "Ferraille", true, false},
      {"Fe.Mn+Ferr.Mang", "Manganese", true, false},
      {"Fe.Mn+Ferr.Mang", "FERRO MANGANESE", false, false},
      // "fe_p" alone is enough; "fe" without "phos" or "ph" is not.
      {"Fe.Phos+Fe_P+Fe.Ph", "FE_P 25", true, true},
      {"Fe.Phos+Fe_P+Fe.Ph", "Ferro phosphore", true, true},
      {"Fe.Phos+Fe_P+Fe.Ph", "Fe P", true, false},
      {"Fe.Phos+Fe_P+Fe.Ph", "Phosphore", true, false},
      // Exactly "-" negates the term; any other run of separators counts as none.
      {"Coke-Si", "Silicium", true, false},
      {"Coke-Si", "Fonte", true, true},
      {"-Si", "Coke", true, true},
      {"Coke+-Si", "Silicium", true, true},
      {"Coke -Si", "Silicium", true, true},
      {"Coke + Si", "Silicium", true, true},
      {"Coke  Si", "si", true, true},
      // Degenerate expressions.
      {"", "anything", true, false},
      {"+ -", "anything", true, false},
      {"Fe..Si+", "fe si", true, true},
      {"Fondants", "Fondants et laitiers", true, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Match_Keys(c.expression, c.text, c.ignore_case), c.match)
        << '"' << c.expression << "\" on \"" << c.text << "\" ignore " << c.ignore_case;
  }
}

}  // namespace
}  // namespace meltora
