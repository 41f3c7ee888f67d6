/*
 * Holds two function pointers and deletes them only while OwnsContents is set. Assign and Load
 * both empty the pair, turn ownership on and collect the new members in a local vector, so the
 * pair is filled only once both are ready. Store refuses a pair with a missing member, since Load
 * reads exactly two.
 */
#include "models/paire_fonc.h"

#include "models/model_records.h"

namespace meltora {

void Paire_Fonc::Replace(Fonc_Reel*& place, Fonc_Reel* f) {
  // Setting the same pointer again must not destroy the object that is kept.
  if (OwnsContents && place != f) delete place;
  place = f;
}

void Paire_Fonc::Assign(const Obj_Base& source) {
  const auto* from = Assign_Source(*this, source);
  if (from == nullptr) return;
  Reset();
  // Reset ran under the former flag, so borrowed members were not deleted; the copies made next
  // belong to the pair.
  OwnsContents = true;
  std::vector<Fonc_Reel*> copies;
  if (!Copy_Members(std::vector<Fonc_Reel*>{from->first_, from->second_}, copies, Status)) {
    for (Fonc_Reel* c : copies) delete c;
    return;
  }
  first_ = copies[0];
  second_ = copies[1];
  Lo = from->Lo;
  Hi = from->Hi;
}

std::unique_ptr<Obj_Base> Paire_Fonc::NewOfType(Type_Code code) const {
  if (code == TypeCode()) return std::make_unique<Paire_Fonc>(Factory);
  return std::make_unique<Obj_Base>();
}

void Paire_Fonc::Store() {
  Status = kStatusStoreFailed;
  if (first_ == nullptr || second_ == nullptr) return;
  if (!Obj_File::Shared().Write_U16(TypeCode())) return;
  Status = Store_Members(std::vector<Fonc_Reel*>{first_, second_});
}

void Paire_Fonc::Load() {
  Reset();
  OwnsContents = true;
  Status = kStatusLoadFailed;
  Nested_Load nested;
  if (nested.Too_Deep() || Factory == nullptr) return;
  std::vector<Fonc_Reel*> members;
  if (!Load_Members(*Factory, 2, members, Status)) {
    for (Fonc_Reel* m : members) delete m;
    return;
  }
  first_ = members[0];
  second_ = members[1];
}

void Paire_Fonc::Release_Members() {
  if (OwnsContents) {
    delete first_;
    delete second_;
  }
  first_ = second_ = nullptr;
}

void Paire_Fonc::Reset() {
  Release_Members();
  Lo = -1.0;
  Hi = 1.0;
  Param = 0.0;
}

}  // namespace meltora
