#include <gtest/gtest.h>

#include "engine/dilution.h"
#include "thermo/gas_measures.h"

namespace meltora {
namespace {

// CO, CO2, H2, H2O, CH4.
const Vect_Reel kMolarMass{28.0106, 44.01, 2.016, 18.0154, 16.043};
const Vect_Reel kPcs{10.1, 0.0, 141.8, 0.0, 55.5};

TEST(GasMeasures, MolarFractionsAndVolume) {
  const Vect_Reel masses{28.0106, 44.01, 0, 0, 0};  // one mole each
  const auto m = MolFrac(masses, kMolarMass);
  EXPECT_NEAR(m.fractions->Get(1), 0.5, 1e-15);
  EXPECT_NEAR(m.fractions->Get(2), 0.5, 1e-15);
  EXPECT_NEAR(m.volume, 2.0 * 1000 / 44.601, 1e-12);
  const auto none = MolFrac(Vect_Reel{0, 0, 0, 0, 0}, kMolarMass);
  EXPECT_EQ(none.volume, 0.0);
  EXPECT_EQ(none.fractions->Sum(), 0.0);
}

TEST(GasMeasures, LowerHeatingValueRemovesTheWaterLatentHeat) {
  const Vect_Reel masses{0, 0, 2.016, 18.0154, 0};  // one mole of H2, one of H2O
  const double water = 18.0154 + 18.0154;
  const double expected = 44.601 * (141.8 * 2.016 - 2.43 * water) / (1000 * 2);
  EXPECT_NEAR(LHV(masses, kMolarMass, kPcs, 3, 4, 5), expected, 1e-12);
  // Without the hydrogen species in the registry, no correction.
  EXPECT_NEAR(LHV(masses, kMolarMass, kPcs, 0, 0, 0), 44.601 * 141.8 * 2.016 / 2000, 1e-12);
  EXPECT_EQ(LHV(Vect_Reel{0, 0, 0, 0, 0}, kMolarMass, kPcs, 3, 4, 5), 0.0);
  EXPECT_NEAR(Rho(28.0106), 101.305 * 28.0106 / 2271.36, 1e-15);
}

TEST(Dilution, FirstAndSecondOrderTerms) {
  Mat_Reel m(4, 2);
  // first order: M(1,1)=1, M(1,2)=2, M(2,1)=3, M(2,2)=4; second order rows 3 and 4.
  const double values[4][2] = {{1, 2}, {3, 4}, {5, 6}, {7, 8}};
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 2; ++j) m.Put(i, j, values[i - 1][j - 1]);
  const double c = 0.03, si = 0.02, h0c = 0.5, h0si = -4.0;
  // Written out by hand: s_q = M(q+2,1) c + M(q+2,2) si.
  const double s1 = 5 * c + 6 * si, s2 = 7 * c + 8 * si;
  const double expected = c * (h0c + c * (1 + s1) + si * (2 + s2)) +
                          si * (h0si + c * (3 + s1) + si * (4 + s2));
  EXPECT_NEAR(DilCS(h0c, h0si, m, c, si), expected, 1e-15);
  EXPECT_EQ(DilCS(h0c, h0si, m, 0, 0), 0.0);
}

}  // namespace
}  // namespace meltora
