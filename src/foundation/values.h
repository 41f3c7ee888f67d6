/*
 * Wraps single values as objects that can be printed, copied and turned into bytes through the
 * Obj_Base interface. A caller sizes a buffer with Buffer_Bytes, fills it with StoreToBuffer, and
 * gives the same bytes and size to LoadFromBuffer to rebuild the value. TypeCode tells the classes
 * apart, and Assign uses it to refuse a foreign source.
 */
#pragma once
// Boxed scalars: an 8-byte real, a 16-bit integer and a string.
#include <cstdint>
#include <string>

#include "foundation/obj_base.h"

namespace meltora {

class Val_Reel final : public Obj_Base {
 public:
  Val_Reel() = default;
  explicit Val_Reel(double value) : Value(value) {}

  void Print(std::uint8_t line_width, std::uint8_t width, std::uint8_t decimals) const override;
  bool LoadFromBuffer(const std::uint8_t* buffer, std::size_t size) override;
  // Points into the object itself, so the pointer lasts no longer than the object.
  const void* DataPtr() const override { return &Value; }
  void StoreToBuffer(std::uint8_t* buffer) const override;
  // LoadFromBuffer accepts exactly this size, so the two must change together.
  std::size_t Buffer_Bytes() const override { return 8; }
  void Assign(const Obj_Base& source) override;
  std::unique_ptr<Obj_Base> NewOfType(Type_Code code) const override;
  // Must differ between classes, since Assign casts on the strength of an equal code.
  Type_Code TypeCode() const override { return 1; }
  void Reset() override { Value = 0.0; }

  double Value = 0.0;
};

class Val_Ent final : public Obj_Base {
 public:
  Val_Ent() = default;
  explicit Val_Ent(std::int16_t value) : Value(value) {}

  void Print(std::uint8_t line_width, std::uint8_t width, std::uint8_t decimals) const override;
  bool LoadFromBuffer(const std::uint8_t* buffer, std::size_t size) override;
  const void* DataPtr() const override { return &Value; }
  void StoreToBuffer(std::uint8_t* buffer) const override;
  std::size_t Buffer_Bytes() const override { return 2; }
  void Assign(const Obj_Base& source) override;
  std::unique_ptr<Obj_Base> NewOfType(Type_Code code) const override;
  Type_Code TypeCode() const override { return 2; }
  void Reset() override { Value = 0; }

  std::int16_t Value = 0;
};

// A zero-terminated string; its buffer form is the text with its terminator (Length bytes).
class Val_Chaine final : public Obj_Base {
 public:
  Val_Chaine() = default;
  explicit Val_Chaine(std::string text) : text_(std::move(text)) {}

  const std::string& Text() const { return text_; }
  void Set_Text(std::string text) { text_ = std::move(text); }
  // Bytes of the text including its terminator.
  std::uint16_t Length() const { return static_cast<std::uint16_t>(Buffer_Bytes()); }

  // Prints the text, at most 255 characters of it.
  void Print(std::uint8_t line_width, std::uint8_t width, std::uint8_t decimals) const override;
  bool LoadFromBuffer(const std::uint8_t* buffer, std::size_t size) override;
  // A change to the text can move its characters, so fetch this pointer again after Set_Text,
  // Assign, LoadFromBuffer or Reset.
  const void* DataPtr() const override { return text_.c_str(); }
  void StoreToBuffer(std::uint8_t* buffer) const override;
  // The terminator counts, so an empty string takes 1 byte and "AB" takes 3; a load refuses a size
  // of 0.
  std::size_t Buffer_Bytes() const override { return text_.size() + 1; }
  void Assign(const Obj_Base& source) override;
  std::unique_ptr<Obj_Base> NewOfType(Type_Code code) const override;
  Type_Code TypeCode() const override { return 3; }
  void Reset() override { text_.clear(); }

 private:
  std::string text_;
};

}  // namespace meltora
