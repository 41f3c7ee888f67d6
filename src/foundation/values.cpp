/*
 * Gives the three boxed scalars their text form, byte form and copying. Storing and loading mirror
 * each other, and a load clears the value first, so a refused buffer leaves zero or an empty
 * string. Assign reports through Status, while loading reports through its return value.
 */
#include "foundation/values.h"

#include <algorithm>
#include <cstring>

#include "foundation/number_text.h"
#include "foundation/obj_file.h"
#include "output/print_output.h"

namespace meltora {

void Val_Reel::Print(std::uint8_t, std::uint8_t width, std::uint8_t decimals) const {
  Print_Text(Fixed_Text(Value, width, decimals));
}

bool Val_Reel::LoadFromBuffer(const std::uint8_t* buffer, std::size_t size) {
  Value = 0.0;
  if (size != 8) return false;
  Value = Get_F64(buffer);
  return true;
}

void Val_Reel::StoreToBuffer(std::uint8_t* buffer) const { Put_F64(buffer, Value); }

void Val_Reel::Assign(const Obj_Base& source) {
  // The failure status is set first, so a source of another class leaves it standing and the old
  // value untouched; the equal type code is what permits the cast.
  Status = kStatusWrongClass;
  if (source.TypeCode() != TypeCode()) return;
  Value = static_cast<const Val_Reel&>(source).Value;
  Status = kStatusOk;
}

std::unique_ptr<Obj_Base> Val_Reel::NewOfType(Type_Code code) const {
  return New_Of_Own_Type(*this, code);
}

void Val_Ent::Print(std::uint8_t, std::uint8_t width, std::uint8_t) const {
  Print_Text(Integer_Text(Value, width));
}

bool Val_Ent::LoadFromBuffer(const std::uint8_t* buffer, std::size_t size) {
  Value = 0;
  if (size != 2) return false;
  // The cast restores the sign: a stored 0xFFFF reads back as -1.
  Value = static_cast<std::int16_t>(Get_U16(buffer));
  return true;
}

void Val_Ent::StoreToBuffer(std::uint8_t* buffer) const {
  Put_U16(buffer, static_cast<std::uint16_t>(Value));
}

void Val_Ent::Assign(const Obj_Base& source) {
  Status = kStatusWrongClass;
  if (source.TypeCode() != TypeCode()) return;
  Value = static_cast<const Val_Ent&>(source).Value;
  Status = kStatusOk;
}

std::unique_ptr<Obj_Base> Val_Ent::NewOfType(Type_Code code) const {
  return New_Of_Own_Type(*this, code);
}

void Val_Chaine::Print(std::uint8_t, std::uint8_t, std::uint8_t) const {
  Print_Text(std::string_view(text_).substr(0, 255));
}

bool Val_Chaine::LoadFromBuffer(const std::uint8_t* buffer, std::size_t size) {
  text_.clear();
  if (size == 0) return false;
  const auto* chars = reinterpret_cast<const char*>(buffer);
  // The text stops at the first zero byte; with none within size, the whole buffer is taken. The
  // bytes A, B, 0, C load as "AB".
  const std::size_t length = std::find(chars, chars + size, '\0') - chars;
  text_.assign(chars, length);
  return true;
}

void Val_Chaine::StoreToBuffer(std::uint8_t* buffer) const {
  // Copies the terminator too, so the buffer must hold Buffer_Bytes() bytes.
  std::memcpy(buffer, text_.c_str(), text_.size() + 1);
}

void Val_Chaine::Assign(const Obj_Base& source) {
  Status = kStatusWrongClass;
  if (source.TypeCode() != TypeCode()) return;
  text_ = static_cast<const Val_Chaine&>(source).text_;
  Status = kStatusOk;
}

std::unique_ptr<Obj_Base> Val_Chaine::NewOfType(Type_Code code) const {
  return New_Of_Own_Type(*this, code);
}

}  // namespace meltora
