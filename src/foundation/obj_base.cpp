/*
 * Supplies the default copy, store and load of data objects, all built on the virtual buffer form,
 * so a derived class need only override the buffer methods and TypeCode. A stored record is the
 * type code, a 16-bit length and the body; Load starts at the length because its caller has
 * already consumed the code.
 */
#include "foundation/obj_base.h"

#include <vector>

#include "foundation/obj_file.h"
#include "platform/memory_check.h"

namespace meltora {

void Obj_Base::Print(std::uint8_t, std::uint8_t, std::uint8_t) const {}

bool Obj_Base::LoadFromBuffer(const std::uint8_t*, std::size_t size) { return size == 0; }

void Obj_Base::StoreToBuffer(std::uint8_t*) const {}

std::uint16_t Obj_Base::BufferSize() const {
  const std::size_t n = Buffer_Bytes();
  // Clamping avoids a wrapped length: 70000 gives 65535, not 4464.
  return static_cast<std::uint16_t>(n > kMaxBufferSize ? kMaxBufferSize : n);
}

void Obj_Base::Assign(const Obj_Base& source) {
  Status = kStatusWrongClass;
  if (source.TypeCode() != TypeCode()) return;
  const std::size_t n = source.Buffer_Bytes();
  if (!Free_Block_Available(2 * n + 4096)) {
    Status = kStatusNoMemory;
    return;
  }
  Status = kStatusOk;
  std::vector<std::uint8_t> buffer(n);
  source.StoreToBuffer(buffer.data());
  // A rejected buffer is reported with the same status as a failed allocation.
  if (!LoadFromBuffer(buffer.data(), n)) Status = kStatusNoMemory;
}

std::unique_ptr<Obj_Base> Obj_Base::NewOfType(Type_Code) const {
  return std::make_unique<Obj_Base>();
}

void Obj_Base::Store() {
  Status = kStatusStoreFailed;
  const std::size_t n = Buffer_Bytes();
  // Checked before the type code is written, so an oversized object leaves no partial record.
  if (n > kMaxBufferSize || !Free_Block_Available(n)) return;
  Obj_File& file = Obj_File::Shared();
  if (!file.Write_U16(TypeCode())) return;
  std::vector<std::uint8_t> buffer(n);
  StoreToBuffer(buffer.data());
  if (file.Write_U16(static_cast<std::uint16_t>(n)) && file.Write_Bytes(buffer.data(), n)) {
    Status = kStatusOk;
  }
}

void Obj_Base::Load() {
  Status = kStatusLoadFailed;
  Obj_File& file = Obj_File::Shared();
  std::uint16_t n = 0;
  if (!file.Read_U16(n)) return;
  // The length is checked against the bytes left before it is used to allocate.
  if (n > file.Bytes_Left() || !Free_Block_Available(2 * std::size_t{n} + 4096)) return;
  std::vector<std::uint8_t> buffer(n);
  if (!file.Read_Bytes(buffer.data(), n)) return;
  if (LoadFromBuffer(buffer.data(), n)) Status = kStatusOk;
}

}  // namespace meltora
