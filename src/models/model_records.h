#pragma once
// What the function models share for copies and stored records: the class check of Assign,
// the bound on nested records, reading one member record, copying a member, and the
// coefficient vector record of the series and affine functions.
#include <cstdint>
#include <memory>
#include <typeinfo>
#include <vector>

#include "foundation/obj_factory.h"
#include "foundation/obj_file.h"
#include "foundation/vectors.h"

namespace meltora {

// Same type code and same class (several model classes share type code 0).
inline bool Same_Class(const Obj_Base& a, const Obj_Base& b) {
  return a.TypeCode() == b.TypeCode() && typeid(a) == typeid(b);
}

// The start of every model's Assign: Status 4 unless source is of target's class, else 0. The
// source to copy from, or null when there is nothing to do (another class, or target itself).
template <class T>
const T* Assign_Source(T& target, const Obj_Base& source) {
  target.Status = kStatusWrongClass;
  if (!Same_Class(source, target)) return nullptr;
  target.Status = kStatusOk;
  if (&source == &target) return nullptr;
  return static_cast<const T*>(&source);
}

// Sums, vectors and pairs of functions nest in stored files; a corrupted file must not recurse
// without end. One guard lives for the length of one container's Load.
class Nested_Load {
 public:
  Nested_Load();
  ~Nested_Load();
  Nested_Load(const Nested_Load&) = delete;
  Nested_Load& operator=(const Nested_Load&) = delete;
  bool Too_Deep() const;
};

// Reads one complete member record: its type code, a new object of that code from the
// factory, its body. Null, with `status` set, when the record is bad or names a class that is
// not a T (status 3), or when the member's own load fails (its status).
template <class T>
std::unique_ptr<T> Load_Member(const Obj_Factory& factory, std::uint8_t& status) {
  status = kStatusLoadFailed;
  std::uint16_t code = 0;
  if (!Obj_File::Shared().Read_U16(code)) return nullptr;
  std::unique_ptr<Obj_Base> made = factory.NewOfType(code);
  if (dynamic_cast<T*>(made.get()) == nullptr) return nullptr;
  std::unique_ptr<T> member(static_cast<T*>(made.release()));
  member->Load();
  status = member->GetStatus();
  if (status != kStatusOk) return nullptr;
  return member;
}

// A new object of source's class assigned from source. Null, with `status` set, when the copy
// cannot be made.
template <class T>
std::unique_ptr<T> Copy_Member(const T& source, std::uint8_t& status) {
  status = kStatusWrongClass;
  std::unique_ptr<Obj_Base> made = source.NewOfType(source.TypeCode());
  if (dynamic_cast<T*>(made.get()) == nullptr) return nullptr;
  std::unique_ptr<T> copy(static_cast<T*>(made.release()));
  copy->Assign(source);
  status = copy->GetStatus();
  if (status != kStatusOk) return nullptr;
  return copy;
}

// Reads `count` complete member records and appends the members (the caller owns them). False,
// with `status` set, for a count the file cannot hold or on the first bad member.
template <class T>
bool Load_Members(const Obj_Factory& factory, int count, std::vector<T*>& members,
                  std::uint8_t& status) {
  status = kStatusLoadFailed;
  // Each record takes at least its 2-byte type code.
  if (count < 0 || static_cast<std::size_t>(count) * 2 > Obj_File::Shared().Bytes_Left()) {
    return false;
  }
  for (int i = 0; i < count; ++i) {
    std::unique_ptr<T> member = Load_Member<T>(factory, status);
    if (!member) return false;
    members.push_back(member.release());
  }
  status = kStatusOk;
  return true;
}

// Stores every member as a complete record; returns the first non-zero status.
template <class T>
std::uint8_t Store_Members(const std::vector<T*>& members) {
  std::uint8_t status = kStatusOk;
  for (T* member : members) {
    member->Store();
    const std::uint8_t s = member->GetStatus();
    if (status == kStatusOk) status = s;
  }
  return status;
}

// Appends copies of the members of `from` to `to` (the caller owns them; a null member stays
// null). False, with `status` set, on the first member that cannot be copied.
template <class T>
bool Copy_Members(const std::vector<T*>& from, std::vector<T*>& to, std::uint8_t& status) {
  status = kStatusOk;
  for (const T* member : from) {
    std::unique_ptr<T> copy;
    if (member != nullptr && !(copy = Copy_Member(*member, status))) return false;
    to.push_back(copy.release());
  }
  return true;
}

// A coefficient vector holding the given values.
std::unique_ptr<Vect_Reel> Coefficients(const double* values, int count);

// Stores coefs as a complete record, or an empty vector's record when there is none; returns
// the status of that store.
std::uint8_t Store_Coefficients(Vect_Reel* coefs);

// Reads a complete coefficient record (its type code is not checked); the vector is empty when
// the record is bad. Returns the status of the load.
std::uint8_t Load_Coefficients(Vect_Reel& coefs);

}  // namespace meltora
