#pragma once
// A vector of functions of several variables, evaluated all at once.
#include <vector>

#include "models/fonc_multi.h"

namespace meltora {

class Vect_Fonc final : public Obj_Base {
 public:
  // A new vector borrows its members (OwnsContents false); one that made its members itself
  // (Load, Assign) owns them.
  explicit Vect_Fonc(Obj_Factory* factory = nullptr) : Obj_Base(factory) { OwnsContents = false; }
  ~Vect_Fonc() override { Release_Members(); }

  // The number of variables of the members: kept, copied and stored.
  std::int16_t Dimension() const { return dimension_; }
  void SetDimension(std::int16_t dimension) { dimension_ = dimension; }
  // Appends member, owned when OwnsContents. False (nothing added, the caller keeps member)
  // when the vector is full or member is null.
  bool Add(Fonc_Multi* member);
  std::int16_t Count() const { return static_cast<std::int16_t>(members_.size()); }
  // Member i, 1-based, i in 1..Count.
  const Fonc_Multi& Member(int i) const { return *members_[static_cast<std::size_t>(i - 1)]; }
  // out_i := member i's value at x for i = 1..Count; nothing when out holds fewer values.
  void EvalAll(std::span<const double> x, std::span<double> out) const;

  // Status 4 unless source is a vector of functions; otherwise Dimension and a copy of every
  // member, owned. When a member cannot be copied the vector is left empty with its status.
  void Assign(const Obj_Base& source) override;
  std::unique_ptr<Obj_Base> NewOfType(Type_Code code) const override;
  Type_Code TypeCode() const override { return 200; }
  // Type code, Dimension, Count, then each member's complete record.
  void Store() override;
  // Dimension, Count and the members, built by the factory and owned. A bad record leaves the
  // vector empty with Status 3 (or the failing member's status).
  void Load() override;
  void Reset() override;

 private:
  void Release_Members();
  std::int16_t dimension_ = 0;
  std::vector<Fonc_Multi*> members_;
};

}  // namespace meltora
