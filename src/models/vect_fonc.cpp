/*
 * Holds functions of several variables, evaluates them together at one point, and copies or files
 * them with their dimension. Add keeps null out, so EvalAll calls the members without a test.
 * Reset clears both the members and the dimension, and it runs before OwnsContents turns true,
 * since borrowed members would otherwise be deleted.
 */
#include "models/vect_fonc.h"

#include "models/model_records.h"

namespace meltora {

bool Vect_Fonc::Add(Fonc_Multi* member) {
  if (member == nullptr || Count() >= kMaxVectorCount) return false;
  members_.push_back(member);
  return true;
}

void Vect_Fonc::EvalAll(std::span<const double> x, std::span<double> out) const {
  if (out.size() < members_.size()) return;
  for (std::size_t i = 0; i < members_.size(); ++i) out[i] = members_[i]->Eval(x);
}

void Vect_Fonc::Assign(const Obj_Base& source) {
  const auto* from = Assign_Source(*this, source);
  if (from == nullptr) return;
  Reset();
  OwnsContents = true;
  dimension_ = from->dimension_;
  // A failed copy also puts the dimension back to 0, so no half-copied vector remains.
  if (!Copy_Members(from->members_, members_, Status)) Reset();
}

std::unique_ptr<Obj_Base> Vect_Fonc::NewOfType(Type_Code code) const {
  if (code == TypeCode()) return std::make_unique<Vect_Fonc>(Factory);
  return std::make_unique<Obj_Base>();
}

void Vect_Fonc::Store() {
  // The failure status is set first, so each early return below reports it; Store_Members gives
  // the final one.
  Status = kStatusStoreFailed;
  Obj_File& file = Obj_File::Shared();
  if (!file.Write_U16(TypeCode())) return;
  if (!file.Write_I16(dimension_) || !file.Write_I16(Count())) return;
  Status = Store_Members(members_);
}

void Vect_Fonc::Load() {
  Reset();
  OwnsContents = true;
  Status = kStatusLoadFailed;
  Nested_Load nested;
  Obj_File& file = Obj_File::Shared();
  std::int16_t dimension = 0, count = 0;
  // Reading starts at the dimension: the type code that Store writes first must already have been
  // consumed.
  if (nested.Too_Deep() || Factory == nullptr || !file.Read_I16(dimension) ||
      !file.Read_I16(count)) {
    return;
  }
  if (!Load_Members(*Factory, count, members_, Status)) {
    Release_Members();
    return;
  }
  // The dimension is taken only once the members are in; after a failure it stays 0 from Reset.
  dimension_ = dimension;
}

void Vect_Fonc::Release_Members() {
  if (OwnsContents) {
    for (Fonc_Multi* m : members_) delete m;
  }
  members_.clear();
}

void Vect_Fonc::Reset() {
  Release_Members();
  dimension_ = 0;
}

}  // namespace meltora
