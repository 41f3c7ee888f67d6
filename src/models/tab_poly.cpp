/*
 * Keeps functions in numbered places, any of which may be empty, and evaluates, differentiates,
 * copies and files them as a set. SetCount makes the places and Set fills them. Get does the range
 * check on which Eval and EvalAll rely. The owning flag governs every deletion, so it changes only
 * after the old members are released.
 */
#include "models/tab_poly.h"

#include <algorithm>

#include "foundation/vectors.h"
#include "models/model_records.h"

namespace meltora {

void Tab_Poly::SetCount(int n) {
  Release_Members();
  // The clamp keeps the size within what Count can return as a 16-bit number: −3 gives 0 places,
  // 40000 gives kMaxVectorCount.
  members_.assign(static_cast<std::size_t>(std::clamp(n, 0, kMaxVectorCount)), nullptr);
}

bool Tab_Poly::Set(int i, Fonc_Reel* f) {
  if (i < 1 || i > Count()) return false;
  Fonc_Reel*& place = members_[static_cast<std::size_t>(i - 1)];
  // Setting the same pointer again must not delete it, or the place would keep a dangling pointer.
  // A null f simply empties the place.
  if (OwnsContents && place != f) delete place;
  place = f;
  return true;
}

Fonc_Reel* Tab_Poly::Get(int i) const {
  if (i < 1 || i > Count()) return nullptr;
  return members_[static_cast<std::size_t>(i - 1)];
}

double Tab_Poly::Eval(int i, double x) const {
  const Fonc_Reel* f = Get(i);
  return f != nullptr ? f->Eval(x) : 0.0;
}

void Tab_Poly::EvalAll(double x, std::span<double> out) const {
  if (out.size() < members_.size()) return;
  for (int i = 1; i <= Count(); ++i) out[static_cast<std::size_t>(i - 1)] = Eval(i, x);
}

std::unique_ptr<Tab_Poly> Tab_Poly::Derivatives() const {
  auto set = std::make_unique<Tab_Poly>(Factory);
  // A new set borrows by default. It must own these members, because release below leaves nobody
  // else to delete them.
  set->OwnsContents = true;
  set->SetCount(Count());
  for (int i = 1; i <= Count(); ++i) {
    const Fonc_Reel* f = Get(i);
    // A member without a derivative gives null, so its place stays empty and evaluates to 0.
    if (f != nullptr) set->Set(i, f->Derivative().release());
  }
  return set;
}

void Tab_Poly::Assign(const Obj_Base& source) {
  const auto* from = Assign_Source(*this, source);
  if (from == nullptr) return;
  Release_Members();
  OwnsContents = true;
  Factory = from->Factory;
  if (!Copy_Members(from->members_, members_, Status)) Release_Members();
}

std::unique_ptr<Obj_Base> Tab_Poly::NewOfType(Type_Code code) const {
  if (code == TypeCode()) return std::make_unique<Tab_Poly>(Factory);
  return std::make_unique<Obj_Base>();
}

void Tab_Poly::Store() {
  Status = kStatusStoreFailed;
  // The search for empty places comes before the first write, so a refused set leaves no partial
  // record in the file.
  if (std::find(members_.begin(), members_.end(), nullptr) != members_.end()) return;
  Obj_File& file = Obj_File::Shared();
  if (!file.Write_U16(TypeCode()) || !file.Write_I16(Count())) return;
  Status = Store_Members(members_);
}

void Tab_Poly::Load() {
  Release_Members();
  OwnsContents = true;
  Status = kStatusLoadFailed;
  Nested_Load nested;
  Obj_File& file = Obj_File::Shared();
  std::int16_t count = 0;
  if (nested.Too_Deep() || Factory == nullptr || !file.Read_I16(count)) return;
  if (!Load_Members(*Factory, count, members_, Status)) Release_Members();
}

void Tab_Poly::Release_Members() {
  if (OwnsContents) {
    for (Fonc_Reel* f : members_) delete f;
  }
  members_.clear();
}

}  // namespace meltora
