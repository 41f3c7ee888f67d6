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
  std::string fault;
};

std::unique_ptr<Oxidised> Oxidise(const Thermo_Base& thermo, const Element_Values& analysis) {
  auto r = std::make_unique<Oxidised>();
  Put_Values(r->a, kElements, analysis);
  r->g = FerrOxyd(r->a, kScrapMetalShare, thermo, 0, r->fault);
  return r;
}

// The fraction the programme oxidised, from the share of it the scrap keeps oxidised.
double Programme_Fraction(const Oxidised& r, int e) {
  const double g = r.g->Get(e);
  return g / (kScrapMetalShare + g * (1 - kScrapMetalShare));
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
    const auto r = Oxidise(*thermo, {{kFe, 0.97 - c.si}, {kSi, c.si}, {kO, 0.02}, {kX, 0.01}});
    EXPECT_NEAR(Metal(*r, kSi), c.kept, 1e-12) << c.si;
  }
}

TEST(FerrOxyd, AScrapWithoutSiliconHasNoSiliconOxide) {
  const auto thermo = Small_Thermo();
  const auto r = Oxidise(*thermo, {{kFe, 0.97}, {kO, 0.02}, {kX, 0.01}});
  ASSERT_NE(r->g, nullptr);
  EXPECT_EQ(r->g->Get(kSi), 0.0);
  EXPECT_EQ(r->a.Get(kSi), 0.0);
  for (int e = 1; e <= kElements; ++e) {
    EXPECT_TRUE(std::isfinite(r->a.Get(e)) && std::isfinite(r->g->Get(e))) << e;
  }
  EXPECT_GT(r->g->Get(kFe), 0.0);
}

// Free oxygen = O − 3/7 Ca (Ca oxide ratio 0.7); the catch-all lends at most half of itself,
// or all of it once the programme is loosened. Oxygen goes to silicon (30 per unit of oxygen)
// before iron (20): the programme's oxidised fractions follow by hand.
TEST(FerrOxyd, OxidisesWhatTheOxygenAllowsAndLoosensWhatCannotHold) {
  const auto thermo = Small_Thermo();
  struct Case {
    const char* what;
    Element_Values analysis;
    double fe, si;  // oxidised fractions of the programme
  };
  const Case cases[] = {
      // Si 0.2 %: the programme as it stands; silicon down to 95 % of it, iron the rest.
      {"Si 0.2 %",
       {{kFe, 0.97}, {kSi, 0.002}, {kO, 0.02}, {kX, 0.008}},
       (0.02 + 0.004 - 0.002 * 0.05) / 0.2425,
       0.05},
      // Heavily rusted: still the programme as it stands.
      {"rust O 8 %",
       {{kFe, 0.9}, {kSi, 0.002}, {kO, 0.08}, {kX, 0.018}},
       (0.08 + 0.009 - 0.002 * 0.05) / 0.225,
       0.05},
      // Silicon steel: 0.7 of its silicon should be oxide, but 0.4 % of oxygen binds 0.4.
      {"Si 1 %", {{kFe, 0.985}, {kSi, 0.01}, {kO, 0.003}, {kX, 0.002}}, 0.0, 0.4},
      // Cast-iron scrap: the oxygen binds 0.3 of its silicon, the rest stays metal.
      {"Si 2.5 %", {{kFe, 0.93}, {kC, 0.035}, {kSi, 0.025}, {kO, 0.005}, {kX, 0.005}}, 0.0, 0.3},
      // Bright scrap without oxygen or catch-all: everything stays metal.
      {"no oxygen", {{kFe, 0.99}, {kSi, 0.01}}, 0.0, 0.0},
      // Ca needs 0.43 % of oxygen: more than half the catch-all, less than all of it.
      {"Ca without oxygen",
       {{kFe, 0.984}, {kCa, 0.01}, {kX, 0.006}},
       (0.006 - 0.03 / 7) / 0.246,
       0.0},
  };
  for (const Case& c : cases) {
    const auto r = Oxidise(*thermo, c.analysis);
    ASSERT_NE(r->g, nullptr) << c.what << ": " << r->fault;
    EXPECT_TRUE(r->fault.empty()) << c.what;
    EXPECT_NEAR(Programme_Fraction(*r, kFe), c.fe, 1e-12) << c.what;
    EXPECT_NEAR(Programme_Fraction(*r, kSi), c.si, 1e-12) << c.what;
    for (int e = 1; e <= kElements; ++e) {
      EXPECT_GE(r->g->Get(e), 0.0) << c.what << " " << e;
      EXPECT_LE(r->g->Get(e), 1.0) << c.what << " " << e;
    }
  }
}

// Too much oxygen for the metals, or too little for the oxides the scrap holds anyway.
TEST(FerrOxyd, AnAnalysisThatNoProgrammeFitsIsNamedNotFatal) {
  const auto thermo = Small_Thermo();
  struct Case {
    const char* what;
    Element_Values analysis;
    const char* fault;
  };
  const Case cases[] = {
      {"O 30 %",
       {{kFe, 0.69}, {kSi, 0.002}, {kO, 0.3}, {kX, 0.008}},
       "son analyse a plus d'oxygène que son fer, son silicium et son aluminium ne peuvent en "
       "prendre."},
      {"Ca, no oxygen",
       {{kFe, 0.99}, {kCa, 0.01}},
       "son analyse n'a pas assez d'oxygène pour oxyder son calcium, son magnésium, son "
       "titane, son sodium et son potassium."},
  };
  for (const Case& c : cases) {
    std::unique_ptr<Oxidised> r;
    const auto shown = Fatal_Of([&] { r = Oxidise(*thermo, c.analysis); });
    EXPECT_TRUE(shown.title.empty()) << c.what;
    ASSERT_NE(r, nullptr) << c.what;
    EXPECT_EQ(r->g, nullptr) << c.what;
    EXPECT_EQ(r->fault, Ansi(c.fault)) << c.what;
  }
}

}  // namespace
}  // namespace meltora
