#pragma once
// The Fourier-type series of period L (ω = 2π / L): the full series, the cosine series and the
// sine series, with analytic slopes and curvatures.
#include "models/serie_reel.h"

namespace meltora {

inline constexpr double kTwoPi = 6.283185307179586;

// What the three Fourier-type series share: the period, which is not part of the stored record
// (a loaded series has the period 2π).
class Serie_Periodique : public Serie_Reel {
 public:
  using Serie_Reel::Serie_Reel;

  double Period() const { return period_; }
  // A period of 0 or one that is not finite is refused.
  void SetPeriod(double period);
  double Omega() const { return kTwoPi / period_; }

  double Eval(double x) const override { return Sum(x, 0); }
  double Slope(double x) const override { return Sum(x, 1); }
  double Curvature(double x) const override { return Sum(x, 2); }
  // Status 4 unless source is of the same class; otherwise a copy, period included.
  void Assign(const Obj_Base& source) override;
  void Reset() override;

 protected:
  // Value (order 0), slope (1) or curvature (2) of the series at x.
  virtual double Sum(double x, int order) const = 0;
  // Order 0, 1 or 2 of a cos(θ) + b sin(θ) where θ = jωx grows at rate jw.
  static double Harmonic(int order, double jw, double a, double b, double angle);
  // A new series of class T of the same period on the given coefficients, without the trailing
  // coefficients below 1e-50 in magnitude (at least one is kept).
  template <class T>
  std::unique_ptr<Fonc_Reel> Derived(std::vector<double> d) const;

 private:
  double period_ = kTwoPi;
};

// c_1 + Σ_(j=1..m) (c_2j cos(jωx) + c_(2j+1) sin(jωx)), m = (n − 1) div 2, plus
// c_n cos((m+1)ωx) when n − 1 is odd.
class Serie_Fourier final : public Serie_Periodique {
 public:
  using Serie_Periodique::Serie_Periodique;
  std::unique_ptr<Fonc_Reel> Derivative() const override;
  std::unique_ptr<Obj_Base> NewOfType(Type_Code code) const override;
  Type_Code TypeCode() const override { return 25; }

 protected:
  double Sum(double x, int order) const override;
};

// c_1 + Σ_(i=2..n) c_i cos((i−1)ωx).
class Serie_Cos final : public Serie_Periodique {
 public:
  using Serie_Periodique::Serie_Periodique;
  // A sine series of n − 1 coefficients −iω c_(i+1).
  std::unique_ptr<Fonc_Reel> Derivative() const override;
  std::unique_ptr<Obj_Base> NewOfType(Type_Code code) const override;
  Type_Code TypeCode() const override { return 26; }

 protected:
  double Sum(double x, int order) const override;
};

// Σ_(i=1..n) c_i sin(iωx).
class Serie_Sin final : public Serie_Periodique {
 public:
  using Serie_Periodique::Serie_Periodique;
  // A cosine series of n + 1 coefficients 0, iω c_i.
  std::unique_ptr<Fonc_Reel> Derivative() const override;
  // Every coefficient times s: a sine series has no constant term to take u.
  void Rescale(double u, double s) override;
  std::unique_ptr<Obj_Base> NewOfType(Type_Code code) const override;
  Type_Code TypeCode() const override { return 27; }

 protected:
  double Sum(double x, int order) const override;
};

}  // namespace meltora
