#pragma once
// Two small in-memory containers of the object family; neither is ever stored (type code 0).
#include <vector>

#include "foundation/obj_base.h"

namespace meltora {

class Pile_Obj final : public Obj_Base {
 public:
  Pile_Obj() = default;
  ~Pile_Obj() override { Reset(); }

  void Push(Obj_Base* element);
  // The top element, which the caller takes (null and Status 8 when empty).
  Obj_Base* Pop();
  std::int32_t GetCount() const { return static_cast<std::int32_t>(items_.size()); }
  // Every element from the top, each followed by a line break.
  void Print(std::uint8_t line_width, std::uint8_t width, std::uint8_t decimals) const override;
  void Reset() override;

 private:
  std::vector<Obj_Base*> items_;  // the top is the back
};

class Tab_Obj final : public Obj_Base {
 public:
  Tab_Obj() = default;
  ~Tab_Obj() override { Reset(); }

  // Count empty slots (previous elements released).
  void SetCount(int n);
  std::int16_t GetCount() const { return static_cast<std::int16_t>(items_.size()); }
  // Slot i takes element (owned when OwnsContents); the caller keeps i in 1..Count.
  void Put(int i, Obj_Base* element) { items_[static_cast<std::size_t>(i - 1)] = element; }
  Obj_Base* Get(int i) const { return items_[static_cast<std::size_t>(i - 1)]; }
  void Print(std::uint8_t line_width, std::uint8_t width, std::uint8_t decimals) const override;
  void Reset() override;

 private:
  std::vector<Obj_Base*> items_;
};

}  // namespace meltora
