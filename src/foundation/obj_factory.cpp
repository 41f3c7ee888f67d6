/*
 * Looks up makers by type code and passes each one this factory, so containers can build their
 * elements through the same table.
 */
#include "foundation/obj_factory.h"

namespace meltora {

void Obj_Factory::Register(Type_Code code, Maker maker) {
  if (code == 0) return;
  makers_[code] = std::move(maker);
}

std::unique_ptr<Obj_Base> Obj_Factory::NewOfType(Type_Code code) const {
  const auto it = makers_.find(code);
  if (it == makers_.end()) return std::make_unique<Obj_Base>();
  // Makers take a non-const factory, hence the cast.
  return it->second(const_cast<Obj_Factory&>(*this));
}

}  // namespace meltora
