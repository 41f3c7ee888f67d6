#pragma once
// A sum of functions of one variable.
#include <vector>

#include "models/fonc_reel.h"

namespace meltora {

class Somme_Fonc final : public Fonc_Reel {
 public:
  // Most terms a sum holds.
  static constexpr int kMaxTerms = 16383;

  explicit Somme_Fonc(Obj_Factory* factory = nullptr) : Fonc_Reel(factory) {}
  ~Somme_Fonc() override { Release_Terms(); }

  // Appends term, owned when OwnsContents. False (nothing added, the caller keeps term) when
  // the sum is full or term is null or the sum itself.
  bool Add(Fonc_Reel* term);
  std::int16_t Count() const { return static_cast<std::int16_t>(terms_.size()); }
  // Term i, 1-based, i in 1..Count.
  const Fonc_Reel& Term(int i) const { return *terms_[static_cast<std::size_t>(i - 1)]; }

  // The sum of the terms' values; 0 without terms.
  double Eval(double x) const override;
  // The sum of the terms' derivatives, Lo and Hi copied; null when a term has none.
  std::unique_ptr<Fonc_Reel> Derivative() const override;
  // The sum of the terms' primitives for (x0, y0 / Count); null when a term has none.
  std::unique_ptr<Fonc_Reel> Primitive(double x0, double y0) const override;

  // Status 4 unless source is a sum; otherwise Lo, Hi and a copy of every term, owned. When a
  // term cannot be copied the sum is left empty with that term's status.
  void Assign(const Obj_Base& source) override;
  std::unique_ptr<Obj_Base> NewOfType(Type_Code code) const override;
  Type_Code TypeCode() const override { return 28; }
  // Type code, Count, Lo, Hi, then each term's complete record.
  void Store() override;
  // Count, Lo, Hi and the terms, built by the factory and owned. A bad record leaves the sum
  // empty with Status 3 (or the failing term's status).
  void Load() override;
  void Reset() override;

 private:
  // A sum, owning its terms, of what `make` gives for each term; null when one gives null.
  template <class Make>
  std::unique_ptr<Fonc_Reel> Sum_Of(Make make) const;
  void Release_Terms();

  std::vector<Fonc_Reel*> terms_;
};

}  // namespace meltora
