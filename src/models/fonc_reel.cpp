/*
 * Supplies the defaults of a function of one variable: forward differences for slope and
 * curvature, and bounds that Reset sets to -1 and 1. The differences evaluate beyond x, up to x +
 * 2k, without looking at Lo or Hi.
 */
#include "models/fonc_reel.h"

#include "models/model_records.h"

namespace meltora {

std::unique_ptr<Fonc_Reel> Fonc_Reel::Primitive(double, double) const { return nullptr; }

void Fonc_Reel::Rescale(double, double) {}

double Fonc_Reel::Slope(double x) const { return (Eval(x + kSlopeStep) - Eval(x)) / kSlopeStep; }

double Fonc_Reel::Curvature(double x) const {
  const double k = kCurvatureStep;
  return (Eval(x + 2 * k) - 2 * Eval(x + k) + Eval(x)) / (k * k);
}

void Fonc_Reel::Assign(const Obj_Base& source) {
  const auto* from = Assign_Source(*this, source);
  if (from == nullptr) return;
  Lo = from->Lo;
  Hi = from->Hi;
}

std::unique_ptr<Obj_Base> Fonc_Reel::NewOfType(Type_Code code) const {
  if (code == TypeCode()) return std::make_unique<Fonc_Reel>(Factory);
  // Another code gives a plain Obj_Base, not null.
  return std::make_unique<Obj_Base>();
}

void Fonc_Reel::Reset() {
  Lo = -1.0;
  Hi = 1.0;
}

}  // namespace meltora
