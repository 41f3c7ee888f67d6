#pragma once
// The installed scrap file with the analysis of "E3 lourde" edited, for tests that take it in
// by a refresh.
#include <string>

namespace meltora::testing {

// data/FERRAILLES.TXT with the line of "E3 lourde" starting with `fe_c_si` instead of
// "97.588   0.180   0.200" and with `o_gangue` instead of its oxygen and gangue
// "0.300   0.500". Empty when the line is not as expected.
std::string Scrap_File_With_E3(const std::string& fe_c_si, const std::string& o_gangue);

}  // namespace meltora::testing
