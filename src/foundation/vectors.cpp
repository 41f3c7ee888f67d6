/*
 * Implements the vectors once, as a template over element type and type code, then adds the
 * printing, copying and arithmetic of the separate classes. The byte form is a 16-bit count
 * followed by the packed elements, and small overloads choose how one element is written or read.
 * Callers' 1-based positions become 0-based offsets here. Insert, SetCount and Assign ask
 * Free_Block_Available before allocating; Insert gives up silently, while the other two report
 * through Status.
 */
#include "foundation/vectors.h"

#include <algorithm>

#include "foundation/number_text.h"
#include "foundation/obj_file.h"
#include "output/print_output.h"
#include "platform/memory_check.h"

namespace meltora {
namespace {

void Put_Element(std::uint8_t* p, double v) { Put_F64(p, v); }
void Put_Element(std::uint8_t* p, std::int16_t v) { Put_U16(p, static_cast<std::uint16_t>(v)); }
void Put_Element(std::uint8_t* p, std::uint8_t v) { *p = v; }

void Get_Element(const std::uint8_t* p, double& v) { v = Get_F64(p); }
void Get_Element(const std::uint8_t* p, std::int16_t& v) {
  v = static_cast<std::int16_t>(Get_U16(p));
}
void Get_Element(const std::uint8_t* p, std::uint8_t& v) { v = *p; }

std::string Real_Text(double v, int width, int decimals) { return Fixed_Text(v, width, decimals); }
std::string Int_Text(std::int16_t v, int width, int) { return Integer_Text(v, width); }
std::string Byte_Text(std::uint8_t v, int width, int) { return Integer_Text(v, width); }
std::string Bool_Text(std::uint8_t v, int width, int) {
  return Right_Aligned(v != 0 ? "TRUE" : "FALSE", width);
}

}  // namespace

template <class T, Type_Code kCode>
void Vect_Of<T, kCode>::SetCount(int n) {
  e_.clear();
  // The sign is tested first, because in the unsigned product a negative n would become a huge
  // size. The old contents are already gone when a count is refused.
  if (n < 0 || n > kMaxVectorCount || !Free_Block_Available(kElementBytes * n)) {
    Status = kStatusNoMemory;
    return;
  }
  e_.assign(static_cast<std::size_t>(n), T{});
}

template <class T, Type_Code kCode>
void Vect_Of<T, kCode>::Insert(int pos, T value) {
  if (pos < 1 || static_cast<int>(e_.size()) >= kMaxVectorCount) return;
  if (!Free_Block_Available(kElementBytes * (e_.size() + 1))) return;
  // A position past the end is cut to the end: with 3 elements, pos 10 gives offset 3, an append.
  const std::size_t at = std::min(static_cast<std::size_t>(pos - 1), e_.size());
  e_.insert(e_.begin() + static_cast<std::ptrdiff_t>(at), value);
}

template <class T, Type_Code kCode>
void Vect_Of<T, kCode>::Delete(int pos) {
  if (pos < 1 || pos > static_cast<int>(e_.size())) return;
  e_.erase(e_.begin() + (pos - 1));
}

template <class T, Type_Code kCode>
bool Vect_Of<T, kCode>::LoadFromBuffer(const std::uint8_t* buffer, std::size_t size) {
  e_.clear();
  if (size < 2) return false;
  const auto count = static_cast<std::int16_t>(Get_U16(buffer));
  // The size must match the count exactly: 3 reals need 2 + 8 × 3 = 26 bytes. A mismatch leaves
  // the vector empty.
  if (count < 0 || size != 2 + kElementBytes * static_cast<std::size_t>(count)) return false;
  e_.resize(static_cast<std::size_t>(count));
  for (std::size_t i = 0; i < e_.size(); ++i) Get_Element(buffer + 2 + kElementBytes * i, e_[i]);
  return true;
}

template <class T, Type_Code kCode>
void Vect_Of<T, kCode>::StoreToBuffer(std::uint8_t* buffer) const {
  Put_U16(buffer, static_cast<std::uint16_t>(e_.size()));
  for (std::size_t i = 0; i < e_.size(); ++i) Put_Element(buffer + 2 + kElementBytes * i, e_[i]);
}

template <class T, Type_Code kCode>
void Vect_Of<T, kCode>::Print_Elements(std::uint8_t line_width, std::uint8_t width,
                                       std::string (*text_of)(T, int, int), int decimals) const {
  int on_line = 0;
  for (const T& v : e_) {
    Print_Text(text_of(v, width, decimals));
    Print_Text(" ");
    ++on_line;
    // Ends the line when one more element would not fit, counting width + 1 characters for each.
    // With line_width 80 and width 9, six elements give 7 × 10 = 70 and go on; seven give 80 > 79
    // and break. A last line that is not full stays open.
    if ((on_line + 1) * (width + 1) > line_width - 1) {
      Print_Line_End();
      on_line = 0;
    }
  }
}

// The member bodies are in this source file, so each combination in use is instantiated here,
// below them, for other sources to link. The two byte vectors differ in type code alone.
template class Vect_Of<double, 4>;
template class Vect_Of<std::int16_t, 5>;
template class Vect_Of<std::uint8_t, 6>;
template class Vect_Of<std::uint8_t, 9>;

double Vect_Reel::Sum() const {
  double s = 0.0;
  for (double v : e_) s += v;
  return s;
}

void Vect_Reel::Scale(double x) {
  for (double& v : e_) v *= x;
}

void Vect_Reel::Print(std::uint8_t line_width, std::uint8_t width, std::uint8_t decimals) const {
  Print_Elements(line_width, width, Real_Text, decimals);
}

std::unique_ptr<Obj_Base> Vect_Reel::NewOfType(Type_Code code) const {
  return New_Of_Own_Type(*this, code);
}

std::int16_t Vect_Ent::MaxInt(int& pos) const {
  pos = 0;
  std::int16_t best = 0;
  for (std::size_t i = 0; i < e_.size(); ++i) {
    // A pos of 0 means no candidate yet, so a negative first element is accepted; the strict
    // comparison keeps the earliest of equals. For -5, -2, -2 the result is -2 at position 2.
    if (pos == 0 || e_[i] > best) {
      best = e_[i];
      pos = static_cast<int>(i) + 1;
    }
  }
  return best;
}

void Vect_Ent::Print(std::uint8_t line_width, std::uint8_t width, std::uint8_t decimals) const {
  Print_Elements(line_width, width, Int_Text, decimals);
}

std::unique_ptr<Obj_Base> Vect_Ent::NewOfType(Type_Code code) const {
  return New_Of_Own_Type(*this, code);
}

namespace {

// Every vector copies its elements directly, without going through the buffer form.
template <class V, class E>
void Copy_Elements(V& target, const Obj_Base& source, std::vector<E>& elements) {
  target.Status = kStatusWrongClass;
  if (source.TypeCode() != target.TypeCode()) return;
  const auto& from = static_cast<const V&>(source).Elements();
  if (!Free_Block_Available(from.size() * sizeof(E))) {
    target.Status = kStatusNoMemory;
    return;
  }
  // Replaced only once class and room are checked, so a refused copy keeps the old elements.
  elements = from;
  target.Status = kStatusOk;
}

}  // namespace

void Vect_Reel::Assign(const Obj_Base& source) { Copy_Elements(*this, source, e_); }

void Vect_Ent::Assign(const Obj_Base& source) { Copy_Elements(*this, source, e_); }

void Vect_Octet::Assign(const Obj_Base& source) { Copy_Elements(*this, source, e_); }

void Vect_Octet::Print(std::uint8_t line_width, std::uint8_t width, std::uint8_t decimals) const {
  Print_Elements(line_width, width, Byte_Text, decimals);
}

std::unique_ptr<Obj_Base> Vect_Octet::NewOfType(Type_Code code) const {
  return New_Of_Own_Type(*this, code);
}

Vect_Bool::Vect_Bool(std::initializer_list<bool> values) {
  for (bool v : values) e_.push_back(v ? 1 : 0);
}

void Vect_Bool::Assign(const Obj_Base& source) { Copy_Elements(*this, source, e_); }

bool Vect_Bool::LoadFromBuffer(const std::uint8_t* buffer, std::size_t size) {
  if (!Vect_Of::LoadFromBuffer(buffer, size)) return false;
  // Other non-zero bytes become 1, the form that Put and the constructor store.
  for (auto& v : e_) v = v != 0 ? 1 : 0;
  return true;
}

void Vect_Bool::Print(std::uint8_t line_width, std::uint8_t width, std::uint8_t decimals) const {
  Print_Elements(line_width, width, Bool_Text, decimals);
}

std::unique_ptr<Obj_Base> Vect_Bool::NewOfType(Type_Code code) const {
  return New_Of_Own_Type(*this, code);
}

double Dot(int n, const Vect_Reel& a, const Vect_Reel& b) {
  // Get checks no range, so the smallest of the three limits bounds the loop; a negative n runs it
  // zero times.
  const int m = std::min({n, static_cast<int>(a.GetCount()), static_cast<int>(b.GetCount())});
  double s = 0.0;
  for (int i = 1; i <= m; ++i) s += a.Get(i) * b.Get(i);
  return s;
}

std::unique_ptr<Vect_Ent> ComplementIndex(int n, const Vect_Ent* exclude) {
  auto result = std::make_unique<Vect_Ent>();
  n = std::clamp(n, 0, 32760);
  // One flag per value, indexed by the value itself, with slot 0 unused. Duplicates set the same
  // flag again and values outside 1..n are passed over: n = 5 without 2, 2, 7 gives 1, 3, 4, 5.
  std::vector<std::uint8_t> removed(static_cast<std::size_t>(n) + 1, 0);
  if (exclude != nullptr) {
    for (int i = 1; i <= exclude->GetCount(); ++i) {
      const int v = exclude->Get(i);
      if (v >= 1 && v <= n) removed[static_cast<std::size_t>(v)] = 1;
    }
  }
  result->SetCount(0);
  for (int v = 1; v <= n; ++v) {
    if (!removed[static_cast<std::size_t>(v)]) result->Insert(result->GetCount() + 1, static_cast<std::int16_t>(v));
  }
  return result;
}

}  // namespace meltora
