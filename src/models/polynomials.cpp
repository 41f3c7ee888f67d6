/*
 * Evaluates polynomials by Horner's scheme and derives or integrates them coefficient by
 * coefficient into new series. The even and odd classes store only the powers they use and run the
 * scheme on x². Their derivatives and primitives therefore swap class, while power polynomials
 * stay in theirs.
 */
#include "models/polynomials.h"

namespace meltora {

double Poly_Puiss::Eval(double x) const { return Horner(x); }

std::unique_ptr<Fonc_Reel> Poly_Puiss::Derivative() const {
  std::vector<double> d;
  // 5 + 3x + 2x² gives {3, 4}, that is 3 + 4x.
  for (int i = 1; i < N(); ++i) d.push_back(i * C(i + 1));
  return Sibling<Poly_Puiss>(d);
}

std::unique_ptr<Fonc_Reel> Poly_Puiss::Primitive(double x0, double y0) const {
  std::vector<double> e{0.0};
  for (int i = 1; i <= N(); ++i) e.push_back(C(i) / i);
  // e[0] is still 0 here, so Horner returns P(x0) without its constant. For f = 2, x0 = 3 and y0 =
  // 10 the constant is 10 − 6 = 4.
  e[0] = y0 - meltora::Horner(e.data(), static_cast<int>(e.size()), x0);
  return Sibling<Poly_Puiss>(e);
}

std::unique_ptr<Obj_Base> Poly_Puiss::NewOfType(Type_Code code) const {
  return New_Of_Own_Type(*this, code);
}

double Poly_Pair::Eval(double x) const { return Horner(x * x); }

std::unique_ptr<Fonc_Reel> Poly_Pair::Derivative() const {
  std::vector<double> d;
  for (int i = 1; i < N(); ++i) d.push_back(2 * i * C(i + 1));
  return Sibling<Poly_Impair>(d);
}

std::unique_ptr<Fonc_Reel> Poly_Pair::Primitive(double, double) const {
  std::vector<double> e;
  for (int i = 1; i <= N(); ++i) e.push_back(C(i) / (2 * i - 1));
  return Sibling<Poly_Impair>(e);
}

std::unique_ptr<Obj_Base> Poly_Pair::NewOfType(Type_Code code) const {
  return New_Of_Own_Type(*this, code);
}

double Poly_Impair::Eval(double x) const { return x * Horner(x * x); }

std::unique_ptr<Fonc_Reel> Poly_Impair::Derivative() const {
  std::vector<double> d;
  for (int i = 1; i <= N(); ++i) d.push_back((2 * i - 1) * C(i));
  return Sibling<Poly_Pair>(d);
}

std::unique_ptr<Fonc_Reel> Poly_Impair::Primitive(double x0, double y0) const {
  std::vector<double> e{0.0};
  for (int i = 1; i <= N(); ++i) e.push_back(C(i) / (2 * i));
  // The even primitive is a polynomial in x², hence x0 * x0 as the argument.
  e[0] = y0 - meltora::Horner(e.data(), static_cast<int>(e.size()), x0 * x0);
  return Sibling<Poly_Pair>(e);
}

void Poly_Impair::Rescale(double, double s) { Scale_All(s); }

std::unique_ptr<Obj_Base> Poly_Impair::NewOfType(Type_Code code) const {
  return New_Of_Own_Type(*this, code);
}

}  // namespace meltora
