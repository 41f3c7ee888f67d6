/*
 * Derives the mass fractions and normal density of a fixed moist-air mixture from constant masses.
 * The three fractions share the divisor kBlastMass and so add up to 1.
 */
#include "thermo/blast_air.h"

namespace meltora {
namespace {

constexpr double kWaterDivisor = 9.19136243155962;
constexpr double kWater = 15.0 / kWaterDivisor;
// Equals kOxygen + kNitrogen and must change with them, or the fractions no longer add up to 1.
constexpr double kDryAir = 137.382542803784;
constexpr double kOxygen = 31.9988;
constexpr double kNitrogen = 105.383742803784;
constexpr double kMolarMassN2 = 28.0134;
constexpr double kMolarMassH2O = 18.015;
constexpr double kMolesPerNm3 = 44.601;

constexpr double kBlastMass = kWater + kDryAir;

}  // namespace

double Blast_O2() { return kOxygen / kBlastMass; }

double Blast_N2() { return kNitrogen / kBlastMass; }

double Blast_H2O() { return kWater / kBlastMass; }

// The bracket is the moles in one gram of blast, about 1 / 28.65, which gives about 1.28 kg per
// normal m³. kOxygen also serves as the molar mass of O2.
double Blast_Density() {
  return kMolesPerNm3 /
         (Blast_N2() / kMolarMassN2 + Blast_O2() / kOxygen + Blast_H2O() / kMolarMassH2O) / 1000.0;
}

}  // namespace meltora
