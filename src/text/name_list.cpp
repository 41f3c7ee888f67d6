/*
 * Keeps a list of names that share one maximum width, with positions counted from 1 and 0 meaning
 * not found. Put, Insert and Load pass their text through Fitted, so no entry is longer than the
 * width, and Store relies on that for its fixed-size records. The searches compare entry by entry,
 * and the mapping methods are built on Find_Name. Store and Load work on the shared Obj_File at
 * its current place and report through Status.
 */
#include "text/name_list.h"

#include <algorithm>

#include "foundation/obj_file.h"
#include "foundation/vectors.h"
#include "output/print_output.h"
#include "platform/memory_check.h"
#include "text/match_keys.h"
#include "text/string_edit.h"

namespace meltora {
namespace {

constexpr int kMaxNameWidth = 32767;

const std::string& Empty_Text() {
  static const std::string empty;
  return empty;
}

}  // namespace

// The zero byte is looked for first, then the width applies. With width 4, "Ferrite" becomes
// "Ferr". A list whose width is still 0 gives only empty texts, so SetSize must set the width
// before names are inserted.
std::string Name_List::Fitted(std::string_view s) const {
  s = s.substr(0, s.find('\0'));
  return std::string(s.substr(0, static_cast<std::size_t>(width_)));
}

void Name_List::SetSize(int count, int width) {
  if (count < 0 || count > kMaxNameCount || width <= 0 || width > kMaxNameWidth) {
    Status = kStatusBadDimensions;
    return;
  }
  if (!Free_Block_Available(static_cast<std::size_t>(count) * (width + 5) + 4111)) {
    Status = kStatusNoMemory;
    return;
  }
  Status = kStatusOk;
  items_.assign(static_cast<std::size_t>(count), std::string());
  width_ = width;
}

void Name_List::Put(int i, std::string_view s) {
  if (i < 1 || i > GetCount()) return;
  items_[static_cast<std::size_t>(i - 1)] = Fitted(s);
}

const std::string& Name_List::Get(int i) const {
  if (i < 1 || i > GetCount()) return Empty_Text();
  return items_[static_cast<std::size_t>(i - 1)];
}

void Name_List::Insert(int n, std::string_view s) {
  if (n <= 0 || GetCount() >= kMaxNameCount) return;
  // A position past the end is brought back to it: n = 9 in a list of 3 entries appends a fourth.
  const auto at = static_cast<std::size_t>(std::min(n - 1, GetCount()));
  items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), Fitted(s));
}

void Name_List::Delete(int n) {
  if (n < 1 || n > GetCount()) return;
  items_.erase(items_.begin() + (n - 1));
}

std::unique_ptr<Name_List> Name_List::Slice(int first, int n) const {
  auto slice = std::make_unique<Name_List>();
  if (first < 1 || first > GetCount()) return slice;
  const int available = GetCount() - first + 1;
  // With 5 entries, first = 4 and n = 10, 2 are available and 2 are taken. n = 0 gives an empty
  // list that still has the width, while a bad first leaves the width at 0.
  const int taken = n < 0 ? available : std::min(n, available);
  slice->width_ = width_;
  slice->items_.assign(items_.begin() + (first - 1), items_.begin() + (first - 1 + taken));
  return slice;
}

int Name_List::Find_Name(std::string_view name, bool ignore_case) const {
  for (int i = 1; i <= GetCount(); ++i) {
    if (Same_Text(Get(i), name, ignore_case)) return i;
  }
  return 0;
}

int Name_List::Find_Substring(std::string& key, bool ignore_case) const {
  Trim(key);
  for (int i = 1; i <= GetCount(); ++i) {
    if (Str_Pos(Get(i), key, ignore_case) >= 0) return i;
  }
  return 0;
}

// Here the argument is the expression and the entries are the texts; Match_First_Expr swaps the
// roles. There an empty entry never matches, because an empty expression is false.
int Name_List::Match_First_Text(std::string_view expression, bool ignore_case) const {
  for (int i = 1; i <= GetCount(); ++i) {
    if (Match_Keys(expression, Get(i), ignore_case)) return i;
  }
  return 0;
}

int Name_List::Match_First_Expr(std::string_view text, bool ignore_case) const {
  for (int i = 1; i <= GetCount(); ++i) {
    if (Match_Keys(Get(i), text, ignore_case)) return i;
  }
  return 0;
}

