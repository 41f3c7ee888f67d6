#pragma once
// The fixed-width array of short strings: element, gas, material and column names, class
// labels, keyword expressions. Every entry holds at most Width characters.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/obj_base.h"

namespace meltora {

class Vect_Bool;
class Vect_Ent;
class Vect_Reel;

inline constexpr int kMaxNameCount = 16383;

class Name_List final : public Obj_Base {
 public:
  Name_List() = default;

  int GetCount() const { return static_cast<int>(items_.size()); }
  int GetWidth() const { return width_; }

  // Status 10 when count is outside 0..16383 or width outside 1..32767, Status 1 when memory
  // is short, the list unchanged in both cases; otherwise count empty entries of that width.
  void SetSize(int count, int width);
  // Entry i becomes s, cut at Width characters (and at a zero byte). Nothing when i is outside
  // 1..Count.
  void Put(int i, std::string_view s);
  // Entry i; an empty text when i is outside 1..Count.
  const std::string& Get(int i) const;
  // Nothing for n <= 0 (or a full list); otherwise s, cut to Width, becomes entry
  // min(n, Count + 1) and the entries from there move one place down.
  void Insert(int n, std::string_view s);
  // Nothing unless 1 <= n <= Count; the following entries move up.
  void Delete(int n);
  // Entries first .. first + n - 1 (to the last one when n < 0 or the range passes the end),
  // in a list of the same width; an empty list when first is outside 1..Count.
  std::unique_ptr<Name_List> Slice(int first, int n) const;

  // Searches run from entry 1 and stop at the first hit; 0 when there is none.
  // The first entry equal to name.
  int Find_Name(std::string_view name, bool ignore_case) const;
  // Trims key (in the caller's string) and gives the first entry that contains it; an empty
  // key gives entry 1.
  int Find_Substring(std::string& key, bool ignore_case) const;
  // The first entry that, as a text, satisfies the keyword expression.
  int Match_First_Text(std::string_view expression, bool ignore_case) const;
  // The first entry that, as a keyword expression, text satisfies.
  int Match_First_Expr(std::string_view text, bool ignore_case) const;
  // Per entry, its Find_Name position in other (all 0 when other is null).
  std::unique_ptr<Vect_Ent> Map_Names(const Name_List* other, bool ignore_case) const;
  // Per entry, whether other holds it (all false when other is null).
  std::unique_ptr<Vect_Bool> Member_Flags(const Name_List* other, bool ignore_case) const;
  // values[Find_Name(name)] when that position is within values, else 0.
  double Lookup_Value(std::string_view name, bool ignore_case, const Vect_Reel& values) const;

  // Every entry on a line of its own; the arguments are not used.
  void Print(std::uint8_t line_width, std::uint8_t width, std::uint8_t decimals) const override;
  // Status 4 unless source is a Name_List; otherwise this list becomes a copy of it.
  void Assign(const Obj_Base& source) override;
  std::unique_ptr<Obj_Base> NewOfType(Type_Code code) const override;
  Type_Code TypeCode() const override { return 8; }
  // Type code, Count, Width, then each entry zero-padded to Width + 1 bytes.
  void Store() override;
  // Status 3 (list emptied) unless the whole record is read and its sizes are valid.
  void Load() override;
  void Reset() override;

 private:
  std::string Fitted(std::string_view s) const;

  std::vector<std::string> items_;
  int width_ = 0;
};

}  // namespace meltora
