#pragma once
// An indexed set of functions of one variable (in practice power polynomials): the enthalpy
// curves of the elements or gases, evaluated by element or gas number.
#include <span>
#include <vector>

#include "models/fonc_reel.h"

namespace meltora {

class Tab_Poly final : public Obj_Base {
 public:
  // A new set borrows its members (OwnsContents false); one that made its members itself
  // (Load, Assign, Derivatives) owns them.
  explicit Tab_Poly(Obj_Factory* factory = nullptr) : Obj_Base(factory) { OwnsContents = false; }
  ~Tab_Poly() override { Release_Members(); }

  // Empties the set, then n empty places (n in 0..32767; a negative n gives 0).
  void SetCount(int n);
  std::int16_t Count() const { return static_cast<std::int16_t>(members_.size()); }
  // Member i becomes f (the member it replaces is destroyed when the set owns it). False, and
  // nothing changed, for i outside 1..Count.
  bool Set(int i, Fonc_Reel* f);
  // Member i; null for i outside 1..Count or a place not yet set.
  Fonc_Reel* Get(int i) const;
  // Member i's value at x; 0 for i outside 1..Count or a place not yet set.
  double Eval(int i, double x) const;
  // out_i := Eval(i, x) for i = 1..Count; nothing when out holds fewer than Count values.
  void EvalAll(double x, std::span<double> out) const;
  // A new set of the same Count whose member i is member i's derivative.
  std::unique_ptr<Tab_Poly> Derivatives() const;

  // Status 4 unless source is a set; otherwise a copy of every member, owned. When a member
  // cannot be copied the set is left empty with that member's status.
  void Assign(const Obj_Base& source) override;
  std::unique_ptr<Obj_Base> NewOfType(Type_Code code) const override;
  Type_Code TypeCode() const override { return 29; }
  // Type code, Count, then each member's complete record. A place not yet set: Status 2 and
  // nothing written.
  void Store() override;
  // Count and the members, built by the factory and owned. A bad record leaves the set empty
  // with Status 3 (or the failing member's status).
  void Load() override;
  void Reset() override { Release_Members(); }

 private:
  void Release_Members();
  std::vector<Fonc_Reel*> members_;
};

}  // namespace meltora
