#pragma once
// The root of every data object: a status byte instead of exceptions, a flat buffer form, a
// deep assignment built on it, and a record in the shared object file.
#include <cstddef>
#include <cstdint>
#include <memory>

namespace meltora {

using Type_Code = std::uint16_t;

// Values of the status byte.
inline constexpr std::uint8_t kStatusOk = 0;
inline constexpr std::uint8_t kStatusNoMemory = 1;
inline constexpr std::uint8_t kStatusStoreFailed = 2;
inline constexpr std::uint8_t kStatusLoadFailed = 3;
inline constexpr std::uint8_t kStatusWrongClass = 4;  // also a failed close or delete
inline constexpr std::uint8_t kStatusStackEmpty = 8;
inline constexpr std::uint8_t kStatusBadDimensions = 10;

// Largest buffer form a record can carry (its length is 16 bits).
inline constexpr std::size_t kMaxBufferSize = 65535;

class Obj_Factory;

class Obj_Base {
 public:
  explicit Obj_Base(Obj_Factory* factory = nullptr) : Factory(factory) {}
  virtual ~Obj_Base() = default;
  Obj_Base(const Obj_Base&) = delete;
  Obj_Base& operator=(const Obj_Base&) = delete;

  // Lists return their current element; every other object itself.
  virtual Obj_Base* Current() { return this; }
  virtual void First() {}
  // Writes the object to the shared print output.
  virtual void Print(std::uint8_t line_width, std::uint8_t width, std::uint8_t decimals) const;
  // Returns the status and clears it.
  std::uint8_t GetStatus() {
    const std::uint8_t s = Status;
    Status = kStatusOk;
    return s;
  }
  // Replaces the contents with what StoreToBuffer wrote; `size` is the buffer's length. False
  // (contents emptied) when the buffer is not a valid buffer form of this class.
  virtual bool LoadFromBuffer(const std::uint8_t* buffer, std::size_t size);
  // Address of the payload (elements, characters, value); null for the root.
  virtual const void* DataPtr() const { return nullptr; }
  // Writes exactly Buffer_Bytes() bytes.
  virtual void StoreToBuffer(std::uint8_t* buffer) const;
  // Length of the buffer form. It may exceed kMaxBufferSize; such an object cannot be stored.
  virtual std::size_t Buffer_Bytes() const { return 0; }
  // The 16-bit length that a record carries.
  std::uint16_t BufferSize() const;
  // Deep copy through the buffer form; Status 4 between different classes, 1 when the buffer
  // cannot be allocated.
  virtual void Assign(const Obj_Base& source);
  // A new empty object of this class when code is its own type code, else a plain Obj_Base.
  virtual std::unique_ptr<Obj_Base> NewOfType(Type_Code code) const;
  virtual Type_Code TypeCode() const { return 0; }
  // Writes the object as a record of the open object file.
  virtual void Store();
  // Reads the object's body (its type code already read) from the open object file.
  virtual void Load();
  // Empties the object so that it can be rebuilt in place (the Done(false) of the format).
  virtual void Reset() {}

  std::uint8_t Status = kStatusOk;
  bool OwnsContents = true;
  Obj_Factory* Factory = nullptr;
};

// NewOfType for a class with a default constructor and its own type code.
template <class T>
std::unique_ptr<Obj_Base> New_Of_Own_Type(const T& self, Type_Code code) {
  if (code == self.TypeCode()) return std::make_unique<T>();
  return std::make_unique<Obj_Base>();
}

}  // namespace meltora
