#pragma once
// A table of numeric rows (each a Vect_Reel) with a current position: the parsed rows of an
// enthalpy table before it is fitted.
#include <vector>

#include "foundation/vectors.h"

namespace meltora {

class Liste_Pts final : public Obj_Base {
 public:
  // 16 for a table built from text, 15 for one rebuilt by Load.
  explicit Liste_Pts(Type_Code code = 16) : code_(code) {}
  ~Liste_Pts() override { Reset(); }

  void First() override { index_ = rows_.empty() ? 0 : 1; }
  // At the last row nothing changes.
  void Next();
  void Prev();
  void Last() { index_ = GetCount(); }
  // The current row, or null when empty.
  Obj_Base* Current() override { return index_ > 0 ? rows_[index_ - 1] : nullptr; }
  Vect_Reel* CurrentRow() const { return index_ > 0 ? rows_[index_ - 1] : nullptr; }
  // Elements of the current row.
  const void* DataPtr() const override;
  // Row n (1-based), without moving.
  const Vect_Reel& Row(std::int32_t n) const { return *rows_[static_cast<std::size_t>(n - 1)]; }
  std::int32_t GetCount() const { return static_cast<std::int32_t>(rows_.size()); }
  std::int32_t GetIndex() const { return index_; }
  std::int16_t RowLength() const { return row_length_; }

  // Places row before the current one (the table takes it); it becomes current and the index
  // keeps its value.
  void Insert(Vect_Reel* row);
  // Reverses the order of the rows: rows inserted one after the other come back in input order.
  void Reverse();
  // RowLength := element count of the first row.
  void RefreshRows();
  void DeleteCurrent();
  // Appends source's rows after the last one: taken when release_source, else copied.
  void CopyFrom(Liste_Pts& source, bool release_source);
  // Each row on a line of its own.
  void Print(std::uint8_t line_width, std::uint8_t width, std::uint8_t decimals) const override;
  void PrintCurrent(std::uint8_t line_width, std::uint8_t width, std::uint8_t decimals) const;
  // Writes the table to a file of its own: anew when replace (or when the file holds no table),
  // else after the rows already stored there. Returns the status of the write.
  std::uint8_t SaveToFile(const std::string& path, bool replace);

  void Assign(const Obj_Base& source) override { (void)source; Status = kStatusWrongClass; }
  std::unique_ptr<Obj_Base> NewOfType(Type_Code code) const override;
  Type_Code TypeCode() const override { return code_; }
  // Nothing at all for an empty table; else the type code, the count and each row's record.
  void Store() override;
  void Load() override;
  void Reset() override;

 private:
  Type_Code code_;
  std::vector<Vect_Reel*> rows_;
  std::int32_t index_ = 0;
  std::int16_t row_length_ = 0;
};

}  // namespace meltora
