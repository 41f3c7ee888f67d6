/*
 * Holds object pointers in a stack and in a table of numbered slots. In both, Reset destroys what
 * is still held when OwnsContents is set, and the destructors rely on it; a popped element has
 * left the stack and is no longer affected.
 */
#include "foundation/object_stacks.h"

#include "output/print_output.h"

namespace meltora {

void Pile_Obj::Push(Obj_Base* element) {
  Status = kStatusOk;
  items_.push_back(element);
}

Obj_Base* Pile_Obj::Pop() {
  if (items_.empty()) {
    Status = kStatusStackEmpty;
    return nullptr;
  }
  Obj_Base* top = items_.back();
  items_.pop_back();
  return top;
}

void Pile_Obj::Print(std::uint8_t line_width, std::uint8_t width, std::uint8_t decimals) const {
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
    (*it)->Print(line_width, width, decimals);
    Print_Line_End();
  }
}

void Pile_Obj::Reset() {
  if (OwnsContents) {
    for (Obj_Base* e : items_) delete e;
  }
  items_.clear();
}

void Tab_Obj::SetCount(int n) {
  // Old elements are released first, so a count of zero or less leaves an empty table.
  Reset();
  if (n > 0) items_.assign(static_cast<std::size_t>(n), nullptr);
}

void Tab_Obj::Print(std::uint8_t line_width, std::uint8_t width, std::uint8_t decimals) const {
  for (const Obj_Base* e : items_) {
    if (e != nullptr) e->Print(line_width, width, decimals);
  }
}

void Tab_Obj::Reset() {
  if (OwnsContents) {
    for (Obj_Base* e : items_) delete e;
  }
  items_.clear();
}

}  // namespace meltora
