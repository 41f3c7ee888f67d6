#pragma once
// The polynomial series: power, even and odd polynomials.
#include "models/serie_reel.h"

namespace meltora {

// c_1 + c_2 x + … + c_n x^(n−1).
class Poly_Puiss final : public Serie_Reel {
 public:
  using Serie_Reel::Serie_Reel;
  double Eval(double x) const override;
  // n − 1 coefficients i × c_(i+1).
  std::unique_ptr<Fonc_Reel> Derivative() const override;
  // n + 1 coefficients c_i / i after the constant, the constant making P(x0) = y0.
  std::unique_ptr<Fonc_Reel> Primitive(double x0, double y0) const override;
  std::int16_t Degree() const override { return static_cast<std::int16_t>(N() - 1); }
  std::unique_ptr<Obj_Base> NewOfType(Type_Code code) const override;
  Type_Code TypeCode() const override { return 22; }
};

// c_1 + c_2 x² + … + c_n x^(2n−2).
class Poly_Pair final : public Serie_Reel {
 public:
  using Serie_Reel::Serie_Reel;
  double Eval(double x) const override;
  // An odd polynomial of n − 1 coefficients 2i × c_(i+1).
  std::unique_ptr<Fonc_Reel> Derivative() const override;
  // The odd polynomial of coefficients c_i / (2i − 1): P(0) = 0, x0 and y0 are not used.
  std::unique_ptr<Fonc_Reel> Primitive(double x0, double y0) const override;
  std::int16_t Degree() const override { return static_cast<std::int16_t>(2 * (N() - 1)); }
  std::unique_ptr<Obj_Base> NewOfType(Type_Code code) const override;
  Type_Code TypeCode() const override { return 23; }
};

// x × (c_1 + c_2 x² + … + c_n x^(2n−2)).
class Poly_Impair final : public Serie_Reel {
 public:
  using Serie_Reel::Serie_Reel;
  double Eval(double x) const override;
  // An even polynomial of n coefficients (2i − 1) × c_i.
  std::unique_ptr<Fonc_Reel> Derivative() const override;
  // An even polynomial of n + 1 coefficients c_i / (2i) after the constant, the constant
  // making P(x0) = y0.
  std::unique_ptr<Fonc_Reel> Primitive(double x0, double y0) const override;
  // Every coefficient times s (an odd polynomial has no constant to take u).
  void Rescale(double u, double s) override;
  std::int16_t Degree() const override { return static_cast<std::int16_t>(2 * N() - 1); }
  std::unique_ptr<Obj_Base> NewOfType(Type_Code code) const override;
  Type_Code TypeCode() const override { return 24; }
};

}  // namespace meltora
