/*
 * Checks a least-squares polynomial fit on two columns of a point table, the error measure that
 * judges such a fit, and a set of polynomials evaluated by number. The fit tests build a small
 * table, fit it, then pass the returned polynomial to the error function with the same column
 * numbers. Columns, coefficients and members count from 1.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "models/ajuste_poly.h"
#include "models/tab_poly.h"
#include "support/point_table.h"

namespace meltora {
namespace {

using namespace meltora::testing;

TEST(AjustePoly, ThreePointsOfDegreeTwoFitToRounding) {
  // These points lie on 1 + x + x², so the three coefficients are all 1.
  auto table = Table({{0, 1}, {1, 3}, {2, 7}});
  bool ok = false;
  auto p = Ajuste_Poly(*table, 1, 2, 2, ok);
  EXPECT_TRUE(ok);
  // The elimination divides by 5 on the way: the coefficients come within a few units in the
  // last place of 1, not exactly.
  ASSERT_EQ(p->N(), 3);
  for (int i = 1; i <= 3; ++i) EXPECT_NEAR(p->C(i), 1.0, 1e-13) << i;
  EXPECT_LT(Ecart_Ajust(*table, 1, 2, *p), 1e-15);
}

TEST(AjustePoly, StraightLineThroughFourPointsIsTheLeastSquaresOne) {
  // Columns in the other order: x is column 2.
  auto table = Table({{0, 0}, {1, 1}, {1, 2}, {3, 3}});
  bool ok = false;
  // With x = 0, 1, 2, 3 and y = 0, 1, 1, 3, the slope is 4.5 / 5 = 0.9 and the constant 1.25 − 0.9
  // × 1.5 = −0.1.
  auto p = Ajuste_Poly(*table, 2, 1, 1, ok);
  EXPECT_TRUE(ok);
  ASSERT_EQ(p->N(), 2);
  EXPECT_NEAR(p->C(1), -0.1, 1e-12);
  EXPECT_NEAR(p->C(2), 0.9, 1e-12);
  // Residuals 0.1, 0.2, −0.7, 0.4 against Σ y² = 11.
  EXPECT_NEAR(Ecart_Ajust(*table, 2, 1, *p), std::sqrt(0.7 / 11), 1e-12);
}

TEST(AjustePoly, DegreeThreeOnThreePointsIsSingular) {
  auto table = Table({{0, 1}, {1, 3}, {2, 7}});
  bool ok = true;
  // Four unknowns and three points leave no unique solution, yet a polynomial of four coefficients
  // still comes back; only ok reports the failure.
  auto p = Ajuste_Poly(*table, 1, 2, 3, ok);
  EXPECT_FALSE(ok);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->N(), 4);
}

TEST(AjustePoly, ZeroColumnGivesTheAbsoluteError) {
  auto table = Table({{0, 0}, {1, 0}, {2, 0}});
  bool ok = false;
  auto p = Ajuste_Poly(*table, 1, 2, 1, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(Ecart_Ajust(*table, 1, 2, *p), 0.0);
  // Σ y² is 0 here, so nothing can be divided by it: the constant 1 misses three zeros, giving √(1
  // + 1 + 1).
  EXPECT_DOUBLE_EQ(Ecart_Ajust(*table, 1, 2, Poly_Puiss{1}), std::sqrt(3.0));
}

TEST(AjustePoly, BadArgumentsFailWithoutReadingOutsideTheRows) {
  // Only the second row has a column 3, so checking that row alone would not be enough.
  auto table = Table({{0, 1}, {1, 3, 5}, {2, 7}});
  bool ok = true;
  EXPECT_EQ(Ajuste_Poly(*table, 1, 3, 1, ok)->N(), 2);
  EXPECT_FALSE(ok);
  ok = true;
  Ajuste_Poly(*table, 0, 2, 1, ok);
  EXPECT_FALSE(ok);
  ok = true;
  EXPECT_EQ(Ajuste_Poly(*table, 1, 2, -1, ok)->N(), 0);
  EXPECT_FALSE(ok);
  // A missing column gives infinity, whereas a table without rows gives 0.
  EXPECT_EQ(Ecart_Ajust(*table, 1, 3, Poly_Puiss{1}), INFINITY);
  EXPECT_EQ(Ecart_Ajust(Liste_Pts(), 1, 2, Poly_Puiss{1}), 0.0);
}

TEST(TabPoly, EvaluatesMembersByNumber) {
  Tab_Poly set;
  EXPECT_FALSE(set.OwnsContents);
  set.OwnsContents = true;
  set.SetCount(3);
  EXPECT_TRUE(set.Set(1, new Poly_Puiss{1, 2}));
  EXPECT_TRUE(set.Set(3, new Poly_Puiss{0, 0, 1}));
  EXPECT_TRUE(set.Set(3, new Poly_Puiss{0, 0, 2}));  // the replaced member is destroyed
  // A refused member stays with the caller; an owning set that kept this stack object would later
  // delete it.
  Poly_Puiss spare{9};
  EXPECT_FALSE(set.Set(4, &spare));
  EXPECT_FALSE(set.Set(0, &spare));
  EXPECT_EQ(set.Get(4), nullptr);
  EXPECT_EQ(set.Eval(1, 3), 7.0);
  EXPECT_EQ(set.Eval(2, 3), 0.0);  // never set
  EXPECT_EQ(set.Eval(3, 3), 18.0);
  EXPECT_EQ(set.Eval(0, 3), 0.0);
  EXPECT_EQ(set.Eval(4, 3), 0.0);

  std::vector<double> out(3, -1.0);
  set.EvalAll(2, out);
  EXPECT_EQ(out, (std::vector<double>{5, 0, 8}));
  // An output shorter than the set is left wholly untouched, not partly filled.
  std::vector<double> short_out(2, -1.0);
  set.EvalAll(2, short_out);
  EXPECT_EQ(short_out, (std::vector<double>{-1, -1}));

  auto d = set.Derivatives();
  EXPECT_TRUE(d->OwnsContents);
  ASSERT_EQ(d->Count(), 3);
  // An unset member keeps its number in the derivatives, as null.
  EXPECT_EQ(d->Get(2), nullptr);
  EXPECT_EQ(d->Eval(1, 5), 2.0);
  EXPECT_EQ(d->Eval(3, 5), 20.0);

  set.SetCount(-4);
  EXPECT_EQ(set.Count(), 0);
}

}  // namespace
}  // namespace meltora
