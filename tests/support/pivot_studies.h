#pragma once
// Studies made from the cold-blast example (GRISE_VF.D) on which the pivot values meet a
// programme without solution, as study files hold them (Windows-1252 bytes).
#include <string>

namespace meltora::testing {

// The silicon of the iron comes from the pig irons alone: the scrap's silicon all goes to the
// slag (scrap yield 0), "Ferro-silicium 75" at 2200 EUR/t stays out of the optimal bed, and
// the iron and the returns hold 1.80 % Si. The bed holds "E3 lourde" and both pig irons; the
// change of "E3 lourde" (in the bed, so the others grow) brings silicon that no free material
// can take back.
std::string Pig_Iron_Silicon_Study(const std::string& example);

// The same with "Bocages mécaniques" limited to 0 kg/t: the practical reference bed charges
// 10 g/t of it, and its silicon is again more than the aim with nothing free to take it back.
std::string No_Practical_Bed_Study(const std::string& example);

// The study with the reference mark on the material line that starts with utf8_name.
std::string With_Reference(const std::string& study, const std::string& utf8_name);

}  // namespace meltora::testing
