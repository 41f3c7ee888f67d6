#include "engine/ferr_oxyd.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/engine_fixture.h"
#include "platform/encoding.h"

namespace meltora {
namespace {

using namespace meltora::testing;

struct Oxidised {
  Vect_Reel a;
  std::unique_ptr<Vect_Reel> g;
};

std::unique_ptr<Oxidised> Oxidise(const Thermo_Base& thermo, const Element_Values& analysis) {
  auto r = std::make_unique<Oxidised>();
  Put_Values(r->a, kElements, analysis);
  std::string fault;
  r->g = FerrOxyd(r->a, kScrapMetalShare, thermo, 0, fault);
  return r;
}

// The metal a scrap keeps of an element: its content times its unoxidised fraction.
double Metal(const Oxidised& r, int e) {
  return r.a.Get(e) * (1 - r.g->Get(e));
}

TEST(FerrOxyd, AnAnalysisAbove100PercentSharesItsOxygenWithTheCatchAll) {
  const auto thermo = Small_Thermo();
  // 102.1 %: the catch-all would be -2.1 %; oxygen and catch-all both become 0.45 %.
  const auto r = Oxidise(*thermo, {{kFe, 0.98}, {kSi, 0.001}, {kMn, 0.01}, {kO, 0.03}});
  // Programme: 0.245 x1 + 0.001 x2 - x5 = 0.0045, x2 <= 0.05, x5 <= 0.00225; silicon
  // oxidises first (30 per unit of oxygen against 20 for iron), then iron takes the rest.
  const double x1 = (0.0045 + 0.00225 - 0.001 * 0.05) / 0.245;
  EXPECT_NEAR(r->a.Get(kFe), 0.98 * (1 - 0.2 * x1), 1e-12);
  EXPECT_NEAR(r->g->Get(kFe), 0.8 * x1 / (1 - 0.2 * x1), 1e-12);
  // The catch-all not oxidised by the programme turns into oxygen: 0.0045 + 2 × 0.00225.
  EXPECT_NEAR(r->a.Get(kO), 0.8 * 0.009, 1e-12);
  EXPECT_NEAR(r->a.Get(kX), 0.0, 1e-15);
  EXPECT_NEAR(r->a.Get(kMn), 0.01, 1e-15);
  // The oxidised group is wholly oxidised.
  EXPECT_EQ(r->g->Get(kCa), 1.0);
  EXPECT_EQ(r->g->Get(kX), 1.0);
}

TEST(FerrOxyd, KeepsSiliconAsMetal) {
  const auto thermo = Small_Thermo();
  struct Case {
    double si;
    double kept;
  };
  // Below 0.21 % the scrap keeps 95 % of its silicon, above it 0.2 % of the scrap.
  for (const Case c : {Case{0.001, 0.00095}, Case{0.01, 0.002}}) {
    const auto r =
        Oxidise(*thermo, {{kFe, 0.97 - c.si}, {kSi, c.si}, {kO, 0.02}, {kX, 0.01}});
    EXPECT_NEAR(Metal(*r, kSi), c.kept, 1e-12) << c.si;
  }
}

TEST(FerrOxyd, AScrapWithoutSiliconHasNoSiliconOxide) {
  const auto thermo = Small_Thermo();
  const auto r = Oxidise(*thermo, {{kFe, 0.97}, {kO, 0.02}, {kX, 0.01}});
  EXPECT_EQ(r->g->Get(kSi), 0.0);
  EXPECT_EQ(r->a.Get(kSi), 0.0);
  for (int e = 1; e <= kElements; ++e) {
    EXPECT_TRUE(std::isfinite(r->a.Get(e)) && std::isfinite(r->g->Get(e))) << e;
  }
  EXPECT_GT(r->g->Get(kFe), 0.0);
}

TEST(FerrOxyd, AProgrammeWithoutSolutionIsFatal) {
  const auto thermo = Small_Thermo();
  // 1 % of silicon must be at least 70 % oxidised, but the scrap holds no oxygen.
  const auto shown = Fatal_Of([&] { Oxidise(*thermo, {{kFe, 0.99}, {kSi, 0.01}}); });
  EXPECT_EQ(shown.title, Ansi("Erreur fatale, unité Mel_Tool / FerrOxyd"));
  EXPECT_EQ(shown.message, "Pb calcul oxydation ferraille par SIMPLEXE");
}

}  // namespace
}  // namespace meltora
