#pragma once
// Real functions of one real variable: evaluation, derivative and primitive as new objects,
// numeric slope and curvature, and the interval the function is meant for.
#include <cstdint>
#include <memory>

#include "foundation/obj_base.h"
#include "models/difference_steps.h"

namespace meltora {

// f(x) = x; the base of the family. Its type code stays 0.
class Fonc_Reel : public Obj_Base {
 public:
  explicit Fonc_Reel(Obj_Factory* factory = nullptr) : Obj_Base(factory) {}

  virtual double Eval(double x) const { return x; }
  // A new function, or null when the class has none.
  virtual std::unique_ptr<Fonc_Reel> Derivative() const { return nullptr; }
  // A new primitive P with P(x0) = y0 unless a class says otherwise, or null.
  virtual std::unique_ptr<Fonc_Reel> Primitive(double x0, double y0) const;
  // Series replace f by s × f + (1 − s) × u.
  virtual void Rescale(double u, double s);
  // (f(x + h) − f(x)) / h.
  virtual double Slope(double x) const;
  // (f(x + 2k) − 2 f(x + k) + f(x)) / k².
  virtual double Curvature(double x) const;
  // The degree of the polynomial classes; −1 for the other classes.
  virtual std::int16_t Degree() const { return -1; }

  // Copies Lo and Hi from an object of the same class; Status 4 otherwise.
  void Assign(const Obj_Base& source) override;
  std::unique_ptr<Obj_Base> NewOfType(Type_Code code) const override;
  void Reset() override;

  // The interval the function is meant for; evaluation does not look at it.
  double Lo = -1.0;
  double Hi = 1.0;
};

}  // namespace meltora
