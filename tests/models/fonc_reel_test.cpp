/*
 * Checks functions of one variable: polynomials, trigonometric series and sums of functions. Exact
 * coefficient comparisons come first, then a shared table of sample functions is run through
 * derivative, primitive and rescaling tests. There the results are compared with numeric
 * differentiation or with a second, unmodified instance of the same function.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "models/fourier_series.h"
#include "models/polynomials.h"
#include "models/somme_fonc.h"

namespace meltora {
namespace {

// An empty result covers both a function that is not a series and a series without coefficients.
std::vector<double> Coefs_Of(const Fonc_Reel& f) {
  const auto* s = dynamic_cast<const Serie_Reel*>(&f);
  return s != nullptr && s->Coefs() != nullptr ? s->Coefs()->Elements() : std::vector<double>{};
}

// Central difference, far more accurate than the forward differences under test.
double Numeric_Slope(const Fonc_Reel& f, double x) {
  // The error of a central difference falls with h², about 1e-10 here, while rounding adds roughly
  // 1e-16 / h = 1e-11; a much smaller h would let rounding dominate.
  const double h = 1e-5;
  return (f.Eval(x + h) - f.Eval(x - h)) / (2 * h);
}

template <class T>
std::unique_ptr<Fonc_Reel> Periodic(std::initializer_list<double> c, double period) {
  // The period is set while the type is still T, before the pointer is converted to the base class
  // on return.
  auto f = std::make_unique<T>(c);
  f->SetPeriod(period);
  return f;
}

// Both terms are released into the sum, so the caller keeps no pointer to them.
std::unique_ptr<Fonc_Reel> Sum_Of(std::unique_ptr<Fonc_Reel> a, std::unique_ptr<Fonc_Reel> b) {
  auto sum = std::make_unique<Somme_Fonc>();
  sum->Add(a.release());
  sum->Add(b.release());
  return sum;
}

TEST(PolyPuiss, ValueDerivativeAndPrimitiveOfOneTwoThree) {
  const Poly_Puiss p{1, 2, 3};
  EXPECT_EQ(p.Eval(1), 6.0);
  EXPECT_EQ(p.Eval(0), 1.0);
  // 1 − 4 + 12 = 9: the negative x shows that the signs of odd and even powers are kept.
  EXPECT_EQ(p.Eval(-2), 9.0);
  EXPECT_EQ(Coefs_Of(*p.Derivative()), (std::vector<double>{2, 6}));
  EXPECT_EQ(Coefs_Of(*p.Primitive(0, 5)), (std::vector<double>{5, 1, 1, 1}));
  // The constant makes P(x0) = y0 away from 0 too: P(2) = c + 2 + 4 + 8.
  EXPECT_EQ(Coefs_Of(*p.Primitive(2, 20)), (std::vector<double>{6, 1, 1, 1}));
}

TEST(FoncReel, NumericSlopeAndCurvatureOfXSquared) {
  const Poly_Puiss square{0, 0, 1};
  // For x² a forward difference gives 2x plus the step itself, so this tolerance also limits how
  // large the step may be.
  EXPECT_NEAR(square.Slope(1), 2.0, 1e-7);
  EXPECT_NEAR(square.Curvature(1), 2.0, 1e-4);
}

TEST(FoncReel, BaseIsTheIdentityWithoutDerivativeOrPrimitive) {
  // The base class returns x itself; null stands for "no derivative" or "no primitive", and degree
  // −1 for "not a polynomial".
  const Fonc_Reel f;
  EXPECT_EQ(f.Eval(3.5), 3.5);
  EXPECT_EQ(f.Derivative(), nullptr);
  EXPECT_EQ(f.Primitive(0, 1), nullptr);
  EXPECT_EQ(f.Degree(), -1);
  EXPECT_EQ(f.TypeCode(), 0);
}

TEST(SerieFourier, FourCoefficientsUseTheLastWithTwiceTheAngle) {
  const Serie_Fourier f{0.5, 1, -2, 0.75};
  const double x = 0.3;
  EXPECT_NEAR(f.Eval(x), 0.5 + std::cos(x) - 2 * std::sin(x) + 0.75 * std::cos(2 * x), 1e-15);
  // d/dx: −sin x − 2 cos x − 1.5 sin 2x, in the full series' order (c, cos, sin, cos2, sin2).
  EXPECT_EQ(Coefs_Of(*f.Derivative()), (std::vector<double>{0, -2, -1, 0, -1.5}));
}

TEST(SerieFourier, PeriodSetsTheAngularFrequency) {
  // A period of 4 gives an angular frequency of π / 2, so x = 1 is the peak of the sine and the
  // value is the coefficient, 2.
  auto f = Periodic<Serie_Sin>({2}, 4.0);
  EXPECT_NEAR(f->Eval(1.0), 2.0, 1e-15);  // sin(2π / 4)
  auto g = Periodic<Serie_Sin>({2}, 0.0);  // refused: the period stays 2π
  EXPECT_NEAR(g->Eval(kTwoPi / 4), 2.0, 1e-15);
}

TEST(SerieFourier, DerivativesDropTrailingNegligibleCoefficients) {
  // 1 + 2 sin x has the derivative 2 cos x, that is (0, 2, 0) before the trailing zero is dropped.
  // A sine series of zeros still keeps one coefficient, while a constant cosine series keeps none.
  EXPECT_EQ(Coefs_Of(*Serie_Fourier{1, 0, 2}.Derivative()), (std::vector<double>{0, 2}));
  EXPECT_EQ(Coefs_Of(*Serie_Sin{0, 0}.Derivative()), (std::vector<double>{0}));
  EXPECT_EQ(Coefs_Of(*Serie_Cos{3}.Derivative()), std::vector<double>{});
}

TEST(SerieReel, WithoutCoefficientsEvaluatesToZero) {
  EXPECT_EQ(Poly_Puiss{}.Eval(2), 0.0);
  EXPECT_EQ(Poly_Impair{}.Eval(2), 0.0);
  EXPECT_EQ(Serie_Fourier{}.Eval(2), 0.0);
  EXPECT_EQ(Serie_Cos{}.Slope(2), 0.0);
  EXPECT_EQ(Serie_Sin{}.Curvature(2), 0.0);
  // The derivative of a constant is the series without coefficients.
  EXPECT_EQ(Poly_Puiss{4}.Derivative()->Eval(3), 0.0);
  EXPECT_EQ(Serie_Fourier{}.Derivative()->Eval(3), 0.0);
}

TEST(SerieReel, Degrees) {
  // Three coefficients reach x² in a full polynomial, x⁴ with even powers only and x⁵ with odd
  // powers only.
  EXPECT_EQ(Poly_Puiss({1, 2, 3}).Degree(), 2);
  EXPECT_EQ(Poly_Pair({1, 2, 3}).Degree(), 4);
  EXPECT_EQ(Poly_Impair({1, 2, 3}).Degree(), 5);
  EXPECT_EQ(Serie_Cos({1, 2, 3}).Degree(), -1);
}

TEST(SommeFonc, WithoutTermsIsZero) {
  Somme_Fonc sum;
  EXPECT_EQ(sum.Eval(7), 0.0);
  auto d = sum.Derivative();
  // An empty sum has a derivative, the zero function; null is kept for terms that cannot be
  // differentiated.
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->Eval(7), 0.0);
  EXPECT_EQ(sum.Primitive(0, 3)->Eval(7), 0.0);
}

TEST(SommeFonc, ATermWithoutDerivativeOrPrimitiveGivesNone) {
  // The plain Fonc_Reel has no derivative, so the whole sum has none: dropping that term would
  // give a wrong function. The sine below can be differentiated but has no primitive.
  auto with_identity = Sum_Of(std::make_unique<Poly_Puiss>(std::initializer_list<double>{1}),
                              std::make_unique<Fonc_Reel>());
  EXPECT_EQ(with_identity->Derivative(), nullptr);
  auto with_sine = Sum_Of(std::make_unique<Poly_Puiss>(std::initializer_list<double>{1}),
                          std::make_unique<Serie_Sin>(std::initializer_list<double>{1}));
  EXPECT_NE(with_sine->Derivative(), nullptr);
  EXPECT_EQ(with_sine->Primitive(0, 1), nullptr);
}

TEST(SommeFonc, AddRefusesItselfAndTheTermPastTheLast) {
  Somme_Fonc sum;
  // The same stack object is added many times, so the sum must not own its terms or it would
  // delete it repeatedly.
  sum.OwnsContents = false;
  Poly_Puiss one{1};
  EXPECT_FALSE(sum.Add(&sum));
  EXPECT_FALSE(sum.Add(nullptr));
  for (int i = 0; i < Somme_Fonc::kMaxTerms; ++i) ASSERT_TRUE(sum.Add(&one));
  EXPECT_FALSE(sum.Add(&one));
  EXPECT_EQ(sum.Count(), Somme_Fonc::kMaxTerms);
  // Each term is the constant 1, so the value equals the number of terms and shows that the
  // refused one was not added.
  EXPECT_EQ(sum.Eval(0), Somme_Fonc::kMaxTerms);
}

struct Model_Case {
  const char* name;
  // Builds a fresh object at each call, so a test can change one instance and compare it with
  // another.
  std::function<std::unique_ptr<Fonc_Reel>()> make;
  // Selects the tolerance for Curvature: 1e-9 when true, 1e-2 for a numeric second difference.
  bool analytic_curvature;
  // States whether Primitive must return a function or null.
  bool has_primitive;
};

// The samples include even and odd Fourier counts, because an even count ends in a cosine without
// its sine, and periods other than 2π, where a forgotten frequency factor would show.
std::vector<Model_Case> Model_Cases() {
  using L = std::initializer_list<double>;
  return {
      {"Poly_Puiss", [] { return std::make_unique<Poly_Puiss>(L{1, -2, 0.5, 0.25}); }, false, true},
      {"Poly_Pair", [] { return std::make_unique<Poly_Pair>(L{2, -1, 0.3}); }, false, true},
      {"Poly_Impair", [] { return std::make_unique<Poly_Impair>(L{1.5, -0.4, 0.1}); }, false,
       true},
      {"Serie_Fourier even count", [] { return Periodic<Serie_Fourier>({0.5, 1, -2, 0.75}, 3); },
       true, false},
      {"Serie_Fourier odd count", [] { return Periodic<Serie_Fourier>({0.5, 1, -2, 0.75, 0.3}, kTwoPi); },
       true, false},
      {"Serie_Cos", [] { return Periodic<Serie_Cos>({1, 0.5, -0.25, 0.1}, 4); }, true, false},
      {"Serie_Sin", [] { return Periodic<Serie_Sin>({0.5, -1, 0.2}, 5); }, true, false},
      {"Somme_Fonc of polynomials",
       [] {
         return Sum_Of(std::make_unique<Poly_Puiss>(L{1, 2, 3}),
                       std::make_unique<Poly_Impair>(L{0.5, 0.2}));
       },
       false, true},
      {"Somme_Fonc with a sine",
       [] {
         return Sum_Of(std::make_unique<Poly_Puiss>(L{1, 2, 3}), Periodic<Serie_Sin>({1, 0.5}, 3));
       },
       false, false},
  };
}

TEST(FoncReel, DerivativesSlopesAndCurvaturesAgreeWithNumericDifferentiation) {
  for (const Model_Case& c : Model_Cases()) {
    SCOPED_TRACE(c.name);
    auto f = c.make();
    auto d = f->Derivative();
    ASSERT_NE(d, nullptr);
    auto d2 = d->Derivative();
    ASSERT_NE(d2, nullptr);
    for (double x : {-0.7, 0.3, 1.2}) {
      // The tolerance is relative for slopes above 1 and absolute below, so a slope near 0 does
      // not demand an impossible precision.
      const double slope = Numeric_Slope(*f, x);
      EXPECT_NEAR(d->Eval(x), slope, 1e-6 * std::max(1.0, std::fabs(slope))) << "x = " << x;
      EXPECT_NEAR(f->Slope(x), slope, 1e-6 * std::max(1.0, std::fabs(slope))) << "x = " << x;
      const double curvature = d2->Eval(x);
      EXPECT_NEAR(d2->Eval(x), Numeric_Slope(*d, x), 1e-6 * std::max(1.0, std::fabs(curvature)));
      // A forward second difference with k = 1e-4 is off by about k × f'''.
      EXPECT_NEAR(f->Curvature(x), curvature, c.analytic_curvature ? 1e-9 : 1e-2) << "x = " << x;
    }
  }
}

TEST(FoncReel, PrimitivesDifferentiateBackAndPassThroughTheGivenPoint) {
  for (const Model_Case& c : Model_Cases()) {
    SCOPED_TRACE(c.name);
    auto f = c.make();
    auto p = f->Primitive(0.4, 2.5);
    // Null is required where no primitive is expected, so the skip below cannot hide a missing
    // one.
    ASSERT_EQ(p != nullptr, c.has_primitive);
    if (!p) continue;
    for (double x : {-0.7, 0.3, 1.2}) EXPECT_NEAR(Numeric_Slope(*p, x), f->Eval(x), 1e-6);
    // An odd polynomial has no constant: the primitive of an even one passes through 0.
    const bool odd = p->TypeCode() == 24;
    EXPECT_NEAR(odd ? p->Eval(0) : p->Eval(0.4), odd ? 0.0 : 2.5, 1e-12);
  }
}

TEST(FoncReel, RescaleMapsFToSfPlusOneMinusSTimesU) {
  const double u = 10, s = 0.5;
  for (const Model_Case& c : Model_Cases()) {
    SCOPED_TRACE(c.name);
    auto f = c.make();
    auto g = c.make();
    // With u = 10 and s = 0.5 values move halfway towards 10: 6 becomes 3 + 5 = 8. Only g is
    // rescaled; f stays as the reference.
    g->Rescale(u, s);
    // Odd polynomials and sine series have no constant to take u; sums are left alone.
    const Type_Code code = f->TypeCode();
    // Code 24 is the odd polynomial, 27 the sine series and 28 the sum. The first two are only
    // multiplied by s, so 6 becomes 3.
    const bool no_constant = code == 24 || code == 27;
    for (double x : {-0.7, 0.3, 1.2}) {
      const double expected = code == 28 ? f->Eval(x)
                              : no_constant ? s * f->Eval(x)
                                            : s * f->Eval(x) + (1 - s) * u;
      EXPECT_NEAR(g->Eval(x), expected, 1e-12) << "x = " << x;
    }
  }
}

}  // namespace
}  // namespace meltora
