#pragma once
// Storing objects to files and reading them back, for tests of stored forms.
#include <memory>
#include <string>

#include "foundation/obj_base.h"
#include "foundation/obj_factory.h"
#include "foundation/obj_file.h"

namespace meltora::testing {

// Stores `object` alone in the file at path; returns the object's status after Store.
inline std::uint8_t Store_To(const std::string& path, Obj_Base& object) {
  Obj_File& file = Obj_File::Shared();
  Obj_Base outcome;
  file.Open(path, Obj_File::kWrite, outcome);
  object.Store();
  const std::uint8_t status = object.GetStatus();
  file.Close(outcome);
  return status;
}

// Reads one object record from the file; status receives the object's status.
inline std::unique_ptr<Obj_Base> Load_From(const std::string& path, Obj_Factory& factory,
                                           std::uint8_t& status) {
  Obj_File& file = Obj_File::Shared();
  Obj_Base outcome;
  file.Open(path, Obj_File::kRead, outcome);
  status = outcome.GetStatus();
  if (status != 0) return nullptr;
  std::uint16_t code = 0;
  if (!file.Read_U16(code)) {
    status = kStatusLoadFailed;
    file.Close(outcome);
    return nullptr;
  }
  auto object = factory.NewOfType(code);
  object->Load();
  status = object->GetStatus();
  file.Close(outcome);
  return object;
}

// Little-endian byte text, for expected records.
inline std::string U16(unsigned v) { return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }
inline std::string I32(std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  return {static_cast<char>(u), static_cast<char>(u >> 8), static_cast<char>(u >> 16),
          static_cast<char>(u >> 24)};
}
inline std::string F64(double v) {
  std::uint8_t b[8];
  Put_F64(b, v);
  return std::string(reinterpret_cast<const char*>(b), 8);
}

}  // namespace meltora::testing
