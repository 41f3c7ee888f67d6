/*
 * Computes the density, molar fractions, normal volume and lower heating value of a gas. MolFrac
 * and LHV both start from Moles, which turns the masses into a mole count, and give zeros when
 * that count is not positive, so neither divides by zero. Paired vectors are read up to the
 * shorter length, and a species of zero molar mass adds nothing to the count.
 */
#include "thermo/gas_measures.h"

namespace meltora {
namespace {

constexpr double kMolesPerNm3 = 44.601;
constexpr double kLatentHeatWater = 2.43;

double Moles(const Vect_Reel& masses, const Vect_Reel& molar_mass) {
  double n = 0.0;
  for (int g = 1; g <= masses.GetCount() && g <= molar_mass.GetCount(); ++g) {
    if (molar_mass.Get(g) != 0.0) n += masses.Get(g) / molar_mass.Get(g);
  }
  return n;
}

}  // namespace

double Rho(double molar_mass) {
  return 101.305 * molar_mass / 2271.36;
}

Mol_Fractions MolFrac(const Vect_Reel& masses, const Vect_Reel& molar_mass) {
  Mol_Fractions result;
  result.fractions = std::make_unique<Vect_Reel>();
  result.fractions->SetCount(masses.GetCount());
  const double n = Moles(masses, molar_mass);
  if (n <= 0.0) return result;
  for (int g = 1; g <= masses.GetCount() && g <= molar_mass.GetCount(); ++g) {
    if (molar_mass.Get(g) != 0.0) result.fractions->Put(g, masses.Get(g) / molar_mass.Get(g) / n);
  }
  // 44.601 moles give a volume of 1000, the scale that the masses' unit carries.
  result.volume = n * 1000.0 / kMolesPerNm3;
  return result;
}

double LHV(const Vect_Reel& masses, const Vect_Reel& molar_mass, const Vect_Reel& pcs, int pos_h2,
           int pos_h2o, int pos_ch4) {
  const double n = Moles(masses, molar_mass);
  if (n <= 0.0) return 0.0;
  double higher = 0.0;
  for (int g = 1; g <= masses.GetCount() && g <= pcs.GetCount(); ++g) {
    higher += pcs.Get(g) * masses.Get(g);
  }
  // Adds the water already in the gas to the water formed by burning, about 8.94 per mass of H2
  // and 2.25 per mass of CH4. The latent heat of this sum is what separates the higher value from
  // the lower one.
  const double water = masses.Get_Or(pos_h2, 0.0) * 18.0154 / 2.016 + masses.Get_Or(pos_h2o, 0.0) +
                       masses.Get_Or(pos_ch4, 0.0) * 36.0288 / 16.043;
  return kMolesPerNm3 * (higher - kLatentHeatWater * water) / (1000.0 * n);
}

}  // namespace meltora
