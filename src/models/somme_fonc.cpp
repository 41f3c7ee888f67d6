/*
 * Evaluates, differentiates, integrates, copies and files a list of function terms held as raw
 * pointers. Derivative and Primitive both go through Sum_Of, which builds a new sum term by term.
 * OwnsContents decides whether releasing the list also deletes the terms, so Assign and Load empty
 * the sum under the old flag before they set it.
 */
#include "models/somme_fonc.h"

#include "models/model_records.h"

namespace meltora {

bool Somme_Fonc::Add(Fonc_Reel* term) {
  if (term == nullptr || term == this || Count() >= kMaxTerms) return false;
  terms_.push_back(term);
  return true;
}

double Somme_Fonc::Eval(double x) const {
  double y = 0.0;
  for (const Fonc_Reel* t : terms_) y += t->Eval(x);
  return y;
}

template <class Make>
std::unique_ptr<Fonc_Reel> Somme_Fonc::Sum_Of(Make make) const {
  auto sum = std::make_unique<Somme_Fonc>(Factory);
  sum->Lo = Lo;
  sum->Hi = Hi;
  for (const Fonc_Reel* t : terms_) {
    std::unique_ptr<Fonc_Reel> made = make(*t);
    if (!made) return nullptr;
    // Add cannot refuse here: made is not null, and the new sum never gets more terms than this
    // one holds. That matters because release has already given up the pointer.
    sum->Add(made.release());
  }
  return sum;
}

std::unique_ptr<Fonc_Reel> Somme_Fonc::Derivative() const {
  return Sum_Of([](const Fonc_Reel& t) { return t.Derivative(); });
}

std::unique_ptr<Fonc_Reel> Somme_Fonc::Primitive(double x0, double y0) const {
  // Each term takes an equal part of y0, so the parts add up to y0 at x0: with y0 = 6 and three
  // terms, each primitive starts from 2. The test avoids dividing by a zero Count.
  const double share = terms_.empty() ? 0.0 : y0 / Count();
  return Sum_Of([&](const Fonc_Reel& t) { return t.Primitive(x0, share); });
}

void Somme_Fonc::Assign(const Obj_Base& source) {
  const auto* from = Assign_Source(*this, source);
  if (from == nullptr) return;
  Reset();
  OwnsContents = true;
  Lo = from->Lo;
  Hi = from->Hi;
  if (!Copy_Members(from->terms_, terms_, Status)) Release_Terms();
}

std::unique_ptr<Obj_Base> Somme_Fonc::NewOfType(Type_Code code) const {
  if (code == TypeCode()) return std::make_unique<Somme_Fonc>(Factory);
  return std::make_unique<Obj_Base>();
}

void Somme_Fonc::Store() {
  Status = kStatusStoreFailed;
  Obj_File& file = Obj_File::Shared();
  if (!file.Write_U16(TypeCode())) return;
  if (!file.Write_I16(Count()) || !file.Write_F64(Lo) || !file.Write_F64(Hi)) return;
  Status = Store_Members(terms_);
}

void Somme_Fonc::Load() {
  Reset();
  OwnsContents = true;
  Status = kStatusLoadFailed;
  Nested_Load nested;
  Obj_File& file = Obj_File::Shared();
  std::int16_t count = 0;
  // Lo and Hi wait in locals until the terms are loaded, so a bad record leaves none of its
  // interval in the sum.
  double lo = 0, hi = 0;
  if (nested.Too_Deep() || Factory == nullptr || !file.Read_I16(count) || count > kMaxTerms ||
      !file.Read_F64(lo) || !file.Read_F64(hi)) {
    return;
  }
  if (!Load_Members(*Factory, count, terms_, Status)) {
    Release_Terms();
    return;
  }
  Lo = lo;
  Hi = hi;
}

void Somme_Fonc::Release_Terms() {
  if (OwnsContents) {
    for (Fonc_Reel* t : terms_) delete t;
  }
  terms_.clear();
}

void Somme_Fonc::Reset() {
  Release_Terms();
  Fonc_Reel::Reset();
}

}  // namespace meltora
