/*
 * Evaluates and differentiates trigonometric series whose coefficients are numbered from 1. Value,
 * slope and curvature share one path: a Sum adds the step ωx to a running angle and has Harmonic
 * work out each term for the requested order. Derivative builds a new series instead, passing its
 * coefficients to Derived, which trims them and carries the period over. Cosine and sine series
 * turn into each other, while the full series stays in its own class.
 */
#include "models/fourier_series.h"

#include <algorithm>
#include <cmath>

namespace meltora {
namespace {

constexpr double kNegligible = 1e-50;

}  // namespace

void Serie_Periodique::SetPeriod(double period) {
  // Omega divides by period_, so 0 must not get in. A refused value leaves the former period in
  // place and sets no status.
  if (period != 0.0 && std::isfinite(period)) period_ = period;
}

void Serie_Periodique::Assign(const Obj_Base& source) {
  Serie_Reel::Assign(source);
  // The base Assign calls the virtual Reset, which puts the period back to 2π, so the period has
  // to be copied afterwards. The cast relies on the class check behind Status 0.
  if (Status == kStatusOk) period_ = static_cast<const Serie_Periodique&>(source).period_;
}

void Serie_Periodique::Reset() {
  Serie_Reel::Reset();
  period_ = kTwoPi;
}

double Serie_Periodique::Harmonic(int order, double jw, double a, double b, double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  switch (order) {
    case 0:
      return a * c + b * s;
    case 1:
      return jw * (b * c - a * s);
    default:
      return -jw * jw * (a * c + b * s);
  }
}

template <class T>
std::unique_ptr<Fonc_Reel> Serie_Periodique::Derived(std::vector<double> d) const {
  while (d.size() > 1 && std::fabs(d.back()) < kNegligible) d.pop_back();
  auto made = Sibling<T>(d);
  // A new series starts with period 2π; without this call the derivative would oscillate at
  // another ω.
  made->SetPeriod(period_);
  return made;
}

double Serie_Fourier::Sum(double x, int order) const {
  const int n = N();
  if (n == 0) return 0.0;
  const double w = Omega(), step = w * x;
  // With n = 4, m is 1: C(2) and C(3) form the pair at ω, and C(4) is left as a lone cosine at 2ω.
  const int m = (n - 1) / 2;
  double y = order == 0 ? C(1) : 0.0, angle = 0.0;
  for (int j = 1; j <= m; ++j) {
    angle += step;
    y += Harmonic(order, j * w, C(2 * j), C(2 * j + 1), angle);
  }
  if ((n - 1) % 2 == 1) {
    angle += step;
    y += Harmonic(order, (m + 1) * w, C(n), 0.0, angle);
  }
  return y;
}

std::unique_ptr<Fonc_Reel> Serie_Fourier::Derivative() const {
  const int n = N();
  const double w = Omega();
  const int m = (n - 1) / 2;
  // For even n the lone cosine becomes a sine, which needs one more slot. With n = 4 there are
  // five coefficients: d[3], the cosine at 2ω, stays 0 and d[4] is −2ω C(4).
  std::vector<double> d(static_cast<std::size_t>(n > 0 && n % 2 == 0 ? n + 1 : std::max(n, 1)),
                        0.0);
  for (int j = 1; j <= m; ++j) {
    d[2 * j - 1] = j * w * C(2 * j + 1);
    d[2 * j] = -j * w * C(2 * j);
  }
  if (n > 0 && n % 2 == 0) d[n] = -(m + 1) * w * C(n);
  return Derived<Serie_Fourier>(d);
}

std::unique_ptr<Obj_Base> Serie_Fourier::NewOfType(Type_Code code) const {
  return New_Of_Own_Type(*this, code);
}

double Serie_Cos::Sum(double x, int order) const {
  const int n = N();
  if (n == 0) return 0.0;
  const double w = Omega(), step = w * x;
  double y = order == 0 ? C(1) : 0.0, angle = 0.0;
  for (int i = 2; i <= n; ++i) {
    angle += step;
    y += Harmonic(order, (i - 1) * w, C(i), 0.0, angle);
  }
  return y;
}

std::unique_ptr<Fonc_Reel> Serie_Cos::Derivative() const {
  const double w = Omega();
  std::vector<double> d;
  // C(i + 1) belongs to cos(iωx), and its derivative goes to slot i of the sine series, which has
  // no constant.
  for (int i = 1; i < N(); ++i) d.push_back(-i * w * C(i + 1));
  return Derived<Serie_Sin>(d);
}

std::unique_ptr<Obj_Base> Serie_Cos::NewOfType(Type_Code code) const {
  return New_Of_Own_Type(*this, code);
}

double Serie_Sin::Sum(double x, int order) const {
  const double w = Omega(), step = w * x;
  double y = 0.0, angle = 0.0;
  for (int i = 1; i <= N(); ++i) {
    angle += step;
    y += Harmonic(order, i * w, 0.0, C(i), angle);
  }
  return y;
}

std::unique_ptr<Fonc_Reel> Serie_Sin::Derivative() const {
  const double w = Omega();
  // The leading 0 fills the cosine series' constant slot, so that C(i) lands on cos(iωx).
  std::vector<double> d{0.0};
  for (int i = 1; i <= N(); ++i) d.push_back(i * w * C(i));
  return Derived<Serie_Cos>(d);
}

void Serie_Sin::Rescale(double, double s) { Scale_All(s); }

std::unique_ptr<Obj_Base> Serie_Sin::NewOfType(Type_Code code) const {
  return New_Of_Own_Type(*this, code);
}

}  // namespace meltora
