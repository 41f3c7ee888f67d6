#pragma once
// Two functions of one variable with an interval and a real parameter.
#include "models/fonc_reel.h"

namespace meltora {

class Paire_Fonc final : public Obj_Base {
 public:
  explicit Paire_Fonc(Obj_Factory* factory = nullptr) : Obj_Base(factory) {}
  ~Paire_Fonc() override { Release_Members(); }

  const Fonc_Reel* GetFirst() const { return first_; }
  const Fonc_Reel* GetSecond() const { return second_; }
  // The member becomes f (owned when OwnsContents; the one it replaces is destroyed when owned).
  void SetFirst(Fonc_Reel* f) { Replace(first_, f); }
  void SetSecond(Fonc_Reel* f) { Replace(second_, f); }

  // Status 4 unless source is a pair; otherwise copies of both members (owned), Lo and Hi;
  // Param stays 0. When a member cannot be copied the pair is left empty with its status.
  void Assign(const Obj_Base& source) override;
  std::unique_ptr<Obj_Base> NewOfType(Type_Code code) const override;
  Type_Code TypeCode() const override { return 300; }
  // Type code, then the complete records of First and Second. Lo, Hi and Param are not stored.
  // A missing member: Status 2 and nothing written.
  void Store() override;
  // The two members, built by the factory and owned; Lo, Hi and Param as built. A bad record
  // leaves the pair empty with Status 3 (or the failing member's status).
  void Load() override;
  void Reset() override;

  double Lo = -1.0;
  double Hi = 1.0;
  double Param = 0.0;

 private:
  void Replace(Fonc_Reel*& place, Fonc_Reel* f);
  void Release_Members();
  Fonc_Reel* first_ = nullptr;
  Fonc_Reel* second_ = nullptr;
};

}  // namespace meltora
