/*
 * Holds the keys, units and name conversion shared by the CSV and JSON writers, so that both
 * describe a result in the same words. Changing a key or the order of groups here changes both
 * formats at once.
 */
#include "report/results_fields.h"

#include <array>

#include "platform/encoding.h"
#include "text/string_edit.h"

namespace meltora {

// Copies the scalars out of v into an ordered list, in which the writers keep the order of groups
// and fields. The keys are string literals, so the result stays usable after v is gone.
std::vector<Results_Group> Scalar_Groups(const Bed_Values& v) {
  std::vector<Results_Group> groups = {
      {"bed",
       {{"returns_kg", v.returns},
        {"total_charge_kg", v.total_charge},
        {"materials_cost", v.materials_cost},
        {"total_cost", v.total_cost},
        {"annual_production_kt", v.annual_production}}},
      {"returns_value",
       {{"marginal", v.marginal_returns_value}, {"average", v.average_returns_value}}},
      {"blast",
       {{"temperature_c", v.blast_temperature},
        {"mass_kg", v.blast_mass},
        {"oxygen_kg", v.oxygen},
        {"density_kg_m3", v.blast_density}}},
      {"iron",
       {{"hourly_production_t_h", v.hourly_production},
        {"temperature_c", v.iron_temperature},
        {"mn_equivalent_pct", v.mn_equivalent},
        {"sn_equivalent_pct", v.sn_equivalent}}},
      {"slag", {{"mass_kg", v.slag_mass}, {"basicity", v.basicity}}},
      {"top_gas",
       {{"density_kg_m3", v.gas_density},
        {"temperature_c", v.gas_temperature},
        {"mass_kg", v.gas_mass},
        {"pcs_mj", v.gas_pcs},
        {"lhv_mj_m3", v.gas_lhv},
        {"dust_kg", v.dust_mass}}},
  };
  const Bed_Valuation& b = v.valuation;
  // Without a valuation the group is left out rather than filled with zeros; the JSON writer then
  // adds a null in its place.
  if (v.valued) {
    groups.push_back({"valuation",
                      {{"blast_price", b.prices.blast},
                       {"blast_volume_nm3", b.blast_volume},
                       {"blast_cost", b.blast_cost},
                       {"gas_price", b.prices.gas},
                       {"gas_volume_nm3", b.gas_volume},
                       {"gas_cost", b.gas_cost},
                       {"heat_price", b.prices.heat},
                       {"heat_mj", b.heat},
                       {"heat_cost", b.heat_cost}}});
  }
  return groups;
}

const char* Family_Key(int category) {
  switch (category) {
    case 1:
      return "scrap";
    case 2:
      return "pig_iron";
    // Family 3 and any unlisted number end up here.
    default:
      return "other";
  }
}

// k must be 0 to 4, as it is not checked. The order of the names has to match the rows of the heat
// balance arrays, which the writers read with the same k.
const char* Heat_Row_Key(bool input, int k) {
  static constexpr std::array<const char*, 5> inputs = {"scrap", "pig_iron_and_returns",
                                                        "other_materials", "coke", "blast"};
  static constexpr std::array<const char*, 5> outputs = {"iron", "slag", "top_gas", "wall_losses",
                                                         "dust_and_water"};
  return (input ? inputs : outputs)[static_cast<std::size_t>(k)];
}

const char* Heat_Mass_Unit(bool input, int k) {
  // Gases are measured by volume: the blast is input 4, the top gas output 2.
  if (input) return k == 4 ? "Nm3" : "kg";
  if (k == 2) return "Nm3";
  // Iron and slag are in kg; wall losses and the dust and water row get no unit.
  return k < 2 ? "kg" : "";
}

std::string Export_Name(const std::string& ansi) {
  // Trimming is done on the single-byte text, before the conversion to UTF-8.
  return Utf8(Trimmed(ansi));
}

}  // namespace meltora
