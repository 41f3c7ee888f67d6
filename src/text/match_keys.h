#pragma once
// Keyword expressions such as "Fe.Mn+Ferr.Mang": terms separated by '+', '-' and spaces, each
// term a list of parts separated by '.'.
#include <string_view>

namespace meltora {

// Whether text satisfies the expression. A term holds when each of its parts occurs in text.
// The value starts false; the separators before a term combine it: none or exactly "+" gives
// value OR term, exactly "-" gives value OR NOT term, and any other run counts as none.
bool Match_Keys(std::string_view expression, std::string_view text, bool ignore_case);

}  // namespace meltora
