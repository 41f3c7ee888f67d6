/*
 * Checks the figures derived from a solved bed: iron, slag, top gas and blast are each computed
 * from one fixed bed vector and compared with sums written out by hand. Calc_Fonte comes first
 * where slag or gas is tested, because those sums use the iron and manganese it leaves in Q of the
 * same Bed_Results. The blast test needs no earlier step and starts from a fresh result. Exact
 * equality is kept for values expected to be zero or carried over without arithmetic.
 */
#include "engine/result_quantities.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/engine_fixture.h"
#include "thermo/blast_air.h"

namespace meltora {
namespace {

using namespace meltora::testing;

// An absolute tolerance, some 45 times the spacing of doubles at 1: it admits rounding but not a
// shortened constant.
constexpr double kTol = 1e-14;
// The expected sums read this by position: entries 1 to 3 are charged metal, 4 is the coke, 6 the
// blast, and 7 and 8 reappear as CO and CO2 of the top gas. Reordering it breaks every test here.
const Vect_Reel kBed{0.1, 0.05, 0.56, 0.16, 0.012, 1.3, 0.175, 0.275, 0.4};

TEST(CalcFonte, IronAndReturnsCompositions) {
  const Small_Bed bed;
  Bed_Results r;
  Calc_Fonte(bed.Results(), kBed, r);
  const double mn = 0.1 * 0.75 * 0.005 + 0.05 * 0.7 * 0.008 + 0.56 * 0.8 * 0.006;
  // The returns are 0.3 of the charge and carry the iron's own manganese, so P = mn + 0.3 * 0.8 *
  // P. With mn = 0.003343 this gives 0.003343 / 0.76, about 0.0044.
  const double P_mn = mn / (1 - 0.8 * 0.3);  // the returns bring 80 % of their Mn back
  EXPECT_NEAR(r.P.Get(kMn), P_mn, kTol);
  EXPECT_NEAR(r.Q.Get(kMn), P_mn, kTol);
  EXPECT_EQ(r.P.Get(kC), 0.034);
  EXPECT_NEAR(r.P.Get(kSi),
              0.3 * 0.02 * 0.9 + 0.1 * 0.8 * 0.003 + 0.05 * 0.8 * 0.002 + 0.56 * 0.9 * 0.03, kTol);
  EXPECT_EQ(r.Q.Get(kC), 0.033);
  EXPECT_EQ(r.Q.Get(kSi), 0.02);
  // Iron is the balance of Q, so an error in manganese shows here too, and again in P through the
  // returns' term.
  const double Q_fe = 1 - 0.033 - 0.02 - P_mn;
  EXPECT_NEAR(r.Q.Get(kFe), Q_fe, kTol);
  EXPECT_NEAR(r.P.Get(kFe),
              0.3 * Q_fe * 0.995 + 0.1 * 0.99 * 0.97 + 0.05 * 0.99 * 0.95 + 0.56 * 0.995 * 0.92,
              kTol);
  for (int e : {kCa, kAl, kH, kO, kX}) {
    EXPECT_EQ(r.P.Get(e), 0.0) << e;
    EXPECT_EQ(r.Q.Get(e), 0.0) << e;
  }
}

TEST(CalcFonte, WithoutReturnsTheIronHoldsThePlainSums) {
  Small_Bed bed;
  // Without returns the division by 0.76 disappears. The 0.5 below halves manganese between P and
  // Q, from 0.003343 to 0.0016715, a step the previous test cannot show because both are equal
  // there.
  bed.model->Return_Data().Put(1, 0.0);
  bed.model->Return_Data().Put(4, 0.5);
  Bed_Results r;
  Calc_Fonte(bed.Results(), kBed, r);
  const double mn = 0.1 * 0.75 * 0.005 + 0.05 * 0.7 * 0.008 + 0.56 * 0.8 * 0.006;
  EXPECT_NEAR(r.P.Get(kMn), mn, kTol);
  EXPECT_NEAR(r.Q.Get(kMn), 0.5 * mn, kTol);
  EXPECT_EQ(r.Q.Get(kC), 0.033);
  EXPECT_EQ(r.Q.Get(kSi), 0.02);
  EXPECT_NEAR(r.P.Get(kSi), 0.1 * 0.8 * 0.003 + 0.05 * 0.8 * 0.002 + 0.56 * 0.9 * 0.03, kTol);
}

TEST(CalcLaitier, OxidesOfTheSlagAndBasicity) {
  const Small_Bed bed;
  Bed_Results r;
  Calc_Fonte(bed.Results(), kBed, r);
  Calc_Laitier(bed.Results(), kBed, r);
  const double Q_fe = r.Q.Get(kFe);
  const double Q_mn = r.Q.Get(kMn);
  EXPECT_NEAR(r.S.Get(kFe),
              (0.3 * Q_fe * 0.002 + 0.1 * 0.97 * 0.005 + 0.05 * 0.95 * 0.005 + 0.56 * 0.92 * 0.002) /
                  0.8,
              kTol);
  // Each divisor turns the mass of an element into that of its oxide: for aluminium below, 0.16 *
  // 0.01 = 0.0016 over 0.5 gives 0.0032.
  const double si = (0.3 * 0.02 * 0.1 + 0.1 * 0.003 * 0.2 + 0.05 * 0.002 * 0.2 +
                     0.56 * 0.03 * 0.1 + 0.16 * 0.02) / 0.5;
  const double mn =
      (0.3 * Q_mn * 0.2 + 0.1 * 0.005 * 0.25 + 0.05 * 0.008 * 0.3 + 0.56 * 0.006 * 0.2) / 0.8;
  const double ca = (0.16 * 0.005 + 0.012 * 0.38) / 0.7;
  const double al = 0.16 * 0.01 / 0.5;
  EXPECT_NEAR(r.S.Get(kSi), si, kTol);
  EXPECT_NEAR(r.S.Get(kMn), mn, kTol);
  EXPECT_NEAR(r.S.Get(kCa), ca, kTol);
  EXPECT_NEAR(r.S.Get(kAl), al, kTol);
  EXPECT_NEAR(r.S.Get(kX),
              (0.1 * 0.01 + 0.05 * 0.02 + 0.56 * 0.004 + 0.16 * 0.03 + 0.012 * 0.02) / 0.5, kTol);
  EXPECT_EQ(r.S.Get(kC), 0.0);
  EXPECT_EQ(r.S.Get(kO), 0.0);
  // Manganese counts with calcium on the basic side, and iron is left out: about 0.00913 / 0.01432
  // = 0.64.
  EXPECT_NEAR(Indice_Basicite(*bed.thermo, r.S), (ca + mn) / (si + al), kTol);
  EXPECT_EQ(r.Basicity, Indice_Basicite(*bed.thermo, r.S));
  // Without silica or alumina the index is not defined: 0, never a division by zero.
  Vect_Reel basic_only;
  Put_Values(basic_only, kElements, {{kCa, 0.02}, {kMn, 0.01}});
  EXPECT_EQ(Indice_Basicite(*bed.thermo, basic_only), 0.0);
}

TEST(CalcGaz, TopGasAndDust) {
  const Small_Bed bed;
  Bed_Results r;
  Calc_Fonte(bed.Results(), kBed, r);
  Calc_Gaz(bed.Results(), kBed, r);
  // Iron goes to the dust as its oxide; the coke's hydrogen leaves as water vapour.
  EXPECT_NEAR(r.Go.Get(kFe),
              (0.1 * 0.97 * 0.005 + 0.05 * 0.95 * 0.005 + 0.56 * 0.92 * 0.003 +
               0.3 * r.Q.Get(kFe) * 0.003) / 0.8,
              kTol);
  EXPECT_EQ(r.Go.Get(kH), 0.0);
  // CO, CO2 and N2 are the programme's and the blast's.
  EXPECT_EQ(r.Gt.Get(kCO), 0.175);
  EXPECT_EQ(r.Gt.Get(kCO2), 0.275);
  EXPECT_NEAR(r.Gt.Get(kN2), 1.3 * Blast_N2(), kTol);
  EXPECT_NEAR(r.Gt.Get(kH2O), 0.16 * 0.005 / 0.1 + 1.3 * Blast_H2O() * 0.05, kTol);
  // The blast's moisture is split: 5 % stays water in the line above, and 95 % becomes hydrogen at
  // 2.016 / 18.0154, about 0.112 of its mass.
  EXPECT_NEAR(r.Gt.Get(kH2), 1.3 * Blast_H2O() * 0.95 * 2.016 / 18.0154, kTol);
  EXPECT_EQ(r.Gt.Get(kO2), 0.0);
  // Volumes use these whole molar masses, indexed by gas number less one, while the split of water
  // above uses the finer ones. Exchanging them would exceed the tolerance.
  const double mm[] = {28, 44, 28, 32, 18, 2};
  double moles = 0;
  for (int g = 1; g <= kGases; ++g) moles += r.Gt.Get(g) / mm[g - 1];
  EXPECT_NEAR(r.Vt, moles * 1000 / 44.601, 1e-12);
  EXPECT_NEAR(r.GtFrac.Get(kCO), 0.175 / 28 / moles, kTol);
  EXPECT_NEAR(r.Rho_t, r.Gt.Sum() / r.Vt, kTol);
}

TEST(CalcVent, BlastWithTheInjectedOxygen) {
  const Small_Bed bed;
  Bed_Results r;
  Calc_Vent(bed.Results(), kBed, r);
  // The oxygen is given as a volume: 7 * 1.4267 / 1000 adds 0.0099869 to the blast of 1.3.
  const double o2 = 7 * 1.4267 / 1000;
  const double mb = 1.3 + o2;
  EXPECT_NEAR(r.Mb, mb, kTol);
  EXPECT_NEAR(r.Gb.Get(kO2), (Blast_O2() * 1.3 + o2) / mb, kTol);
  EXPECT_NEAR(r.Gb.Get(kN2), Blast_N2() * 1.3 / mb, kTol);
  EXPECT_NEAR(r.Gb.Sum(), 1.0, kTol);
  const double moles = (Blast_O2() * 1.3 + o2) / 32 + Blast_N2() * 1.3 / 28 +
                       Blast_H2O() * 1.3 / 18;
  EXPECT_NEAR(r.Rho_b, mb / (moles * 1000 / 44.601), 1e-12);
  EXPECT_NEAR(r.GbFrac.Get(kN2), Blast_N2() * 1.3 / 28 / moles, kTol);
  // No blast and no oxygen: zeros, no division by zero.
  Small_Bed cold;
  // The injected oxygen comes from the model and not from the bed, so a bed of zeros alone would
  // still leave mass in the blast.
  cold.model->Comb_Data().Put(2, 0.0);
  Bed_Results none;
  Calc_Vent(cold.Results(), Vect_Reel{0, 0, 0, 0, 0, 0, 0, 0, 0}, none);
  EXPECT_EQ(none.Mb, 0.0);
  EXPECT_EQ(none.Rho_b, 0.0);
  EXPECT_EQ(none.Gb.Sum(), 0.0);
}

}  // namespace
}  // namespace meltora
