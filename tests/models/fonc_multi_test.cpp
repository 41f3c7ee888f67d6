/*
 * Checks functions of several variables: their values, and the gradients and Hessians worked out
 * numerically from those values. An affine function and a quadratic with known derivatives serve
 * as references, and a vector of functions evaluates its members at one point. Points are plain
 * arrays counted from 0, while variables and matrix entries count from 1.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "models/fonc_multi.h"
#include "models/vect_fonc.h"

namespace meltora {
namespace {

// The constant comes first: {1, 2, 3} is 1 + 2 x_1 + 3 x_2, which gives 24 at (4, 5).
std::unique_ptr<Fonc_Affine> Affine(std::initializer_list<double> c) {
  return std::make_unique<Fonc_Affine>(std::make_unique<Vect_Reel>(c));
}

// f(x) = x_1² x_2 + 3 x_2²: a gradient (2 x_1 x_2, x_1² + 6 x_2) and Hessian
// ((2 x_2, 2 x_1), (2 x_1, 6)) to check the differences against.
class Quadratic final : public Fonc_Multi {
 public:
  // The dimension must be set here, since it decides which indices are valid and how much output
  // is written.
  Quadratic() { dimension_ = 2; }
  double Eval(std::span<const double> x) const override {
    return x[0] * x[0] * x[1] + 3 * x[1] * x[1];
  }
};

TEST(FoncAffine, ValueGradientAndHessian) {
  auto f = Affine({1, 2, 3});
  EXPECT_EQ(f->Dimension(), 2);
  std::vector<double> x{4, 5};
  EXPECT_EQ(f->Eval(x), 24.0);
  std::vector<double> g(2, 0.0);
  f->Gradient(x, g);
  EXPECT_NEAR(g[0], 2.0, 1e-6);
  EXPECT_NEAR(g[1], 3.0, 1e-6);
  Mat_Reel H(2, 2);
  for (int i = 1; i <= 2; ++i) {
    // Filling with 99 shows that the Hessian really writes its zeros.
    for (int j = 1; j <= 2; ++j) H.Put(i, j, 99);
  }
  f->Hessian(x, H);
  for (int i = 1; i <= 2; ++i) {
    for (int j = 1; j <= 2; ++j) EXPECT_NEAR(H.Get(i, j), 0.0, 1e-5);
  }
}

TEST(FoncAffine, WithoutCoefficientsHasNoVariableAndValueZero) {
  Fonc_Affine none;
  EXPECT_EQ(none.Dimension(), 0);
  EXPECT_EQ(none.Eval({}), 0.0);
  // An empty vector acts like no vector at all: the dimension is the coefficient count less one,
  // but not below 0.
  none.SetCoefs(std::make_unique<Vect_Reel>());
  EXPECT_EQ(none.Dimension(), 0);
  EXPECT_EQ(none.Eval({}), 0.0);
  auto constant = Affine({4});
  EXPECT_EQ(constant->Dimension(), 0);
  EXPECT_EQ(constant->Eval({}), 4.0);
  // A point shorter than the dimension.
  EXPECT_EQ(Affine({1, 2, 3})->Eval(std::vector<double>{1}), 0.0);
}

TEST(FoncMulti, GradientAndHessianOfANonlinearFunction) {
  const Quadratic f;
  std::vector<double> x{1.5, -2};
  std::vector<double> g(2);
  f.Gradient(x, g);
  EXPECT_NEAR(g[0], -6.0, 1e-6);
  EXPECT_NEAR(g[1], 2.25 - 12, 1e-6);
  Mat_Reel H(3, 3);
  f.Hessian(x, H);
  EXPECT_NEAR(H.Get(1, 1), -4.0, 1e-3);
  EXPECT_NEAR(H.Get(1, 2), 3.0, 1e-3);
  EXPECT_NEAR(H.Get(2, 1), 3.0, 1e-3);
  EXPECT_NEAR(H.Get(2, 2), 6.0, 1e-3);
  EXPECT_EQ(H.Get(3, 3), 0.0);  // beyond Dimension: untouched
  // A matrix too small for the two variables is left unchanged rather than partly filled.
  Mat_Reel small(1, 1);
  small.Put(1, 1, 7);
  f.Hessian(x, small);
  EXPECT_EQ(small.Get(1, 1), 7.0);
}

TEST(FoncMulti, PartialAndMixedLeaveThePointBitForBitUnchanged) {
  const Quadratic f;
  // Values just below 1 whose step added and taken off again does not come back exactly.
  std::vector<double> x{0.99995, 0.999999997};
  // These two checks keep the test meaningful: if adding and subtracting the step gave x back,
  // code that restores the point by subtraction would also pass.
  ASSERT_NE((x[0] + kCurvatureStep) - kCurvatureStep, x[0]);
  ASSERT_NE((x[1] + kSlopeStep) - kSlopeStep, x[1]);
  const std::vector<double> before = x;
  f.Partial(1, x);
  f.Partial(2, x);
  f.Mixed(1, 2, x);
  f.Mixed(2, 1, x);
  f.Mixed(1, 1, x);
  EXPECT_EQ(std::memcmp(x.data(), before.data(), sizeof(double) * 2), 0);
}

TEST(FoncMulti, OutOfRangeIndicesAndMissingOutputDoNothing) {
  const Quadratic f;
  std::vector<double> x{1, 2};
  EXPECT_EQ(f.Partial(0, x), 0.0);
  EXPECT_EQ(f.Partial(3, x), 0.0);
  EXPECT_EQ(f.Mixed(1, 3, x), 0.0);
  // The index is valid but the point has one value for two variables, so the result is 0.
  std::vector<double> shorter{1};
  EXPECT_EQ(f.Partial(1, shorter), 0.0);
  EXPECT_EQ(x, (std::vector<double>{1, 2}));
  f.Gradient(x, {});  // a null output array
  std::vector<double> one(1, -1);
  f.Gradient(x, one);
  EXPECT_EQ(one[0], -1.0);
  EXPECT_EQ(Fonc_Multi().Eval(x), 0.0);
  EXPECT_EQ(Fonc_Multi().Dimension(), 0);
}

TEST(VectFonc, EvaluatesEveryMember) {
  Vect_Fonc v;
  EXPECT_FALSE(v.OwnsContents);
  v.OwnsContents = true;
  // The vector owns its contents, so release() hands the function over and the vector destroys it.
  EXPECT_TRUE(v.Add(Affine({1, 2, 3}).release()));
  EXPECT_TRUE(v.Add(Affine({0, -1, 1}).release()));
  EXPECT_FALSE(v.Add(nullptr));
  std::vector<double> x{4, 5}, out(2);
  v.EvalAll(x, out);
  EXPECT_EQ(out, (std::vector<double>{24, 1}));
  std::vector<double> short_out(1, -1);
  v.EvalAll(x, short_out);
  EXPECT_EQ(short_out[0], -1.0);
}

}  // namespace
}  // namespace meltora