std::unique_ptr<Vect_Ent> Name_List::Map_Names(const Name_List* other, bool ignore_case) const {
  auto positions = std::make_unique<Vect_Ent>();
  positions->SetCount(GetCount());
  for (int i = 1; i <= positions->GetCount(); ++i) {
    if (other != nullptr)
      positions->Put(i, static_cast<std::int16_t>(other->Find_Name(Get(i), ignore_case)));
  }
  return positions;
}

std::unique_ptr<Vect_Bool> Name_List::Member_Flags(const Name_List* other, bool ignore_case) const {
  auto flags = std::make_unique<Vect_Bool>();
  flags->SetCount(GetCount());
  for (int i = 1; i <= flags->GetCount(); ++i) {
    // The null test must come first, since it guards the call on other.
    flags->Put(i, other != nullptr && other->Find_Name(Get(i), ignore_case) > 0);
  }
  return flags;
}

double Name_List::Lookup_Value(std::string_view name, bool ignore_case,
                               const Vect_Reel& values) const {
  const int p = Find_Name(name, ignore_case);
  // Position 0, for an unknown name, fails the range test, and so does a name beyond the end of a
  // shorter values vector.
  return p >= 1 && p <= values.GetCount() ? values.Get(p) : 0.0;
}

void Name_List::Print(std::uint8_t, std::uint8_t, std::uint8_t) const {
  for (const std::string& name : items_) {
    Print_Text(name);
    Print_Line_End();
  }
}

void Name_List::Assign(const Obj_Base& source) {
  // Set before the test so that the early return reports it. Equal type codes are what make the
  // static_cast below valid.
  Status = kStatusWrongClass;
  if (source.TypeCode() != TypeCode()) return;
  const auto& from = static_cast<const Name_List&>(source);
  Status = kStatusOk;
  items_ = from.items_;
  width_ = from.width_;
}

std::unique_ptr<Obj_Base> Name_List::NewOfType(Type_Code code) const {
  return New_Of_Own_Type(*this, code);
}

void Name_List::Store() {
  // Failure is assumed until the last entry is written, so each early return leaves the right
  // Status.
  Status = kStatusStoreFailed;
  Obj_File& file = Obj_File::Shared();
  if (!file.Write_U16(TypeCode()) || !file.Write_I16(static_cast<std::int16_t>(GetCount())) ||
      !file.Write_I16(static_cast<std::int16_t>(width_))) {
    return;
  }
  std::string entry;
  for (const std::string& name : items_) {
    // Every record is width + 1 bytes, so at least one zero byte ends the name. With width 5, "Fe"
    // is followed by four zeros.
    entry.assign(static_cast<std::size_t>(width_) + 1, '\0');
    entry.replace(0, name.size(), name);
    if (!file.Write_Bytes(entry.data(), entry.size())) return;
  }
  Status = kStatusOk;
}

void Name_List::Load() {
  Reset();
  Status = kStatusLoadFailed;
  Obj_File& file = Obj_File::Shared();
  std::int16_t count = 0;
  std::int16_t width = 0;
  // Reading starts at the count, so the type code that Store writes first must already have been
  // consumed.
  if (!file.Read_I16(count) || !file.Read_I16(width)) return;
  // The size is checked against the bytes left before anything is allocated: 100 names of width 20
  // need 2100 bytes.
  if (count < 0 || count > kMaxNameCount || width < 0 ||
      static_cast<std::size_t>(count) * (static_cast<std::size_t>(width) + 1) > file.Bytes_Left()) {
    return;
  }
  // Must be set before the loop, because Fitted cuts to width_.
  width_ = width;
  items_.resize(static_cast<std::size_t>(count));
  std::string entry(static_cast<std::size_t>(width) + 1, '\0');
  for (std::string& name : items_) {
    if (!file.Read_Bytes(entry.data(), entry.size())) {
      // A record read in part is dropped whole. Reset does not touch Status, which still says the
      // load failed.
      Reset();
      return;
    }
    name = Fitted(entry);
  }
  Status = kStatusOk;
}

void Name_List::Reset() {
  items_.clear();
  width_ = 0;
}

}  // namespace meltora
