#pragma once
// The 1-based growable vectors: reals, 16-bit integers, bytes and booleans.
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "foundation/obj_base.h"

namespace meltora {

// Largest element count (a 16-bit signed count).
inline constexpr int kMaxVectorCount = 32767;

// What the vector classes share; T is the element type, kCode the type code.
template <class T, Type_Code kCode>
class Vect_Of : public Obj_Base {
 public:
  Vect_Of() = default;
  Vect_Of(std::initializer_list<T> values) : e_(values) {}

  std::int16_t GetCount() const { return static_cast<std::int16_t>(e_.size()); }
  // Discards the contents; n zero elements. A count that cannot be had leaves the vector
  // empty with Status 1.
  void SetCount(int n);
  T Get(int i) const { return e_[static_cast<std::size_t>(i - 1)]; }
  // Element i, or fallback when i is outside 1..Count.
  T Get_Or(int i, T fallback) const {
    return i >= 1 && i <= static_cast<int>(e_.size()) ? Get(i) : fallback;
  }
  void Put(int i, T value) { e_[static_cast<std::size_t>(i - 1)] = value; }
  // pos < 1: nothing; pos > Count appends; otherwise the later elements move up.
  void Insert(int pos, T value);
  // pos outside 1..Count: nothing; otherwise the later elements move down.
  void Delete(int pos);
  void Add(int i, T x) { e_[static_cast<std::size_t>(i - 1)] += x; }
  T* ElementPtr(int i) { return &e_[static_cast<std::size_t>(i - 1)]; }
  const std::vector<T>& Elements() const { return e_; }

  bool LoadFromBuffer(const std::uint8_t* buffer, std::size_t size) override;
  const void* DataPtr() const override { return e_.data(); }
  void StoreToBuffer(std::uint8_t* buffer) const override;
  std::size_t Buffer_Bytes() const override { return 2 + kElementBytes * e_.size(); }
  Type_Code TypeCode() const override { return kCode; }
  void Reset() override { e_.clear(); }

 protected:
  static constexpr std::size_t kElementBytes = sizeof(T) == 1 ? 1 : sizeof(T);
  // Prints each element's text followed by a blank, breaking lines by the rule of the print
  // form.
  void Print_Elements(std::uint8_t line_width, std::uint8_t width,
                      std::string (*text_of)(T, int, int), int decimals) const;
  std::vector<T> e_;
};

class Vect_Reel final : public Vect_Of<double, 4> {
 public:
  using Vect_Of::Vect_Of;
  double Sum() const;
  void Scale(double x);
  void Assign(const Obj_Base& source) override;
  void Print(std::uint8_t line_width, std::uint8_t width, std::uint8_t decimals) const override;
  std::unique_ptr<Obj_Base> NewOfType(Type_Code code) const override;
};

class Vect_Ent final : public Vect_Of<std::int16_t, 5> {
 public:
  using Vect_Of::Vect_Of;
  // The largest element and its first position; 0 and 0 for an empty vector.
  std::int16_t MaxInt(int& pos) const;
  void Assign(const Obj_Base& source) override;
  void Print(std::uint8_t line_width, std::uint8_t width, std::uint8_t decimals) const override;
  std::unique_ptr<Obj_Base> NewOfType(Type_Code code) const override;
};

class Vect_Octet final : public Vect_Of<std::uint8_t, 6> {
 public:
  using Vect_Of::Vect_Of;
  void Assign(const Obj_Base& source) override;
  void Print(std::uint8_t line_width, std::uint8_t width, std::uint8_t decimals) const override;
  std::unique_ptr<Obj_Base> NewOfType(Type_Code code) const override;
};

class Vect_Bool final : public Vect_Of<std::uint8_t, 9> {
 public:
  Vect_Bool() = default;
  Vect_Bool(std::initializer_list<bool> values);
  bool Get(int i) const { return e_[static_cast<std::size_t>(i - 1)] != 0; }
  void Put(int i, bool value) { e_[static_cast<std::size_t>(i - 1)] = value ? 1 : 0; }
  void Assign(const Obj_Base& source) override;
  bool LoadFromBuffer(const std::uint8_t* buffer, std::size_t size) override;
  void Print(std::uint8_t line_width, std::uint8_t width, std::uint8_t decimals) const override;
  std::unique_ptr<Obj_Base> NewOfType(Type_Code code) const override;
};

// Sum of a[i] × b[i] for i = 1 .. min(n, a.Count, b.Count); 0 for n ≤ 0.
double Dot(int n, const Vect_Reel& a, const Vect_Reel& b);

// The integers 1..n in increasing order without the values of exclude (each removed once);
// exclude may be null. n is at most 32760.
std::unique_ptr<Vect_Ent> ComplementIndex(int n, const Vect_Ent* exclude);

}  // namespace meltora
